// The numeric display: formatting, caption, layout, the hand-over from a receive
// thread to the display tick, and its property listing.
#include "instrument_fixture.h"

#include "instruments/displays/numeric_display.h"
#include "properties/ee_eintrag.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>

#include <cmath>
#include <limits>
#include <thread>

namespace gaugix::testing {
namespace {

class NumericDisplayTest : public InstrumentFixture {
protected:
    void SetUp() override {
        InstrumentFixture::SetUp();
        display = TGXNumericDisp::CreateOnCanvas(context);
    }

    QString shown() const { return display->ValueLabel()->text(); }

    TGXNumericDisp* display = nullptr;
};

TEST_F(NumericDisplayTest, NewDisplayIs200By50AndShowsZero) {
    EXPECT_EQ(display->size(), QSize(200, 50));
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(display->Kind, kNumericDisplay);
    EXPECT_EQ(display->Input.InputKind, kInputExpression);
    EXPECT_TRUE(display->IsDisplay);
    EXPECT_EQ(display->ValueLabel()->font().pointSize(), 16);
    EXPECT_EQ(display->CaptionLabel()->font().pointSize(), 16);
    EXPECT_TRUE(display->ValueLabel()->alignment() & Qt::AlignRight);
    ASSERT_NE(display->FileSet, nullptr);
    EXPECT_EQ(display->FileSet->Tag, "GXNUMERICDISP");
}

struct FormatCase {
    double value;
    int decimals;
    bool fixed;
    const char* unit;
    bool showUnit;
    char separator;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.value << " decimals " << c.decimals << (c.fixed ? " fixed" : "") << " -> "
         << c.expected;
}

class NumericFormatTest : public NumericDisplayTest,
                          public ::testing::WithParamInterface<FormatCase> {};

TEST_P(NumericFormatTest, FormatsValueWithDecimalsAndUnit) {
    const FormatCase& c = GetParam();
    SetDecimalSeparator(c.separator);
    display->SetDecimal(c.decimals);
    display->SetFixedDecimal(c.fixed);
    display->SetUnit(c.unit);
    display->SetShowUnit(c.showUnit);
    display->SetValue(c.value);
    display->UpdateDisplay();
    EXPECT_EQ(shown(), QString::fromUtf8(c.expected));
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, NumericFormatTest,
                         ::testing::Values(FormatCase{13.3, 2, false, "", false, ',', "13,3"},
                                           FormatCase{13.3, 2, true, "", false, ',', "13,30"},
                                           FormatCase{13.367, 2, false, "", false, ',',
                                                      "13,36"}, // cut, not rounded
                                           FormatCase{13.367, 0, false, "", false, ',', "13"},
                                           FormatCase{13.0, 2, true, "", false, ',', "13,00"},
                                           FormatCase{13.0, 0, true, "", false, ',', "13"},
                                           FormatCase{-0.5, 0, false, "", false, ',', "-0"},
                                           FormatCase{13.3, 2, true, "°C", true, ',', "13,30°C"},
                                           FormatCase{13.3, 2, true, "°C", false, ',', "13,30"},
                                           FormatCase{13.3, 2, false, "", true, ',', "13,3"},
                                           FormatCase{13.3, 2, true, "", false, '.', "13.30"},
                                           FormatCase{1.5e-7, 2, false, "", false, ',', "1,5E-7"},
                                           FormatCase{kNaN, 2, true, "V", true, ',', "NaNV"},
                                           FormatCase{-kInf, 2, true, "", false, ',', "-Inf"}));

TEST_F(NumericDisplayTest, ChangingDecimalsRedisplaysAtOnce) {
    display->SetValue(13.367);
    display->UpdateDisplay();
    EXPECT_EQ(shown(), "13,36");
    display->SetDecimal(1);
    EXPECT_EQ(shown(), "13,3");
    EXPECT_FALSE(display->NeedsRedraw.load());
    display->SetFixedDecimal(true);
    display->SetDecimal(4);
    EXPECT_EQ(shown(), "13,3670");
}

TEST_F(NumericDisplayTest, HugeDecimalCountStaysBounded) {
    display->SetFixedDecimal(true);
    display->SetDecimal(2000000000);
    EXPECT_EQ(display->GetDecimal(), 2000000000); // stored as given, saved as given
    EXPECT_LT(shown().size(), 200);
}

TEST_F(NumericDisplayTest, UnitIsCutToTenCharacters) {
    display->SetUnit("°C°C°C°C°C°C");
    EXPECT_EQ(display->GetUnit(), "°C°C°C°C°C");
}

TEST_F(NumericDisplayTest, ResetShowsZeroInTheCurrentFormat) {
    display->SetFixedDecimal(true);
    display->SetValue(42.0);
    display->UpdateDisplay();
    display->ResetValue();
    EXPECT_EQ(shown(), "0,00");
}

TEST_F(NumericDisplayTest, ValueFromAReceiveThreadShowsAtTheNextTickNotBefore) {
    display->SetSource("#5+1");
    elements.BuildDependencies(terminal);
    ASSERT_TRUE(display->Input.SourceValid);
    std::thread receiver([this] {
        std::lock_guard lock(terminal.DecodeLock);
        terminal.Decode("#5F12,3;");
    });
    receiver.join();
    EXPECT_EQ(shown(), "0");
    EXPECT_TRUE(display->NeedsRedraw.load());
    elements.RedrawDisplayElements(); // the display tick
    EXPECT_EQ(shown(), "13,3");
    EXPECT_FALSE(display->NeedsRedraw.load());
}

TEST_F(NumericDisplayTest, CaptionShowsNameAndInputAsChosen) {
    display->SetDenom("Temp");
    display->SetSource("#5+1");
    struct Case {
        bool showName, showSource;
        const char* caption;
    } cases[] = {
        {true, true, "Temp=#5+1="},
        {true, false, "Temp="},
        {false, true, "#5+1="},
        {false, false, ""},
    };
    for (const Case& c : cases) {
        display->SetShowName(c.showName);
        display->SetShowSource(c.showSource);
        EXPECT_EQ(display->CaptionLabel()->text(), c.caption);
    }
    display->SetShowName(true);
    display->SetDenom("");
    EXPECT_EQ(display->CaptionLabel()->text(), "");
}

// The columns of an image in which any pixel is much darker than the background.
std::vector<int> inkColumns(const QImage& image, int top, int bottom) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = top; y < bottom; ++y)
            if (image.pixelColor(x, y).lightness() < 128) {
                columns.push_back(x);
                break;
            }
    return columns;
}

