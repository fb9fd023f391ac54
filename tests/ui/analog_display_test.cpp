// The analog display: the gauge's pixels on grabbed images, caption line and
// scale numbers with their layout, value hand-over at the display tick, reset,
// degenerate settings, and its property listing.
#include "instrument_fixture.h"

#include "instruments/displays/analog_display.h"
#include "instruments/displays/analog_gauge.h"
#include "properties/ee_eintrag.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>

#include <cmath>
#include <limits>
#include <set>
#include <thread>

namespace gaugix::testing {
namespace {

// Builds one analog display per test on the fixture's canvas and checks it from outside, by
// counting coloured pixels in grabbed images and by reading the caption, the scale labels and the
// stored gauge value. Most pixel checks take one image row and compare the columns of one colour
// with strokes computed from tick centres. A value takes two steps to reach the gauge: it is
// stored first and handed over when the display updates, so tests either do both at once or check
// the gap between them. Property changes are expected to show without that update. The last tests
// drive the same properties through the editor's listing.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

class AnalogDisplayTest : public InstrumentFixture {
protected:
    // The base set-up has to run first, because the display is created on the context it supplies.
    void SetUp() override {
        InstrumentFixture::SetUp();
        display = TGXAnalogDisp::CreateOnCanvas(context);
    }

    // Grabbing renders the gauge, so calling this also runs its paint code, and the gauge's state
    // may differ afterwards.
    QImage Gauge() const { return display->Gauge()->grab().toImage(); }

    // The columns of one row that have exactly the colour.
    static std::set<int> Columns(const QImage& image, int row, const QColor& color) {
        // The comparison is exact, so a blended edge pixel would not count. The expected sets
        // therefore assume strokes with hard edges.
        std::set<int> columns;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, row) == color)
                columns.insert(x);
        return columns;
    }

    // Strokes of the given width centred on each x (the extra pixel to the left).
    static std::set<int> Strokes(std::initializer_list<int> centres, int width) {
        // Width 5 at 23 gives 21 to 25, width 3 gives 22 to 24, and width 2 gives 22 and 23.
        std::set<int> columns;
        for (int x : centres)
            for (int c = x - width / 2; c < x - width / 2 + width; ++c)
                columns.insert(c);
        return columns;
    }

    // A label can exist and still be hidden, so this list may be shorter than ScaleLabels(). Texts
    // keep the order of the labels, from the minimum to the maximum.
    std::vector<std::string> ShownLabels() const {
        std::vector<std::string> texts;
        for (QLabel* label : display->ScaleLabels())
            if (label->isVisible())
                texts.push_back(label->text().toStdString());
        return texts;
    }

    // SetValue alone does not move the needle; UpdateDisplay does what the display tick does,
    // without waiting for one.
    void ShowValue(double value) {
        display->SetValue(value);
        display->UpdateDisplay();
    }

    TGXAnalogDisp* display = nullptr;
};

TEST_F(AnalogDisplayTest, NewDisplayShowsOnlyTheScale) {
    EXPECT_EQ(display->size(), QSize(200, 40));
    EXPECT_EQ(display->Kind, kAnalogDisplay);
    EXPECT_EQ(display->Input.InputKind, kInputExpression);
    EXPECT_TRUE(display->IsDisplay);
    ASSERT_NE(display->FileSet, nullptr);
    EXPECT_EQ(display->FileSet->Tag, "GXANALOGDISP");
    // The frame takes 6 pixels on each side: 200 - 12 = 188 and 40 - 12 = 28. Later positions all
    // start from this rectangle.
    EXPECT_EQ(display->Gauge()->geometry(), QRect(6, 6, 188, 28));
    EXPECT_FALSE(display->CaptionLabel()->isVisible());
    // Four divisions need five numbers. The labels exist from the start but stay hidden until
    // scale labelling is switched on.
    EXPECT_EQ(display->ScaleLabels().size(), 5u);
    EXPECT_TRUE(ShownLabels().empty());
    EXPECT_EQ(display->GetMinScale(), 0.0);
    EXPECT_EQ(display->GetMaxScale(), 100.0);
    EXPECT_EQ(display->GetDecimal(), 2);
    // Colours hold red in the lowest byte, so 0x0000FF is the red that the pixel checks look for.
    EXPECT_EQ(display->GetNeedleColor(), 0x0000FFu);
    EXPECT_EQ(display->GetScaleColor(), 0x000000u);
    EXPECT_EQ(display->GetScaleBckGndColor(), 0xFFFFFFu);
    EXPECT_EQ(display->GetBckGndColor(), 0xFFFFFFu);
    // The needle at 0 on the first main tick, which is drawn over it.
    const QImage image = Gauge();
    // Row 0 lies above the ticks, so the needle is seen there at its full width with no tick
    // covering it.
    EXPECT_EQ(Columns(image, 0, kRed), Strokes({23}, 5));
}

