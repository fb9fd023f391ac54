// The project-file tests' fixture: small stand-ins for the real kinds, registered
// in a fresh TFileLoad, and a folder of their own for files on disk.
#pragma once

#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

namespace gaugix::project_test {

namespace fs = std::filesystem;

// Small stand-ins for the real kinds: an element base with member accessors (as the
// instruments' common keys will have), a numeric display with the keys of the
// worked example, a gauge with a real and a choice, and an LED with numbered keys.

struct Element : FileObject {
    // A default that is not empty lets a test tell an ignored denom line, which leaves "dflt",
    // from a line that read an empty text.
    std::string Denom = "dflt";
    std::string Source;
    int32_t Left = 3, Top = 4, Width = 100, Height = 50;
    uint32_t BckGndColor = 0x00FFFFFF, FrameColor = 0x00C0C0C0;
    int32_t FrameWidth = 6;

    std::string GetDenom() const { return Denom; }
    void SetDenom(const std::string& text) { Denom = text; }
    int32_t GetLeft() const { return Left; }
    void SetLeft(int32_t value) { Left = value; }
    int32_t GetTop() const { return Top; }
    void SetTop(int32_t value) { Top = value; }
};

struct NumericDisplay : Element {
    std::string Unit;
    bool ShowName = false, ShowSource = false, ShowUnit = true;
    int32_t Decimal = 2;
    bool FixedDecimal = false;
    // Differs in each part from the default font that SetUp installs, which shows whether reading
    // a font line starts from that default or from the font the object holds.
    FontRecord Font{"Courier", 8, 0x00112233, kFontBold};
};

struct Gauge : Element {
    double MinScale = 0;
    int Orientation = 0;
};

struct Led : Element {
    std::string Source1;
    bool Source1Active = false;
    // Slot 0 belongs to the key ledColor1 and slot 9 to ledColor10, since the accessors subtract
    // one from the key's number.
    uint32_t Colors[10] = {};
    std::string Captions[10];

    uint32_t GetLedColor(int index) const { return Colors[index - 1]; }
    void SetLedColor(int index, uint32_t color) { Colors[index - 1] = color; }
    // Like the property panel's accessors: the item comes from CurrentIndex.
    std::string GetCaption() const { return Captions[CurrentIndex - 1]; }
    // CurrentIndex has to hold 1 to 10 before either caption accessor runs, so whoever calls them
    // sets it first; with 10 the text goes to Captions[9].
    void SetCaption(const std::string& text) { Captions[CurrentIndex - 1] = text; }
};

// T must derive from Element. Entries are written in the order they are registered, so calling
// this first puts denom and source at the top of a section.
template <class T> void addCommonHead(FileSetBuilder<T>& b) {
    b.String("denom", &Element::GetDenom, &Element::SetDenom);
    b.String(
        "source", [](const T& e) { return e.Source; },
        [](T& e, const std::string& text) { e.Source = text; });
}

// Called last for the numeric display, which places these three lines at the end of its section,
// as kWorkedExample expects. A set registered without this call has no frame keys.
template <class T> void addFrame(FileSetBuilder<T>& b) {
    b.Color(
        "bckGndColor", [](const T& e) { return e.BckGndColor; },
        [](T& e, uint32_t c) { e.BckGndColor = c; });
    b.Color(
        "frameColor", [](const T& e) { return e.FrameColor; },
        [](T& e, uint32_t c) { e.FrameColor = c; });
    b.Integer(
        "framewidth", [](const T& e) { return e.FrameWidth; },
        [](T& e, int32_t w) { e.FrameWidth = w; });
}

// The member pointer is captured by value, so the returned lambda stays valid after this function
// has ended. The setter and the bool variants below work the same way.
template <class T> auto intGet(int32_t T::*field) {
    return [field](const T& o) { return o.*field; };
}
template <class T> auto intSet(int32_t T::*field) {
    return [field](T& o, int32_t v) { o.*field = v; };
}
template <class T> auto boolGet(bool T::*field) {
    return [field](const T& o) { return o.*field; };
}
template <class T> auto boolSet(bool T::*field) {
    return [field](T& o, bool v) { o.*field = v; };
}

class ProjectFileTest : public ::testing::Test {
protected:
    // The separator and the default font live outside the fixture, so each test starts by fixing
    // them: expected texts such as "12,5" or "Sans" with size 9 depend on it. The old font is
    // fetched before it is replaced, for TearDown to put back.
    void SetUp() override {
        SetDecimalSeparator(',');
        m_savedFont = DefaultFont();
        SetDefaultFont({"Sans", 9, 0x00000000, 0});
        registerKinds();
        std::random_device random;
        m_dir = fs::temp_directory_path() / ("gaugix_project_test_" + std::to_string(random()));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        // Needed because a test may have switched the separator, as RealSeparatorTest does.
        SetDecimalSeparator(',');
        SetDefaultFont(m_savedFont);
        std::error_code error;
        // The error_code overload reports a failed removal through its argument instead of
        // throwing, so leftover files do not fail the test.
        fs::remove_all(m_dir, error);
    }

