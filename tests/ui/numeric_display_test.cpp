// The numeric display: formatting, caption, layout, the hand-over from a receive
// thread to the display tick, and its property listing.
#include "instrument_fixture.h"

#include "instruments/displays/numeric_display.h"
#include "properties/ee_eintrag.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include <cmath>
#include <limits>
#include <thread>

namespace gaugix::testing {
namespace {

// Checks the numeric display from the stored value down to the pixels. A value takes two steps:
// SetValue or a decoded message stores it, then UpdateDisplay or the display tick writes it to the
// label, where shown() reads it back. Changes to format, caption or size reach the labels without
// that second step. The layout tests measure text with the labels' own font and look for dark
// pixels in grabbed pictures, and the last tests go through the rows of the property panel. Each
// test gets a new display on the fixture's canvas.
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
    // A bit test and not a comparison, because alignment() also carries the vertical flag.
    EXPECT_TRUE(display->ValueLabel()->alignment() & Qt::AlignRight);
    ASSERT_NE(display->FileSet, nullptr);
    EXPECT_EQ(display->FileSet->Tag, "GXNUMERICDISP");
}

// One row of the format table: the value, the settings it is shown with and the text expected on
// the label, in UTF-8. A unit may be set while showUnit is off; it must then stay out of the text.
struct FormatCase {
    double value;
    int decimals;
    bool fixed;
    const char* unit;
    bool showUnit;
    char separator;
    const char* expected;
};

// GoogleTest finds this by its name and parameter type and uses it to describe the case in its
// messages. Unit, showUnit and separator are not printed, so the two rows for 13.3 that expect
// "13,30", one with a hidden "°C" and one with no unit, read the same.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.value << " decimals " << c.decimals << (c.fixed ? " fixed" : "") << " -> "
         << c.expected;
}

class NumericFormatTest : public NumericDisplayTest,
                          public ::testing::WithParamInterface<FormatCase> {};

TEST_P(NumericFormatTest, FormatsValueWithDecimalsAndUnit) {
    const FormatCase& c = GetParam();
    // The separator is not set through the display, so each row sets its own, before UpdateDisplay
    // builds the text.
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

// Decimals are an upper limit unless fixed: 13.3 with 2 decimals gives "13,3", fixed gives
// "13,30". Digits beyond the limit are dropped, so 13.367 ends as "13,36" where rounding would
// give "13,37", and -0.5 with none keeps its sign as "-0". Very small values keep their exponent,
// and NaN and infinity are words that get no padding even when fixed is on, though a unit still
// follows.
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
    // No UpdateDisplay follows: the setter itself rewrites the label, which is why nothing is left
    // for the tick and NeedsRedraw stays false.
    display->SetDecimal(1);
    EXPECT_EQ(shown(), "13,3");
    EXPECT_FALSE(display->NeedsRedraw.load());
    display->SetFixedDecimal(true);
    // The text is built from the stored 13.367 and not from the "13,3" on the label, so the digits
    // cut before come back and one zero fills up the fourth place.
    display->SetDecimal(4);
    EXPECT_EQ(shown(), "13,3670");
}

TEST_F(NumericDisplayTest, HugeDecimalCountStaysBounded) {
    display->SetFixedDecimal(true);
    // With fixed decimals the count would ask for two billion zeros. Only the text is limited; the
    // property keeps the number it was given.
    display->SetDecimal(2000000000);
    EXPECT_EQ(display->GetDecimal(), 2000000000); // stored as given, saved as given
    EXPECT_LT(shown().size(), 200);
}

TEST_F(NumericDisplayTest, UnitIsCutToTenCharacters) {
    // Twelve characters go in and ten stay, which is five times "°C". Characters count here, not
    // bytes: "°" takes two bytes in UTF-8, so a cut after ten bytes would split the fourth "°".
    display->SetUnit("°C°C°C°C°C°C");
    EXPECT_EQ(display->GetUnit(), "°C°C°C°C°C");
}

TEST_F(NumericDisplayTest, ResetShowsZeroInTheCurrentFormat) {
    display->SetFixedDecimal(true);
    display->SetValue(42.0);
    display->UpdateDisplay();
    // Writes the label without UpdateDisplay. The two zeros come from the default of 2 decimals
    // together with the fixed format.
    display->ResetValue();
    EXPECT_EQ(shown(), "0,00");
}