// The scale runs from 188 / 8 = 23 to 188 * 7 / 8 = 164, a span of 141 pixels. Tick offsets drop
// their fraction: three quarters of 141 is 105.75, which gives 23 + 105 = 128.
TEST_F(AnalogDisplayTest, GaugePixelsOfTheDefaultScale) {
    ShowValue(50); // 141 x 0.5 = 70.5 rounds to the even 70: x = 93
    const QImage image = Gauge();
    ASSERT_EQ(image.size(), QSize(188, 28));
    const std::set<int> main = Strokes({23, 58, 93, 128, 164}, 3);
    // Five subdivisions put four sub-ticks between neighbouring main ticks, about 7 pixels apart.
    std::set<int> ticks =
        Strokes({30, 37, 44, 51, 65, 72, 79, 86, 100, 107, 114, 121, 135, 142, 149, 156}, 2);
    ticks.insert(main.begin(), main.end());
    // Row 14 crosses both kinds of tick, while rows 4 and 23 are the first and last rows of the
    // main ticks and miss the shorter sub-ticks.
    EXPECT_EQ(Columns(image, 14, kBlack), ticks);
    EXPECT_EQ(Columns(image, 4, kBlack), main);  // sub-ticks leave 6 rows free,
    EXPECT_EQ(Columns(image, 23, kBlack), main); // main ticks 4
    EXPECT_TRUE(Columns(image, 3, kBlack).empty());
    // The needle spans the full height, 5 wide; the tick at 93 lies over it.
    EXPECT_EQ(Columns(image, 0, kRed), Strokes({93}, 5));
    EXPECT_EQ(Columns(image, 27, kRed), Strokes({93}, 5));
    // The needle covers 91 to 95 and the tick on top covers 92 to 94, which leaves one red column
    // on each side.
    EXPECT_EQ(Columns(image, 14, kRed), (std::set<int>{91, 95}));
    EXPECT_EQ(image.pixelColor(10, 14), kWhite);
}

// Values outside the range stop at the nearer end, infinity included. 25 is the control inside the
// range: 141 x 0.25 = 35.25 gives 23 + 35 = 58.
TEST_F(AnalogDisplayTest, NeedleIsPinnedAndNaNShowsTheMinimum) {
    struct Case {
        double value;
        int column;
    } cases[] = {{150, 164}, {-20, 23}, {25, 58}, {std::numeric_limits<double>::infinity(), 164}};
    for (const Case& c : cases) {
        ShowValue(c.value);
        EXPECT_EQ(Columns(Gauge(), 0, kRed), Strokes({c.column}, 5)) << c.value;
    }
    // A minimum other than zero tells "NaN becomes the minimum" apart from "NaN becomes 0".
    display->SetMinScale(-10);
    ShowValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Columns(Gauge(), 0, kRed), Strokes({23}, 5));
    EXPECT_EQ(display->Gauge()->Scale.Value, -10.0); // replaced while painting
}

// No display update follows the setters, so each of them has to bring its change to the gauge by
// itself.
TEST_F(AnalogDisplayTest, ScaleAndColourChangesShowAtOnce) {
    ShowValue(100);
    display->SetNeedleColor(0x00FF00);
    display->SetScaleColor(0xFF0000);       // blue
    display->SetScaleBckGndColor(0x00FFFF); // yellow
    display->SetThickness(2.5);             // ticks 2 wide, the needle 4
    display->SetSubspacing(1);              // no sub-ticks
    const QImage image = Gauge();
    EXPECT_EQ(Columns(image, 0, QColor(0, 255, 0)), Strokes({164}, 4));
    EXPECT_EQ(Columns(image, 14, QColor(0, 0, 255)), Strokes({23, 58, 93, 128, 164}, 2));
    EXPECT_EQ(image.pixelColor(10, 14), QColor(255, 255, 0));
}