TEST_F(NumericDisplayTest, CaptionTakesExactlyItsTextWidthAndTheNumberFillsTheRest) {
    display->SetDenom("Temp");
    display->SetShowName(true);
    display->SetValue(13.3);
    display->UpdateDisplay();
    const int fw = display->GetFrameWidth();
    const int w = QFontMetrics(display->CaptionLabel()->font()).horizontalAdvance("Temp=");
    EXPECT_EQ(display->CaptionLabel()->geometry(), QRect(fw, fw, w, 50 - 2 * fw));
    EXPECT_EQ(display->ValueLabel()->geometry(), QRect(fw + w, fw, 200 - 2 * fw - w, 50 - 2 * fw));

    // On screen: caption ink inside the caption's width, the number at the right edge.
    const QImage image = display->grab().toImage();
    const std::vector<int> ink = inkColumns(image, fw, 50 - fw);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.front(), fw);
    EXPECT_GE(ink.back(), 200 - fw - 4);
    EXPECT_LT(ink.back(), 200 - fw);
    const auto firstNumberColumn =
        std::find_if(ink.begin(), ink.end(), [&](int x) { return x >= fw + w; });
    ASSERT_NE(firstNumberColumn, ink.end());
    EXPECT_GT(*firstNumberColumn, 100); // right-aligned, not straight after the caption

    display->SetFrameWidth(10);
    EXPECT_EQ(display->CaptionLabel()->geometry(), QRect(10, 10, w, 30));
    EXPECT_EQ(display->ValueLabel()->geometry(), QRect(10 + w, 10, 180 - w, 30));
}

TEST_F(NumericDisplayTest, CaptionWiderThanTheFrameLeavesNoRoomForTheNumber) {
    display->SetDenom("Ein sehr langer Name");
    display->SetShowName(true);
    display->SetSource("#100+#200+#300");
    display->SetShowSource(true);
    EXPECT_EQ(display->ValueLabel()->width(), 0);
}

