// The project file sections of the analog display and the LED: exact lines, the
// LED's colour keys following its count, save/load/save byte-identical in both
// decimal-separator settings, and Clone copying every key.
#include "instrument_fixture.h"

#include "instruments/displays/analog_display.h"
#include "instruments/displays/analog_gauge.h"
#include "instruments/displays/led.h"

#include <QLabel>

namespace gaugix::testing {
namespace {

// Checks the project file text of analog displays and LEDs by building instruments with known
// settings, saving them and comparing the result with fixed sections or with a second save. Two
// helpers make a tank display and a pump LED whose settings match the expected texts, and the
// tests change them further where needed. Loading, cloning and both decimal separators are checked
// with the same pair. LED colours are set through the shared CurrentIndex, which must be chosen
// before each colour is written or read.
class AnalogLedFileSetsTest : public InstrumentFixture {
protected:
    // Numbers with fractions, a negative minimum and sizes away from the defaults make a swapped
    // or lost key visible. Whatever is not set here, such as the maximum and the colours, is
    // expected in the file with its default.
    TGXAnalogDisp* MakeTank() {
        auto* display = TGXAnalogDisp::CreateOnCanvas(context);
        display->SetDenom("Tank");
        display->SetSource("#5");
        display->SetUnit("l");
        display->SetShowName(true);
        display->SetShowUnit(true);
        display->SetLeftChecked(10);
        display->SetTopChecked(20);
        display->SetWidthChecked(300);
        display->SetHeightChecked(80);
        display->SetScaleLabeling(true);
        display->SetDecimal(1);
        display->SetMinScale(-20.5);
        display->SetSpacing(5);
        display->SetSubspacing(4);
        display->SetThickness(2.5);
        display->SetSubThickness(1);
        return display;
    }