// With both ends at 5 the range has no length to scale by. A value above it must land on the right
// end and a value equal to it on the left end.
TEST_F(AnalogDisplayTest, EqualRangeEndsAndNoDivisionsDrawWithoutFailing) {
    display->SetMinScale(5);
    display->SetMaxScale(5);
    display->SetScaleLabeling(true);
    // The extra width leaves room for all five equal numbers; on a narrow display the inner ones
    // could be skipped.
    display->SetWidthChecked(400);
    ShowValue(6);
    EXPECT_EQ(Columns(Gauge(), 0, kRed).count(display->Gauge()->width() * 7 / 8), 1u);
    ShowValue(5);
    EXPECT_EQ(Columns(Gauge(), 0, kRed).count(display->Gauge()->width() / 8), 1u);
    EXPECT_EQ(ShownLabels(), (std::vector<std::string>{"5", "5", "5", "5", "5"}));

    display->SetMaxScale(100);
    display->SetWidthChecked(200);
    // Without a usable number of divisions only the two end numbers remain, and the one tick drawn
    // is at the maximum. The needle still stands at the minimum, so it does not cover that tick.
    for (int spacing : {0, -4}) {
        display->SetSpacing(spacing);
        EXPECT_EQ(display->GetSpacing(), spacing); // kept as given and saved so
        EXPECT_EQ(display->ScaleLabels().size(), 2u);
        EXPECT_EQ(ShownLabels(), (std::vector<std::string>{"5", "100"}));
        const QImage image = Gauge(); // shorter by the row of numbers
        EXPECT_EQ(Columns(image, image.height() / 2, kBlack), Strokes({164}, 3));
    }
    // Only the upper side is limited. The cap keeps the label count bounded: 1000 divisions make
    // 1001 labels.
    display->SetSpacing(2000000000);
    EXPECT_EQ(display->GetSpacing(), TGXAnalogDisp::kMaxDivisions);
    EXPECT_EQ(display->ScaleLabels().size(), 1001u);
}

TEST_F(AnalogDisplayTest, CaptionLineSitsAboveTheScale) {
    display->SetDenom("Tank");
    display->SetShowName(true);
    QLabel* caption = display->CaptionLabel();
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), "Tank");
    // The height is measured with the label's own font, so the expected layout holds for whichever
    // font is installed.
    const int h = QFontMetrics(caption->font()).boundingRect("Qg").height();
    EXPECT_EQ(caption->geometry(), QRect(12, 9, 182, h));
    // What the caption takes, its height plus a gap of 5, is added to the gauge's top and taken
    // off its height, so the bottom edge stays where it was.
    EXPECT_EQ(display->Gauge()->geometry(), QRect(6, 6 + h + 5, 188, 28 - h - 5));

    display->SetShowUnit(true);
    EXPECT_EQ(caption->text(), "Tank"); // no unit yet
    display->SetUnit("l");
    EXPECT_EQ(caption->text(), "Tank in l");
    display->SetShowName(false);
    display->SetShowUnit(false);
    display->SetSource("#5+1");
    display->SetShowSource(true);
    // The leading space belongs to the source part itself, so it stays even when no name or unit
    // stands before it.
    EXPECT_EQ(caption->text(), " =#5+1");
    display->SetSource("#6");
    EXPECT_EQ(caption->text(), " =#6"); // a changed input shows at once

    display->SetShowSource(false);
    // The caption goes when its three switches are off, although name, unit and source are still
    // set, and the gauge gets the whole area back.
    EXPECT_FALSE(caption->isVisible());
    EXPECT_EQ(display->Gauge()->geometry(), QRect(6, 6, 188, 28));
}