    void registerKinds() {
        FileSetBuilder<NumericDisplay> n(loader.AddSet("GXNUMERICDISP", factory<NumericDisplay>()));
        addCommonHead(n);
        n.String(
            "unit", [](const NumericDisplay& d) { return d.Unit; },
            [](NumericDisplay& d, const std::string& t) { d.Unit = t; });
        n.IntXY("position", &Element::GetLeft, &Element::SetLeft, &Element::GetTop,
                &Element::SetTop);
        // Width belongs to Element, so &Element::Width alone would deduce T as Element; naming
        // NumericDisplay converts the pointer and gives a lambda that takes the display.
        n.IntXY("size", intGet<NumericDisplay>(&Element::Width),
                intSet<NumericDisplay>(&Element::Width), intGet<NumericDisplay>(&Element::Height),
                intSet<NumericDisplay>(&Element::Height));
        n.Bool("showName", boolGet(&NumericDisplay::ShowName), boolSet(&NumericDisplay::ShowName));
        n.Bool("showSource", boolGet(&NumericDisplay::ShowSource),
               boolSet(&NumericDisplay::ShowSource));
        n.Bool("showUnit", boolGet(&NumericDisplay::ShowUnit), boolSet(&NumericDisplay::ShowUnit));
        n.Integer("decimal", intGet(&NumericDisplay::Decimal), intSet(&NumericDisplay::Decimal));
        n.Bool("fixedDecimal", boolGet(&NumericDisplay::FixedDecimal),
               boolSet(&NumericDisplay::FixedDecimal));
        n.Font(
            "font", [](const NumericDisplay& d, FontRecord& f) { f = d.Font; },
            [](NumericDisplay& d, const FontRecord& f) { d.Font = f; });
        addFrame(n);
        // Kept for the whole test while more sets are added, so this relies on a set staying at
        // its address.
        numericSet = &n.Set();

        FileSetBuilder<Gauge> g(loader.AddSet("GXANALOGDISP", factory<Gauge>()));
        addCommonHead(g);
        g.Real(
            "minScale", [](const Gauge& e) { return e.MinScale; },
            [](Gauge& e, double v) { e.MinScale = v; });
        g.Enum(
            "orientation", {"horz", "vert"}, [](const Gauge& e) { return e.Orientation; },
            [](Gauge& e, int v) { e.Orientation = v; });
        gaugeSet = &g.Set();

        FileSetBuilder<Led> l(loader.AddSet("GXLED", factory<Led>()));
        addCommonHead(l);
        l.String(
            "source1", [](const Led& e) { return e.Source1; },
            [](Led& e, const std::string& t) { e.Source1 = t; });
        l.Bool("source1Active", boolGet(&Led::Source1Active), boolSet(&Led::Source1Active));
        // The trailing i is handed to the accessors as their index argument: ledColor3 calls them
        // with 3 and reaches Colors[2].
        for (int i = 1; i <= 10; ++i)
            l.Color("ledColor" + std::to_string(i), &Led::GetLedColor, &Led::SetLedColor, i);
        // The caption accessors have no index parameter; i reaches them through CurrentIndex
        // instead, so caption10 ends in Captions[9].
        for (int i = 1; i <= 10; ++i)
            l.String("caption" + std::to_string(i), &Led::GetCaption, &Led::SetCaption, i);
        ledSet = &l.Set();
    }