TEST_F(NumericDisplayTest, FontGoesToBothLabelsAndRelayouts) {
    display->SetDenom("T");
    display->SetShowName(true);
    const int before = display->CaptionLabel()->width();
    display->SetFont(FontRecord{"DejaVu Sans", 30, 0x0000FF, kFontBold});
    for (QLabel* label : {display->ValueLabel(), display->CaptionLabel()}) {
        EXPECT_EQ(label->font().pointSize(), 30);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    EXPECT_GT(display->CaptionLabel()->width(), before);
    FontRecord font;
    display->GetFont(font);
    EXPECT_EQ(font, (FontRecord{"DejaVu Sans", 30, 0x0000FF, kFontBold}));
    // A big font keeps the inside height; the text is clipped, the labels do not grow.
    EXPECT_EQ(display->ValueLabel()->height(), 50 - 2 * display->GetFrameWidth());
}

TEST_F(NumericDisplayTest, ListingHasTheRowsInOrder) {
    TEEListing* listing = TPropertyEditor::Listing(kNumericDisplay);
    ASSERT_NE(listing, nullptr);
    std::vector<std::string> rows;
    for (TEEEintrag* entry : listing->Entries)
        rows.push_back(describe(entry));
    const std::vector<std::string> expected = {
        "TEEETitel Numerische Digitalanzeige",
        "TEEELinie",
        "TEEEZeichenUAuswahl Name|Zeigen",
        "TEEEEingangUAuswahl Eingang|Zeigen|=",
        "TEEEZeichenUAuswahl Einheit|Zeigen",
        "TEEELinie",
        "TEEEIntPaar Position|X =|Y =",
        "TEEEIntPaar Abmaße|Breite|Höhe",
        "TEEELinie",
        "TEEEIntFeld Nachkommastellen",
        "TEEEAuswahlFeld Feste Kommastellen|",
        "TEEELinie",
        "TEEEFont Schriftart",
        "TEEEFarbe Hintergrundfarbe",
        "TEEEFarbe Rahmenfarbe",
        "TEEEIntFeld Rahmenbreite",
        "TEEELinie",
        "TEEEBeschreibung",
        "TEEELinie",
    };
    EXPECT_EQ(rows, expected);
    auto* description = dynamic_cast<TEEEBeschreibung*>(listing->Entries[17]);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->height(), 140);
    EXPECT_EQ(description->Text(),
              "Zeigt Zahlenwert numerisch an, der sich aus der in Eingang definierten "
              "Berechnungsvorschrift bestimmt. Eingangswerte müssen als Zahlenwert (\"F\") "
              "formatiert sein \r\nBsp: Eingang \"#5+1\" führt mit Befehl \"#5F12,3;\" zur "
              "Anzeige \"13,3\"");
    // The input row stands out in pale blue.
    QImage image = listing->Entries[3]->grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0xDC, 0xED, 0xFE));
    QImage plain = listing->Entries[2]->grab().toImage();
    EXPECT_EQ(plain.pixelColor(2, 2), QColor(0xF0, 0xF0, 0xF0));
}

TEST_F(NumericDisplayTest, PanelEditsReachTheDisplay) {
    TPropertyEditor::ShowElement(display);
    TEEListing* listing = TPropertyEditor::Listing(kNumericDisplay);
    auto* decimals = listing->Entries[9]->findChild<QLineEdit*>();
    ASSERT_NE(decimals, nullptr);
    EXPECT_EQ(decimals->text(), "2");
    display->SetValue(13.367);
    display->UpdateDisplay();
    decimals->setFocus(Qt::MouseFocusReason);
    decimals->selectAll();
    QTest::keyClicks(decimals, "1");
    QTest::keyClick(decimals, Qt::Key_Return);
    EXPECT_EQ(shown(), "13,3");

    auto* fixed = listing->Entries[10]->findChild<QCheckBox*>();
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(8, 10)); // the box itself
    EXPECT_TRUE(display->GetFixedDecimal());
}

} // namespace
} // namespace gaugix::testing