TEST_F(AnalogDisplayTest, ScaleNumbersStandUnderTheirTicks) {
    display->SetScaleLabeling(true);
    const int h = QFontMetrics(display->ScaleLabels()[0]->font()).boundingRect("Qg").height();
    EXPECT_EQ(display->Gauge()->geometry(), QRect(6, 6, 188, 28 - h));
    EXPECT_EQ(ShownLabels(), (std::vector<std::string>{"0", "25", "50", "75", "100"}));
    // Each is the gauge's own tick column plus the frame of 6, for example 23 + 6 = 29, because
    // the labels are children of the instrument and not of the gauge.
    const int ticks[] = {29, 64, 99, 134, 170}; // the gauge's ticks in the instrument
    for (int i = 0; i < 5; ++i) {
        QLabel* label = display->ScaleLabels()[i];
        const int w = QFontMetrics(label->font()).horizontalAdvance(label->text());
        // Integer halving of the width matters here: a number 15 pixels wide starts 7 pixels left
        // of its tick. The row of numbers fills the strip the gauge gave up at the bottom.
        EXPECT_EQ(label->geometry(), QRect(ticks[i] - w / 2, 6 + 28 - h, w, h)) << i;
    }

    // Narrow: inner numbers are skipped, the end keeps its number.
    display->SetWidthChecked(70);
    const std::vector<std::string> narrow = ShownLabels();
    ASSERT_GE(narrow.size(), 2u);
    EXPECT_LT(narrow.size(), 5u);
    EXPECT_EQ(narrow.front(), "0");
    EXPECT_EQ(narrow.back(), "100");

    display->SetWidthChecked(600);
    display->SetSpacing(10);
    EXPECT_EQ(display->ScaleLabels().size(), 11u);
    EXPECT_EQ(ShownLabels().size(), 11u);
    // Row 4 is above the sub-ticks, so it holds just the 11 main ticks of 3 pixels each.
    EXPECT_EQ(Columns(Gauge(), 4, kBlack).size(), 11u * 3);

    display->SetMaxScale(1);
    // The fourth number is 0 + 3 x 1 / 10 = 0.3. Two decimals are allowed, yet it reads "0,3", so
    // trailing zeros are dropped.
    EXPECT_EQ(display->ScaleLabels()[3]->text(), "0,3");
    display->SetDecimal(0);
    EXPECT_EQ(display->ScaleLabels()[3]->text(), "0");

    display->SetScaleLabeling(false);
    EXPECT_TRUE(ShownLabels().empty());
    EXPECT_EQ(display->Gauge()->height(), 28);
}

TEST_F(AnalogDisplayTest, ValueFromAReceiveThreadShowsAtTheNextTick) {
    display->SetSource("#5");
    // The source has to be resolved against the terminal before commands arrive, otherwise the
    // value checks below would prove nothing.
    elements.BuildDependencies(terminal);
    ASSERT_TRUE(display->Input.SourceValid);
    // Decoding runs on its own thread under DecodeLock, as the receiving side does. Joining before
    // returning makes the following checks independent of timing.
    auto receive = [this](const char* command) {
        std::thread receiver([this, command] {
            std::lock_guard lock(terminal.DecodeLock);
            terminal.Decode(command);
        });
        receiver.join();
    };
    receive("#5F12,3;");
    // The command is fully decoded by now, yet the gauge is unchanged: the receiving thread stores
    // the value and leaves the widget to the tick.
    EXPECT_EQ(display->Gauge()->Scale.Value, 0.0);
    elements.RedrawDisplayElements(); // the display tick
    EXPECT_EQ(display->Gauge()->Scale.Value, 12.3);
    receive("#5SEins;"); // a text leaves the needle where it is
    elements.RedrawDisplayElements();
    EXPECT_EQ(display->Gauge()->Scale.Value, 12.3);
}

TEST_F(AnalogDisplayTest, ResetMovesTheNeedleToZeroOnlyAfterANumber) {
    ShowValue(80);
    display->ResetValue();
    EXPECT_EQ(display->Gauge()->Scale.Value, 0.0);
    EXPECT_EQ(Columns(Gauge(), 0, kRed), Strokes({23}, 5));

    ShowValue(80);
    // The text becomes the latest input while the gauge still holds 80. Resetting after a text
    // must leave that number alone.
    display->SetText("Eins");
    display->ResetValue();
    EXPECT_EQ(display->Gauge()->Scale.Value, 80.0);
}