    // created owns the new object and the loader gets a bare pointer, valid until the test clears
    // the vector. Growth moves the unique_ptrs, not the objects. The objects stand in the order in
    // which their sections were read.
    template <class T> TFLSet::Factory factory() {
        return [this] {
            created.push_back(std::make_unique<T>());
            return created.back().get();
        };
    }

    template <class T> T& loaded(std::size_t i) {
        // EXPECT_LT records the failure and goes on; at() then throws for a bad index instead of
        // reading past the end.
        EXPECT_LT(i, created.size());
        T* object = dynamic_cast<T*>(created.at(i).get());
        EXPECT_NE(object, nullptr);
        return *object;
    }

    std::string write(const std::vector<TFileLoad::SaveItem>& items) {
        std::ostringstream out;
        loader.WriteProject(out, items);
        return out.str();
    }

    // Adds to created without clearing it, so a test that reads several texts either clears it
    // first or counts the sum.
    void read(const std::string& text) {
        std::istringstream in(text);
        loader.ReadProject(in);
    }

    static std::string fileBytes(const fs::path& path) {
        // Binary mode keeps "\r\n" as it is on platforms that translate line ends. A file that
        // cannot be opened gives an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static void writeBytes(const fs::path& path, const std::string& bytes) {
        // Opening truncates an old file, and the stream closes on return, so the bytes are in
        // place for the next call.
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

    std::vector<std::string> dirListing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // These values and kWorkedExample describe the same section and have to change together.
    // FrameColor and FrameWidth keep their defaults, which appear there as $00C0C0C0 and 6.
    NumericDisplay workedExample() const {
        NumericDisplay d;
        d.Denom = "Drehzahl";
        d.Source = "#5";
        d.Unit = "U/min";
        d.Left = 50;
        d.Top = 0;
        d.Width = 120;
        d.Height = 60;
        d.ShowName = true;
        d.ShowSource = false;
        d.ShowUnit = true;
        d.Decimal = 1;
        d.FixedDecimal = false;
        d.Font = {"Arial", 12, 0x00000000, kFontBold};
        d.BckGndColor = 0x00FFFFFF;
        return d;
    }

    TFileLoad loader;
    std::vector<std::unique_ptr<FileObject>> created;
    TFLSet* numericSet = nullptr;
    TFLSet* gaugeSet = nullptr;
    TFLSet* ledSet = nullptr;
    fs::path m_dir;
    FontRecord m_savedFont;
};

const char* const kWorkedExample = "GXNUMERICDISP\r\n"
                                   "denom \"Drehzahl\"\r\n"
                                   "source \"#5\"\r\n"
                                   "unit \"U/min\"\r\n"
                                   "position x=50 y=0\r\n"
                                   "size x=120 y=60\r\n"
                                   "showName true\r\n"
                                   "showSource false\r\n"
                                   "showUnit true\r\n"
                                   "decimal 1\r\n"
                                   "fixedDecimal false\r\n"
                                   "font name=\"Arial\" size=12 color=$00000000 style=bold\r\n"
                                   "bckGndColor $00FFFFFF\r\n"
                                   "frameColor $00C0C0C0\r\n"
                                   "framewidth 6\r\n";

} // namespace gaugix::project_test