    TGXled* MakePump() {
        auto* led = TGXled::CreateOnCanvas(context);
        led->SetDenom("Pumpe");
        led->SetSource("#7");
        led->SetShowDenom(true);
        led->SetColorQty(3);
        // The font is written to the file, so it is fixed here to make the section's font line
        // predictable.
        led->SetFont(FontRecord{"DejaVu Sans", 10, 0x808080, 0});
        return led;
    }
};

// Every key is written, also those left at their defaults. Fractions appear with a decimal comma,
// so this text fits only the comma setting.
const std::string kTank = lines({
    "GXANALOGDISP",
    "denom \"Tank\"",
    "source \"#5\"",
    "unit \"l\"",
    "showName true",
    "showSource false",
    "showUnit true",
    "position x=10 y=20",
    "size x=300 y=80",
    "scaleLabeling true",
    "decimal 1",
    "minScale -20,5",
    "maxScale 100",
    "spacing 5",
    "subspacing 4",
    "thickness 2,5",
    "subThickness 1",
    "bckGndColor $00FFFFFF",
    "scaleBckGndColor $00FFFFFF",
    "needleColor $000000FF",
    "scaleColor $00000000",
    "frameColor $00C0C0C0",
    "framewidth 6",
});

// ledOff is written besides the numbered colours, and those stop at colorQty: three here, with no
// ledColor4.
const std::string kPump = lines({
    "GXLED",
    "denom \"Pumpe\"",
    "source \"#7\"",
    "showDenom true",
    "showSource false",
    "position x=0 y=0",
    "size x=50 y=50",
    "colorQty 3",
    "ledOff $00001122",
    "ledColor1 $0007F113",
    "ledColor2 $000000FF",
    "ledColor3 $0000FFFF",
    "font name=\"DejaVu Sans\" size=10 color=$00808080",
    "frameColor $00C0C0C0",
    "framewidth 6",
});

TEST_F(AnalogLedFileSetsTest, AnalogDisplayIsWrittenLineForLine) {
    EXPECT_EQ(Save({MakeTank()}), kTank);
}

TEST_F(AnalogLedFileSetsTest, LedWritesTheColourKeysOfItsCountOnly) {
    TGXled* pump = MakePump();
    EXPECT_EQ(Save({pump}), kPump);
    // A second LED with another count, saved after it, writes its own keys.
    auto* lamp = TGXled::CreateOnCanvas(context);
    lamp->SetFont(FontRecord{"DejaVu Sans", 10, 0x808080, 0});
    // The first section has a known length, so cutting there leaves exactly the second LED's text.
    const std::string both = Save({pump, lamp});
    EXPECT_EQ(both.substr(0, kPump.size()), kPump);
    const std::string second = both.substr(kPump.size());
    // The space after the digit keeps "ledColor1 " from matching a key such as ledColor10.
    EXPECT_NE(second.find("ledColor1 "), std::string::npos);
    EXPECT_EQ(second.find("ledColor2 "), std::string::npos);
    // Saving the pump again after an LED with fewer colours shows that the other LED's shorter key
    // list has not stuck.
    EXPECT_EQ(Save({pump}), kPump);
}

TEST_F(AnalogLedFileSetsTest, LoadedInstrumentsAreLaidOutAsEditedOnes) {
    Load(kTank + kPump);
    ASSERT_EQ(elements.Elements.size(), 2u);
    auto* tank = dynamic_cast<TGXAnalogDisp*>(elements.Elements[0]);
    auto* pump = dynamic_cast<TGXled*>(elements.Elements[1]);
    ASSERT_NE(tank, nullptr);
    ASSERT_NE(pump, nullptr);
    EXPECT_TRUE(tank->isVisible());
    EXPECT_EQ(tank->geometry(), QRect(10, 20, 300, 80));
    EXPECT_EQ(tank->CaptionLabel()->text(), "Tank in l");
    // Five divisions give six labels, so index 5 is the maximum. Text and visibility prove that
    // loading ran the layout and did more than store the values.
    EXPECT_EQ(tank->ScaleLabels().size(), 6u);
    EXPECT_EQ(tank->ScaleLabels()[0]->text(), "-20,5");
    EXPECT_TRUE(tank->ScaleLabels()[5]->isVisible());
    EXPECT_EQ(tank->ScaleLabels()[5]->text(), "100");
    EXPECT_EQ(pump->GetColorQty(), 3);
    EXPECT_EQ(pump->CaptionLabel()->text(), "Pumpe");
    // The loaded colours are the defaults, so value 3 must pick the same entry as ledColor3.
    pump->SetValue(3);
    EXPECT_EQ(pump->ShownColor(), TGXled::kDefaultColors[3]);
    EXPECT_EQ(SaveAll(), kTank + kPump);
}

// Runs the tank and pump helpers once per decimal separator, which is passed as the parameter.
class SeparatorTest : public AnalogLedFileSetsTest, public ::testing::WithParamInterface<char> {};

TEST_P(SeparatorTest, ProjectSavesLoadsAndSavesByteIdentical) {
    SetDecimalSeparator(GetParam());
    TGXAnalogDisp* tank = MakeTank();
    // 0.001 and 3.75 have more decimals than the one the tank shows on its scale, so the file must
    // keep digits the display would round away.
    tank->SetMaxScale(0.001);
    tank->SetThickness(3.75);
    tank->SetNeedleColor(0x00ABCDEF);
    tank->SetScaleColor(0x00102030);
    tank->SetScaleBckGndColor(0x00F0E0D0);
    tank->SetBckGndColor(0x00C0FFEE);
    tank->SetFrameWidth(2);
    tank->SetFrameColor(0x00333333);
    tank->SetShowSource(true);
    TGXled* pump = MakePump();
    pump->SetColorQty(10);
    // Picks the colour the next SetLedColor changes. Ten active colours mean that ledColor7 is
    // written with the new value while ledColor10 keeps its default.
    CurrentIndex = 7;
    pump->SetLedColor(0x00777777);
    pump->SetNightColor(0x00010101);
    pump->SetShowSource(true);
    pump->SetFrameWidth(1);
    // An untouched display saved after the heavily changed tank would reveal any value carried
    // over from one section to the next.
    auto* plain = TGXAnalogDisp::CreateOnCanvas(context); // defaults only
    plain->SetTopChecked(200);

    const std::string first = SaveAll();
    const std::string separator(1, GetParam());
    EXPECT_NE(first.find("thickness 3" + separator + "75\r\n"), std::string::npos);
    EXPECT_NE(first.find("maxScale 0" + separator + "001\r\n"), std::string::npos);
    EXPECT_NE(first.find("ledColor10 $00F5F5F5\r\n"), std::string::npos);
    EXPECT_NE(first.find("ledColor7 $00777777\r\n"), std::string::npos);

    // The old instruments go first, so the count of three and the second save come from the loaded
    // text alone. The pointers from above are not used after this.
    elements.DestroyAll();
    Load(first);
    ASSERT_EQ(elements.Elements.size(), 3u);
    EXPECT_EQ(SaveAll(), first);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, SeparatorTest, ::testing::Values(',', '.'));

TEST_F(AnalogLedFileSetsTest, CloneCopiesEveryKeyAndLandsAtTheOrigin) {
    TGXAnalogDisp* tank = MakeTank();
    tank->SetNeedleColor(0x00ABCDEF);
    TGXled* pump = MakePump();
    CurrentIndex = 2;
    pump->SetLedColor(0x00222222);
    // The pump has three active colours, so colour 9 has no key in its saved text.
    CurrentIndex = 9; // inactive, still copied
    pump->SetLedColor(0x00999999);
    // A position away from zero gives the check for the origin something to prove; the tank
    // already stands at 10, 20.
    pump->move(30, 40);
    for (TGXElement* original : std::vector<TGXElement*>{tank, pump}) {
        TGXElement* copy = original->Clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Kind, original->Kind);
        EXPECT_EQ(copy->pos(), QPoint(0, 0));
        EXPECT_EQ(copy->size(), original->size());
        EXPECT_EQ(keyTexts(*copy), keyTexts(*original));
    }
    // Clones join the end of the list. With tank and pump at 0 and 1, the tank's copy is at 2 and
    // the pump's copy is last.
    auto* copiedPump = dynamic_cast<TGXled*>(elements.Elements.back());
    ASSERT_NE(copiedPump, nullptr);
    // GetLedColor reads whichever colour CurrentIndex names, so the index is set before the read.
    // This getter is how the inactive colour is checked.
    CurrentIndex = 9;
    EXPECT_EQ(copiedPump->GetLedColor(), 0x00999999u);
    auto* copiedTank = dynamic_cast<TGXAnalogDisp*>(elements.Elements[2]);
    ASSERT_NE(copiedTank, nullptr);
    EXPECT_EQ(copiedTank->CaptionLabel()->text(), "Tank in l");
    // Reads the colour from the gauge itself, which shows that the copied key also reached the
    // widget that draws the needle.
    EXPECT_EQ(copiedTank->Gauge()->NeedleColor, 0x00ABCDEFu);
}

} // namespace
} // namespace gaugix::testing
