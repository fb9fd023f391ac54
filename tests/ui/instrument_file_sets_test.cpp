// The project file sections of the numeric display and the remote label: exact
// lines, byte-identical save/load/save, and Clone copying every key.
#include "instrument_fixture.h"

#include "instruments/displays/numeric_display.h"
#include "instruments/displays/remote_label.h"

#include <QLabel>

namespace gaugix::testing {
namespace {

// Builds instruments through their setters and compares the project text their file sets write
// with literal lines or with an earlier save. Loading runs the other way, from text to new
// instruments in the fixture's element list, where the tests pick them up by index and cast them.
// The order of creation therefore decides both the order of the sections and which index holds
// which kind. The clone test compares formatted key texts instead of whole files, because a copy
// differs from its original in position.
class InstrumentFileSetsTest : public InstrumentFixture {};

// Serves as the expected output of one test and as the input of the next. The lines the first test
// sets nothing for (showSource, fixedDecimal, both colours and framewidth) are the defaults of a
// new display, so changing a default changes this text.
const std::string kDrehzahl = lines({
    "GXNUMERICDISP",
    "denom \"Drehzahl\"",
    "source \"#5\"",
    "unit \"U/min\"",
    "position x=50 y=0",
    "size x=120 y=60",
    "showName true",
    "showSource false",
    "showUnit true",
    "decimal 1",
    "fixedDecimal false",
    "font name=\"Arial\" size=12 color=$00000000 style=bold",
    "bckGndColor $00FFFFFF",
    "frameColor $00C0C0C0",
    "framewidth 6",
});

TEST_F(InstrumentFileSetsTest, NumericDisplayIsWrittenLineForLine) {
    auto* display = TGXNumericDisp::CreateOnCanvas(context);
    display->SetDenom("Drehzahl");
    display->SetSource("#5");
    display->SetUnit("U/min");
    display->SetLeftChecked(50);
    display->SetTopChecked(0);
    display->SetWidthChecked(120);
    display->SetHeightChecked(60);
    display->SetShowName(true);
    display->SetShowUnit(true);
    display->SetDecimal(1);
    display->SetFont(FontRecord{"Arial", 12, 0x000000, kFontBold});
    EXPECT_EQ(Save({display}), kDrehzahl);
}

TEST_F(InstrumentFileSetsTest, LoadedNumericDisplayIsLaidOutAsAnEditedOne) {
    Load(kDrehzahl);
    ASSERT_EQ(elements.Elements.size(), 1u);
    auto* display = dynamic_cast<TGXNumericDisp*>(elements.Elements[0]);
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isVisible());
    EXPECT_EQ(display->geometry(), QRect(50, 0, 120, 60));
    // 120 pixels in bold 12 point: the caption gives way to the number.
    EXPECT_TRUE(display->CaptionLabel()->text().endsWith(QStringLiteral("…")));
    // With showSource false the expression "#5" is missing between name and value, and 0 stands
    // there because no value has arrived yet.
    EXPECT_EQ(display->toolTip(), "Drehzahl=0U/min");
    display->SetValue(1234.56);
    display->UpdateDisplay();
    // One decimal cuts the number and does not round it: 1234.56 becomes 1234,5 and not 1234,6.
    // The comma is the separator the fixture sets.
    EXPECT_EQ(display->ValueLabel()->text(), "1234,5U/min");
    EXPECT_EQ(display->CaptionLabel()->font().family(), "Arial");
    // The display has just shown a number, yet the text is unchanged, because the value is not
    // among the saved keys.
    EXPECT_EQ(SaveAll(), kDrehzahl);
}

TEST_F(InstrumentFileSetsTest, ProjectWithBothKindsSavesLoadsAndSavesByteIdentical) {
    auto* display = TGXNumericDisp::CreateOnCanvas(context);
    // The umlaut here and the degree sign in the unit put non-ASCII text through the byte
    // comparison.
    display->SetDenom("Temperatur Ölwanne");
    display->SetSource("(#5+#6)/2");
    display->SetUnit("°C");
    display->SetShowSource(true);
    display->SetFixedDecimal(true);
    display->SetDecimal(3);
    display->SetLeftChecked(10);
    display->SetTopChecked(300);
    display->SetFont(FontRecord{"DejaVu Serif", 14, 0x00FF00, kFontItalic | kFontUnderline});
    display->SetBckGndColor(0xE0E0FF);
    display->SetFrameColor(0x123456);
    display->SetFrameWidth(2);
    auto* label = TGXRemoteLabel::CreateOnCanvas(context);
    label->SetDenom("Status");
    label->SetSource("#7");
    label->SetLeftChecked(220);
    label->SetWidthChecked(260);
    label->SetHeightChecked(70);
    label->SetFont(FontRecord{"DejaVu Sans", 11, 0x0000FF, kFontBold | kFontStrikeOut});
    label->SetFrameWidth(0);
    label->SetText("Eins");
    label->UpdateDisplay();

    const std::string first = SaveAll();
    // Searched for as a substring, because the display was created first and its section stands
    // before this one. The label's top was never set, hence y=0.
    EXPECT_NE(first.find(lines({"GXREMOTELABEL", "denom \"Status\"", "source \"#7\"",
                                "position x=220 y=0", "size x=260 y=70",
                                "font name=\"DejaVu Sans\" size=11 color=$000000FF "
                                "style=bold,strikeout",
                                "bckGndColor $00FFFFFF", "frameColor $00C0C0C0", "framewidth 0"})),
              std::string::npos);

    // Empties the list so that the indexes below refer to loaded instruments. The pointers display
    // and label must not be used from here on.
    elements.DestroyAll();
    Load(first);
    ASSERT_EQ(elements.Elements.size(), 2u);
    EXPECT_EQ(SaveAll(), first);
    auto* loadedLabel = dynamic_cast<TGXRemoteLabel*>(elements.Elements[1]);
    ASSERT_NE(loadedLabel, nullptr);
    EXPECT_EQ(loadedLabel->TextLabel()->text(), "leer"); // the received text is not saved
    // With a frame width of 0 the text takes the full 260 by 70.
    EXPECT_EQ(loadedLabel->TextLabel()->geometry(), QRect(0, 0, 260, 70));
}

TEST_F(InstrumentFileSetsTest, CloneCopiesEveryKeyAndLandsAtTheOrigin) {
    auto* display = TGXNumericDisp::CreateOnCanvas(context);
    display->SetDenom("Quelle");
    display->SetSource("#1*2");
    display->SetUnit("bar");
    display->SetShowName(true);
    display->SetShowSource(true);
    display->SetShowUnit(true);
    display->SetDecimal(4);
    display->SetFixedDecimal(true);
    display->SetLeftChecked(77);
    display->SetTopChecked(88);
    display->SetWidthChecked(150);
    display->SetHeightChecked(45);
    display->SetFont(FontRecord{"DejaVu Sans Mono", 13, 0x00AA00, kFontBold});
    display->SetBckGndColor(0x101010);
    display->SetFrameColor(0x202020);
    display->SetFrameWidth(3);
    auto* label = TGXRemoteLabel::CreateOnCanvas(context);
    label->SetDenom("Text");
    label->SetSource("#9");
    label->SetWidthChecked(99);
    label->SetHeightChecked(33);
    label->SetFont(FontRecord{"DejaVu Serif", 7, 0x0000AA, kFontItalic});
    label->SetBckGndColor(0x303030);
    label->SetFrameColor(0x404040);
    label->SetFrameWidth(1);
    // Puts the original away from the origin, so that a copy at 0,0 shows that the position was
    // not taken over.
    label->move(5, 6);

    // Walks a separate vector and not the element list, because Clone adds the copies to that list
    // while the loop runs.
    for (TGXElement* original : std::vector<TGXElement*>{display, label}) {
        TGXElement* copy = original->Clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Kind, original->Kind);
        EXPECT_EQ(copy->pos(), QPoint(0, 0));
        EXPECT_TRUE(copy->isVisible());
        EXPECT_EQ(keyTexts(*copy), keyTexts(*original));
    }
    // The originals hold indexes 0 and 1, so the display's copy, made first, is at 2.
    auto* copiedDisplay = dynamic_cast<TGXNumericDisp*>(elements.Elements[2]);
    ASSERT_NE(copiedDisplay, nullptr);
    EXPECT_EQ(copiedDisplay->CaptionLabel()->text(), display->CaptionLabel()->text());
    EXPECT_EQ(copiedDisplay->toolTip(), display->toolTip());
    EXPECT_TRUE(copiedDisplay->toolTip().startsWith("Quelle=#1*2=")); // shortened in 150 pixels
}

} // namespace
} // namespace gaugix::testing