TEST_F(AnalogDisplayTest, ListingHasTheRowsInOrder) {
    TEEListing* listing = TPropertyEditor::Listing(kAnalogDisplay);
    ASSERT_NE(listing, nullptr);
    std::vector<std::string> rows;
    // The order is part of the check, since other tests reach rows by their index in this list: 12
    // is the range, 13 the divisions and 23 the description.
    for (TEEEintrag* entry : listing->Entries)
        rows.push_back(describe(entry));
    const std::vector<std::string> expected = {
        "TEEETitel Analoganzeige horizontal",
        "TEEELinie",
        "TEEEZeichenUAuswahl Name|Zeigen",
        "TEEEEingangUAuswahl Eingang|Zeigen|=",
        "TEEEZeichenUAuswahl Einheit|Zeigen",
        "TEEELinie",
        "TEEEAuswahlFeld Skalenbeschriftung|Zeigen",
        "TEEEIntFeld Nachkommastellen",
        "TEEELinie",
        "TEEEIntPaar Position|X =|Y =",
        "TEEEIntPaar Abmaße|Breite|Höhe",
        "TEEELinie",
        "TEEERealPaar Skalenbereich|Min|Max",
        "TEEEIntDoppel Teilung|Feinteilung",
        "TEEERealDoppel Skalenstärke|Fein",
        "TEEELinie",
        "TEEEFarbe Zeigerfarbe",
        "TEEEFarbe Skalenfarbe",
        "TEEEFarbe Hintergrundfarbe",
        "TEEEFarbe Skalenhintergrund",
        "TEEEFarbe Rahmenfarbe",
        "TEEEIntFeld Rahmenbreite",
        "TEEELinie",
        "TEEEBeschreibung",
    };
    EXPECT_EQ(rows, expected);
    auto* description = dynamic_cast<TEEEBeschreibung*>(listing->Entries[23]);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->height(), 140);
    EXPECT_EQ(description->Text(),
              "Zeigt Zahlenwert, der sich aus der in Eingang definierten Berechnungsvorschrift "
              "bestimmt, auf einer Analogskala an. Eingangswerte müssen als Zahlenwert (\"F\") "
              "formatiert sein \r\nBsp: Eingang \"#5\" führt mit Befehl \"#5F12;\" zur "
              "Darstellung des Wertes \"12\" auf der Skala.");
}

TEST_F(AnalogDisplayTest, PanelEditsReachTheGauge) {
    // The display has to be shown in the editor first, so that the fields hold its values and
    // edits go to it.
    TPropertyEditor::ShowElement(display);
    TEEListing* listing = TPropertyEditor::Listing(kAnalogDisplay);
    const auto spacing = listing->Entries[13]->findChildren<QLineEdit*>();
    ASSERT_EQ(spacing.size(), 2);
    EXPECT_EQ(spacing[0]->text(), "4");
    EXPECT_EQ(spacing[1]->text(), "5");
    spacing[0]->setFocus(Qt::MouseFocusReason);
    // Selecting everything makes the typed digits replace the old "4" instead of joining it, and
    // Return commits the edit.
    spacing[0]->selectAll();
    QTest::keyClicks(spacing[0], "10");
    QTest::keyClick(spacing[0], Qt::Key_Return);
    EXPECT_EQ(display->GetSpacing(), 10);
    EXPECT_EQ(display->ScaleLabels().size(), 11u);

    const auto range = listing->Entries[12]->findChildren<QLineEdit*>();
    ASSERT_EQ(range.size(), 2);
    range[1]->setFocus(Qt::MouseFocusReason);
    range[1]->selectAll();
    // The field takes a decimal comma, and the property receives 2.5.
    QTest::keyClicks(range[1], "2,5");
    QTest::keyClick(range[1], Qt::Key_Return);
    EXPECT_EQ(display->GetMaxScale(), 2.5);
}

} // namespace
} // namespace gaugix::testing
