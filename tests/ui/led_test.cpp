// The LED: colour choice on grabbed pixels, the hand-over from a receive thread
// that recolours without the display tick, the colour rows and keys following
// the count, the caption, and its property listing.
#include "instrument_fixture.h"

#include "instruments/displays/led.h"
#include "properties/ee_color_entry.h"
#include "properties/ee_eintrag.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <thread>

namespace gaugix::testing {
namespace {

// Drives an LED by setters, by commands decoded on a second thread and by typing into its property
// rows, then reads its colour back. A value picks a colour index, 0 for night and 1 up to the
// count for the light colours. A receive thread only makes that choice, so tests sending commands
// must let the event loop turn before they look. SetLedColor and GetLedColor work on the colour
// that the global CurrentIndex selects. Colours keep red in the lowest byte, so 0x00ABCDEF is
// converted to red EF, green CD, blue AB for comparison with pixels.
QColor bgr(uint32_t color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

class LedTest : public InstrumentFixture {
protected:
    void SetUp() override {
        InstrumentFixture::SetUp();
        // Has to follow the fixture's set-up, which fills in the context the LED is created from.
        led = TGXled::CreateOnCanvas(context);
    }

    // The lamp's colour in the middle of the grabbed instrument.
    QColor Lamp() const {
        // The caption is centred over the lamp and could cover this pixel, so tests using Lamp()
        // leave name and input hidden.
        const QImage image = led->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }

    // Decodes on a thread of its own to take the same path as real reception. The join means the
    // command is decoded on return, but the widget changes only when the GUI thread next processes
    // events.
    void Receive(const char* command) {
        std::thread receiver([this, command] {
            std::lock_guard lock(terminal.DecodeLock);
            terminal.Decode(command);
        });
        receiver.join();
    }

    TGXled* led = nullptr;
};

TEST_F(LedTest, NewLedIsAlmostBlack) {
    EXPECT_EQ(led->size(), QSize(50, 50));
    EXPECT_EQ(led->Kind, kLed);
    EXPECT_EQ(led->Input.InputKind, kInputExpression);
    EXPECT_FALSE(led->IsDisplay);
    EXPECT_EQ(led->GetColorQty(), 1);
    EXPECT_EQ(Lamp(), QColor(0x22, 0x11, 0x00));
    EXPECT_EQ(led->CaptionLabel()->text(), "");
    // The default frame of 6 on each side leaves 50 - 2 * 6 = 38 pixels.
    EXPECT_EQ(led->CaptionLabel()->geometry(), QRect(6, 6, 38, 38));
}

TEST_F(LedTest, ValueChoosesTheColourOnScreen) {
    // Values are rounded up and limited to 0..count: 1.5 of 3 gives 2, 9 of 3 gives 3, and -2
    // gives 0. A tiny excess is ignored before rounding: 1.0000005 stays at 1 while 1.000002
    // already gives 2, and 0.0000009 still shows the night colour.
    struct Case {
        int colors;
        double value;
        int index;
    } cases[] = {
        {1, 0, 0},        {1, -2, 0},    {1, 0.3, 1},        {1, 1, 1}, {1, 7, 1},
        {3, 1.5, 2},      {3, 2, 2},     {3, 2.1, 3},        {3, 9, 3}, {3, 1.0000005, 1},
        {2, 1.000002, 2}, {10, 9.5, 10}, {10, 0.0000009, 0},
    };
    for (const Case& c : cases) {
        // Set before the value, because a new count alone does not choose the colour again.
        led->SetColorQty(c.colors);
        led->SetValue(c.value);
        EXPECT_EQ(Lamp(), bgr(TGXled::kDefaultColors[c.index]))
            << c.value << " of " << c.colors << " colours";
    }
}

TEST_F(LedTest, ValueFromAReceiveThreadRecoloursWithoutTheDisplayTick) {
    led->SetSource("#5");
    elements.BuildDependencies(terminal);
    ASSERT_TRUE(led->Input.SourceValid);
    // Shows that the LED is not among the elements redrawn by the display tick, so the recolouring
    // below must come from the event loop.
    EXPECT_TRUE(std::find(elements.DisplayElements.begin(), elements.DisplayElements.end(), led) ==
                elements.DisplayElements.end());
    Receive("#5F1;");
    // The receive thread only chose the colour; the GUI thread applies it as soon
    // as its event loop turns.
    EXPECT_EQ(led->ShownColor(), TGXled::kDefaultColors[0]);
    QCoreApplication::processEvents();
    EXPECT_EQ(led->ShownColor(), TGXled::kDefaultColors[1]);
    EXPECT_EQ(Lamp(), bgr(TGXled::kDefaultColors[1]));

    // Many values between two turns: the last one shows.
    for (const char* command : {"#5F0;", "#5F1;", "#5F0;"})
        Receive(command);
    QCoreApplication::processEvents();
    EXPECT_EQ(led->ShownColor(), TGXled::kDefaultColors[0]);

    // And through a waiting event loop, as while connected.
    std::thread late([this] {
        // The delay gives the GUI thread time to be waiting in the loop below when the value
        // arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::lock_guard lock(terminal.DecodeLock);
        terminal.Decode("#5F1;");
    });
    // Keeps processing events while it polls, which is what lets the handed-over colour be
    // applied.
    QTRY_COMPARE_WITH_TIMEOUT(led->ShownColor(), TGXled::kDefaultColors[1], 5000);
    late.join();
}

TEST_F(LedTest, ResetShowsTheColourOfTheInitValue) {
    led->SetValue(1);
    led->ResetValue();
    // The init value of a new LED is 0, which selects the night colour.
    EXPECT_EQ(Lamp(), bgr(TGXled::kDefaultColors[0]));
}

TEST_F(LedTest, ChangingAShownColourRecoloursAtOnce) {
    led->SetColorQty(2);
    led->SetValue(2);
    // Selects light colour 2, the one the lamp is showing, so that the edit has to become visible
    // without a new value.
    CurrentIndex = 2;
    led->SetLedColor(0x00ABCDEF);
    EXPECT_EQ(Lamp(), bgr(0x00ABCDEF));
    led->SetValue(0);
    // Needs no CurrentIndex: the night colour has its own setter. The checks that follow show that
    // light colours 1 and 2 were left alone by it.
    led->SetNightColor(0x00102030);
    EXPECT_EQ(Lamp(), bgr(0x00102030));
    CurrentIndex = 2;
    EXPECT_EQ(led->GetLedColor(), 0x00ABCDEFu);
    CurrentIndex = 1;
    EXPECT_EQ(led->GetLedColor(), TGXled::kDefaultColors[1]);
}

TEST_F(LedTest, CountIsClampedAndKeepsTheLampUntilTheNextValue) {
    // With a count of 1, the value 5 is limited to index 1.
    led->SetValue(5);
    EXPECT_EQ(led->ShownColor(), TGXled::kDefaultColors[1]);
    led->SetColorQty(15);
    EXPECT_EQ(led->GetColorQty(), 10);
    EXPECT_EQ(led->ShownColor(), TGXled::kDefaultColors[1]);
    // The same value again, but now with ten colours it reaches index 5. Until this call the lamp
    // kept the colour chosen under the old count.
    led->SetValue(5);
    EXPECT_EQ(led->ShownColor(), TGXled::kDefaultColors[5]);
    led->SetColorQty(0);
    EXPECT_EQ(led->GetColorQty(), 1);
    led->SetColorQty(-8);
    EXPECT_EQ(led->GetColorQty(), 1);
}

TEST_F(LedTest, CaptionShowsNameAndInputInGrey) {
    led->SetDenom("Pumpe");
    led->SetShowDenom(true);
    EXPECT_EQ(led->CaptionLabel()->text(), "Pumpe");
    EXPECT_EQ(led->CaptionLabel()->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(led->CaptionLabel()->alignment(), Qt::AlignCenter);
    led->SetSource("#3");
    led->SetShowSource(true);
    EXPECT_EQ(led->CaptionLabel()->text(), "Pumpe=#3");
    led->SetShowDenom(false);
    // The "=" belongs to the input and stays even when the name is hidden.
    EXPECT_EQ(led->CaptionLabel()->text(), "=#3");
    led->SetSource("#4");
    EXPECT_EQ(led->CaptionLabel()->text(), "=#4");
    led->SetFrameWidth(10);
    // The caption shrinks with the frame: 50 - 2 * 10 = 30 pixels.
    EXPECT_EQ(led->CaptionLabel()->geometry(), QRect(10, 10, 30, 30));
}

TEST_F(LedTest, ListingHasTheRowsInOrder) {
    TEEListing* listing = TPropertyEditor::Listing(kLed);
    ASSERT_NE(listing, nullptr);
    std::vector<std::string> rows;
    for (TEEEintrag* entry : listing->Entries)
        rows.push_back(describe(entry));
    std::vector<std::string> expected = {
        "TEEETitel LED-Anzeige",
        "TEEELinie",
        "TEEEZeichenUAuswahl Name|Zeigen",
        "TEEEEingangUAuswahl Eingang|Zeigen|=",
        "TEEELinie",
        "TEEEIntPaar Position|X =|Y =",
        "TEEEIntPaar Abmaße|Breite|Höhe",
        "TEEELinie",
        "TEEEIntFeld Anzahl Farben",
        "TEEEFarbe Nachtfarbe (=0)",
    };
    // All ten light colour rows exist whatever the count is; the rows beyond it are only hidden,
    // so indexes into the listing stay fixed.
    for (int k = 1; k <= 10; ++k)
        expected.push_back("TEEEFarbe Leuchtfarbe (=" + std::to_string(k) + ")");
    for (const char* row :
         {"TEEELinie", "TEEEFont Schriftart", "TEEEFarbe Rahmenfarbe", "TEEEIntFeld Rahmenbreite",
          "TEEELinie", "TEEEBeschreibung", "TEEELinie"})
        expected.push_back(row);
    EXPECT_EQ(rows, expected);
    // Row 9 is the night colour, so light colour k is at 9 + k, from row 10 to row 19. Index holds
    // the number of the colour that the row edits.
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(listing->Entries[9 + k]->Index, k);
    // Five rows after the separator at 20, which follows the last light colour.
    auto* description = dynamic_cast<TEEEBeschreibung*>(listing->Entries[25]);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->height(), 200);
    EXPECT_EQ(description->Text(),
              "Einzelne LED. Die Anzahl der Leuchtfarben kann bis maximal 10 Farben eingestellt "
              "werden. Jeder Farbe ist ein Index zugeordnet (0;1;2;3...) über welchen sie über "
              "den Eingang angewählt werden kann. Ein Eingangswert von 0 zeigt die Nachtfarbe, "
              "ein Wert von 1 die Leuchtfarbe 1 usw.. Zwischenwerte werden aufgerundet. Die "
              "Anzeige wird direkt übernommen und sollte daher nicht übertrieben oft "
              "aktualisiert werden.");
}

class LedRowsTest : public LedTest {
protected:
    TEEListing* Listing() const { return TPropertyEditor::Listing(kLed); }
    TEEEintrag* Row(int index) const { return Listing()->Entries[index]; }
    TEEEintrag* LightRow(int k) const { return Row(9 + k); }

    void TypeCount(const char* text) {
        // Row 8 holds the number of colours. Typing over the selection replaces the old number,
        // and Enter commits it.
        QLineEdit* edit = Row(8)->findChild<QLineEdit*>();
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The shown light colour rows are 1..count, and the rows below follow
    // directly, without gaps.
    void ExpectRowsFor(int count) {
        // isHidden() tells whether the row itself was hidden, whatever the state of its parents,
        // which isVisible() would mix in.
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(LightRow(k)->isHidden(), k > count) << "row of light colour " << k;
        // Running sum of the heights of the rows shown so far. Hidden rows add nothing, so a gap
        // left for one would show up as a wrong y in the next row.
        int top = 0;
        for (TEEEintrag* entry : Listing()->Entries) {
            if (entry->isHidden())
                continue;
            EXPECT_EQ(entry->y(), top) << describe(entry);
            top += entry->height();
        }
    }
};

TEST_F(LedRowsTest, RowsFollowTheCountOfTheShownLed) {
    TPropertyEditor::ShowElement(led);
    ExpectRowsFor(1);
    TypeCount("3");
    EXPECT_EQ(led->GetColorQty(), 3);
    ExpectRowsFor(3);
    EXPECT_EQ(Row(8)->findChild<QLineEdit*>()->text(), "3");
    TypeCount("15");
    ExpectRowsFor(10);
    // The box is rewritten with the limited count, so it does not keep the typed 15.
    EXPECT_EQ(Row(8)->findChild<QLineEdit*>()->text(), "10");
    TypeCount("0");
    ExpectRowsFor(1);
    EXPECT_EQ(Row(8)->findChild<QLineEdit*>()->text(), "1");

    // Another LED with its own count: showing it brings its rows.
    auto* other = TGXled::CreateOnCanvas(context);
    other->SetColorQty(5);
    TPropertyEditor::ShowElement(other);
    ExpectRowsFor(5);
    TPropertyEditor::ShowElement(led);
    // The first LED still has the count of 1 left by typing 0, so the rows shrink from five to
    // one.
    ExpectRowsFor(1);
}

TEST_F(LedRowsTest, ColourRowEditsTheColourOfItsNumber) {
    led->SetColorQty(3);
    // With the count already at 3, this value shows light colour 3, the one edited below. In the
    // other order it would be limited to index 1.
    led->SetValue(3);
    TPropertyEditor::ShowElement(led);
    QLineEdit* edit = LightRow(3)->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "$0000FFFF");
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, "$00123456");
    QTest::keyClick(edit, Qt::Key_Return);
    // The edited colour is the one being shown, so the lamp changes without a new value.
    EXPECT_EQ(Lamp(), bgr(0x00123456));
    // Points the getter at the neighbouring colour, to check that the edit in row 3 did not reach
    // it.
    CurrentIndex = 2;
    EXPECT_EQ(led->GetLedColor(), TGXled::kDefaultColors[2]);
}

} // namespace
} // namespace gaugix::testing