TEST_F(NumericDisplayTest, ValueFromAReceiveThreadShowsAtTheNextTickNotBefore) {
    display->SetSource("#5+1");
    // Has to follow SetSource, since it works from the sources the elements hold at that moment,
    // and has to come before the message is decoded.
    elements.BuildDependencies(terminal);
    ASSERT_TRUE(display->Input.SourceValid);
    // Decoding runs under DecodeLock on a thread of its own, which must not touch widgets; it may
    // only store the value and set NeedsRedraw. The join comes before the checks, so the "0" on
    // the label shows that decoding left it alone and not that the thread was late.
    std::thread receiver([this] {
        std::lock_guard lock(terminal.DecodeLock);
        terminal.Decode("#5F12,3;");
    });
    receiver.join();
    EXPECT_EQ(shown(), "0");
    EXPECT_TRUE(display->NeedsRedraw.load());
    // Here, on the test's main thread, the waiting value reaches the label: 12,3 from the message
    // plus 1 from the source gives 13,3. The flag is cleared with it, so the next tick has nothing
    // to do for this display.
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
    // Each part that is shown brings its own "=", so name and input together read "Temp=#5+1=".
    // Both switches change the caption at once, without UpdateDisplay.
    for (const Case& c : cases) {
        display->SetShowName(c.showName);
        display->SetShowSource(c.showSource);
        EXPECT_EQ(display->CaptionLabel()->text(), c.caption);
    }
    // An empty name leaves out its "=" as well, so no lone sign stands before the number. The
    // input is still hidden from the last case above.
    display->SetShowName(true);
    display->SetDenom("");
    EXPECT_EQ(display->CaptionLabel()->text(), "");
}

// The columns of an image in which any pixel is much darker than the background.
std::vector<int> inkColumns(const QImage& image, int top, int bottom) {
    std::vector<int> columns;
    // Columns come out in ascending order and each at most once, because the scan leaves a column
    // at its first dark pixel. Callers rely on this when they take front() and back() as the
    // leftmost and rightmost ink. The row bottom itself is not scanned.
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
    // The number's label starts where the caption ends and takes the rest of the inside. With the
    // frame of 10 set further down, 200 - 20 leaves 180 pixels, of which the number gets 180 - w,
    // and the height is 50 - 20 = 30.
    EXPECT_EQ(display->ValueLabel()->geometry(), QRect(fw + w, fw, 200 - 2 * fw - w, 50 - 2 * fw));

    // On screen: caption ink inside the caption's width, the number at the right edge.
    const QImage image = display->grab().toImage();
    // The rows of the upper and lower frame are left out but no columns are, so ink that runs into
    // the left or right frame fails the bounds below.
    const std::vector<int> ink = inkColumns(image, fw, 50 - fw);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.front(), fw);
    // The last digit must end within the last four columns before the right frame.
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

// A caption that is wider than the whole inside gives way to the number.
TEST_F(NumericDisplayTest, CaptionWiderThanTheFrameGivesWayToTheNumber) {
    display->SetDenom("Ein sehr langer Name");
    display->SetShowName(true);
    display->SetSource("#100+#200+#300");
    display->SetShowSource(true);
    EXPECT_EQ(shown(), "0");
    EXPECT_GE(display->ValueLabel()->width(),
              QFontMetrics(display->ValueLabel()->font()).horizontalAdvance("0"));
    EXPECT_TRUE(display->CaptionLabel()->text().endsWith(QStringLiteral("…")));
    // QRect::right() is x + width - 1, so the two labels may touch but must not overlap.
    EXPECT_LE(display->CaptionLabel()->geometry().right(), display->ValueLabel()->x() - 1);
}

// The display as the layout by whole text widths draws it: the caption exactly as
// wide as its text, the number right-aligned in the rest.
QImage drawnByTextWidths(TGXNumericDisp& display, const QString& caption, const QString& value) {
    const int fw = display.GetFrameWidth();
    const int w = caption.isEmpty()
                      ? 0
                      : QFontMetrics(display.CaptionLabel()->font()).horizontalAdvance(caption);
    const int inner = display.height() - 2 * fw;
    // This writes straight into the display's own labels, past its layout. A caller has to grab
    // the real picture first and must lay the display out again before using it further.
    display.CaptionLabel()->setText(caption);
    display.CaptionLabel()->setGeometry(fw, fw, w, inner);
    display.ValueLabel()->setText(value);
    display.ValueLabel()->setGeometry(fw + w, fw, std::max(display.width() - 2 * fw - w, 0), inner);
    return display.grab().toImage();
}

// Where caption and number fit, nothing changes: the same pixels as the plain
// layout, no tooltip; this includes the case that fits to the pixel.
TEST_F(NumericDisplayTest, WhereEverythingFitsTheDrawingIsThePlainLayout) {
    display->SetDenom("Temperatur");
    display->SetUnit("°C");
    display->SetShowUnit(true);
    display->SetValue(21.83);
    display->UpdateDisplay();
    const QFontMetrics metrics(display->ValueLabel()->font());
    // The inside width at which both texts just fit. The cases add twice their frame: exact + 12
    // for a frame of 6 and exact + 2 for a frame of 1.
    const int exact =
        metrics.horizontalAdvance("Temperatur=") + metrics.horizontalAdvance("21,83°C");
    struct Case {
        bool showName;
        int width;
        int frame;
    } cases[] = {{false, 200, 6},
                 {true, 300, 6},
                 {true, exact + 12, 6},
                 {true, exact + 2, 1},
                 {false, 120, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        display->SetShowName(c.showName);
        display->SetWidthChecked(c.width);
        // In the fourth case the frame is still 6 when the width becomes exact + 2, which leaves
        // the inside 10 pixels short for a moment. Narrowing the frame to 1 must then bring back
        // the whole caption and clear the tooltip.
        display->SetFrameWidth(c.frame);
        const QImage drawn = display->grab().toImage();
        EXPECT_TRUE(display->toolTip().isEmpty());
        EXPECT_EQ(shown(), "21,83°C");
        const QString caption = c.showName ? "Temperatur=" : "";
        EXPECT_EQ(display->CaptionLabel()->text(), caption);
        EXPECT_EQ(drawn, drawnByTextWidths(*display, caption, "21,83°C"));
    }
}

// The ink columns of a label's own picture: none at its left edge means nothing
// of its text was cut off there.
int firstInkColumn(QLabel* label) {
    const std::vector<int> ink = inkColumns(label->grab().toImage(), 0, label->height());
    // The result -1 stands for a label without ink, so a check for more than 0 fails on an empty
    // label as well as on text touching the left edge.
    return ink.empty() ? -1 : ink.front();
}

// A display one pixel too narrow for caption and number, and the case users met:
// the caption is shortened with "…", every digit stays, the tooltip has it all.
TEST_F(NumericDisplayTest, TheCaptionGivesWayBeforeAnyDigit) {
    display->SetDenom("Temperatur");
    display->SetShowName(true);
    display->SetUnit("°C");
    display->SetShowUnit(true);
    display->SetValue(21.83);
    display->UpdateDisplay();
    const QFontMetrics metrics(display->ValueLabel()->font());
    const int exact =
        metrics.horizontalAdvance("Temperatur=") + metrics.horizontalAdvance("21,83°C");
    // At exact + 12 the caption is whole again, as the end of the test shows, so exact + 11 is the
    // widest display that still has to shorten it.
    for (int width : {200, exact + 11, 120}) {
        SCOPED_TRACE(width);
        display->SetWidthChecked(width);
        EXPECT_EQ(shown(), "21,83°C");
        const QString caption = display->CaptionLabel()->text();
        EXPECT_TRUE(caption.endsWith(QStringLiteral("…"))) << caption.toStdString();
        // Without its last character, the "…", the caption must be a beginning of the full text;
        // it is shortened from the end only.
        EXPECT_TRUE(QStringLiteral("Temperatur=").startsWith(caption.chopped(1)));
        EXPECT_GE(display->ValueLabel()->width(), metrics.horizontalAdvance("21,83°C"));
        // Right-aligned text in a label that is too narrow loses its first digits, which would put
        // ink into column 0.
        EXPECT_GT(firstInkColumn(display->ValueLabel()), 0) << "digits cut at the left";
        EXPECT_EQ(display->toolTip(), "Temperatur=21,83°C");
    }
    // Widened again, the caption comes back whole and the tooltip goes.
    display->SetWidthChecked(exact + 12);
    EXPECT_EQ(display->CaptionLabel()->text(), "Temperatur=");
    EXPECT_TRUE(display->toolTip().isEmpty());
}

// A number wider than the whole inside shows the overflow sign, never a part of
// itself; the tooltip, shown over the display, has the number.
TEST_F(NumericDisplayTest, ANumberThatDoesNotFitAloneShowsTheOverflowSign) {
    // The default of 2 decimals would cut the text to "-123456789,12" and make it shorter than
    // this test needs.
    display->SetDecimal(6);
    display->SetValue(-123456789.123456);
    display->SetWidthChecked(300);
    display->UpdateDisplay();
    EXPECT_EQ(shown(), "-123456789,123456"); // fits 300 pixels
    display->SetDenom("Druck");
    display->SetShowName(true);
    display->SetWidthChecked(100);
    // The new width alone brings the sign; no new value and no UpdateDisplay are needed. The
    // tooltip keeps the number in full.
    EXPECT_EQ(shown(), "###");
    EXPECT_EQ(display->toolTip(), "Druck=-123456789,123456");
    EXPECT_GT(firstInkColumn(display->ValueLabel()), 0);
    // The caption takes what the sign leaves, shortened.
    EXPECT_TRUE(display->CaptionLabel()->text().endsWith(QStringLiteral("…")));

    // The event goes to the label, which is what lies under the mouse pointer, while the text
    // belongs to the display around it. The tooltip has to appear all the same.
    QHelpEvent help(QEvent::ToolTip, display->ValueLabel()->rect().center(),
                    display->ValueLabel()->mapToGlobal(display->ValueLabel()->rect().center()));
    QApplication::sendEvent(display->ValueLabel(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Druck=-123456789,123456");
    QToolTip::hideText();

    // Too narrow even for "###": as many signs as fit, never a digit.
    display->SetWidthChecked(30);
    // Accepts "###", "##", "#" and an empty text, but nothing that contains a digit.
    EXPECT_TRUE(QStringLiteral("###").startsWith(shown())) << shown().toStdString();
    // A value that fits again shows as before.
    display->SetWidthChecked(200);
    display->SetValue(1.5);
    display->UpdateDisplay();
    // The display still has 6 decimals, but they are not fixed, so no zeros are added to "1,5".
    EXPECT_EQ(shown(), "1,5");
    EXPECT_EQ(display->CaptionLabel()->text(), "Druck=");
    EXPECT_TRUE(display->toolTip().isEmpty());
}

TEST_F(NumericDisplayTest, FontGoesToBothLabelsAndRelayouts) {
    display->SetDenom("T");
    display->SetShowName(true);
    const int before = display->CaptionLabel()->width();
    display->SetFont(FontRecord{"DejaVu Sans", 30, 0x0000FF, kFontBold});
    for (QLabel* label : {display->ValueLabel(), display->CaptionLabel()}) {
        EXPECT_EQ(label->font().pointSize(), 30);
        EXPECT_TRUE(label->font().bold());
        // The record keeps red in its lowest byte, so 0x0000FF is pure red, not blue as it would
        // be in the usual RGB notation.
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
    // The order is a rule and not just looks: the tests reach rows by their index, 2 for the name,
    // 3 for the input, 9 for the decimals, 10 for the fixed decimals and 17 for the description. A
    // row put in between shifts those numbers.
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
    // A pixel close to the corner shows the row's background, away from its text and fields.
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
    // With the old text selected, the typed "1" replaces the "2" instead of joining it. Return
    // then commits the row, and the label changes from "13,36" to "13,3" without another
    // UpdateDisplay.
    decimals->selectAll();
    QTest::keyClicks(decimals, "1");
    QTest::keyClick(decimals, Qt::Key_Return);
    EXPECT_EQ(shown(), "13,3");

    auto* fixed = listing->Entries[10]->findChild<QCheckBox*>();
    // Without a position the click would go to the middle of the widget, which need not be on the
    // box.
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(8, 10)); // the box itself
    EXPECT_TRUE(display->GetFixedDecimal());
}

} // namespace
} // namespace gaugix::testing
