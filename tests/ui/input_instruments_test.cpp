// The input instruments without a connection: push button, switch bar with its
// switch faces, and string send. Layout, captions, the switch faces on grabbed
// pixels, the switch count with its panel entries and file keys, the indicator
// when not connected, and every kind's file section saved, loaded and saved again.
#include "instrument_fixture.h"

#include "elements/colors.h"
#include "elements/shape_widget.h"
#include "instruments/inputs/push_button.h"
#include "instruments/inputs/string_send.h"
#include "instruments/inputs/switch_bar.h"
#include "instruments/inputs/switch_face.h"
#include "instruments/text_measure.h"
#include "project/fl_set.h"
#include "properties/ee_eintrag.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace gaugix::testing {
namespace {

// Adds the indicator lookup to the shared fixture. SwitchFaceTest derives from this class in turn,
// so a change here reaches the switch face tests as well.
class InputInstrumentsTest : public InstrumentFixture {
protected:
    // Colours of the indicator bars now on an instrument.
    static std::vector<uint32_t> indicators(QWidget* host) {
        // Bars are recognised by type and exact size alone: a direct ShapeWidget child of 40 x 6
        // pixels. A change to the bar's size would give an empty list here, and another 40 x 6
        // shape placed directly on an instrument would be counted too. Colours keep red in the low
        // byte, so 0x00FFFF is yellow.
        std::vector<uint32_t> colors;
        for (auto* bar : host->findChildren<ShapeWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (bar->width() == 40 && bar->height() == 6)
                colors.push_back(bar->BrushColor());
        return colors;
    }
};

// --- push button -------------------------------------------------------------

TEST_F(InputInstrumentsTest, NewPushButtonIsDarkGreyAroundAButtonCaptionedStart) {
    // The button starts inside the frame's inner edge and covers one pixel of it: 6 - 1 = 5, which
    // leaves 100 - 2 * 5 = 90 by 50 - 2 * 5 = 40.
    auto* button = TGXButton::CreateOnCanvas(context);
    EXPECT_EQ(button->size(), QSize(100, 50));
    EXPECT_EQ(button->Button()->text(), "Start");
    EXPECT_EQ(button->GetBckGndColor(), 0x707070u);
    // One pixel over the 6-pixel frame on every side.
    EXPECT_EQ(button->Button()->geometry(), QRect(5, 5, 90, 40));
    // A wider frame must move the inner button at once, without a resize of the instrument: 10 - 1
    // = 9, then 100 - 18 = 82 and 50 - 18 = 32.
    button->SetFrameWidth(10);
    EXPECT_EQ(button->Button()->geometry(), QRect(9, 9, 82, 32));
}

// Name and source are both set before the loop, so each case differs only in the two flags. The
// equals sign belongs to the source part and goes when the source is hidden; the blank before it
// appears only when both parts are shown.
TEST_F(InputInstrumentsTest, PushButtonCaptionFollowsTheShowFlags) {
    struct Case {
        bool ShowDenom;
        bool ShowSource;
        const char* Caption;
    };
    auto* button = TGXButton::CreateOnCanvas(context);
    button->SetDenom("Licht");
    button->SetSource("#5");
    for (const Case& c : {Case{true, true, "Licht =#5"}, Case{true, false, "Licht"},
                          Case{false, true, "=#5"}, Case{false, false, ""}}) {
        // Both flags are set in every round because the same button is used throughout and would
        // otherwise carry over the flags of the case before.
        button->SetShowDenom(c.ShowDenom);
        button->SetShowSource(c.ShowSource);
        EXPECT_EQ(button->Button()->text(), c.Caption) << c.ShowDenom << c.ShowSource;
    }
    // An ampersand is shown, not taken as a shortcut mark.
    button->SetShowDenom(true);
    // The last case left the source hidden, so the caption is the name alone. Qt takes a single &
    // in button text as a shortcut mark and draws && as one ampersand, hence the doubled sign in
    // the expected text.
    button->SetDenom("A&B");
    EXPECT_EQ(button->Button()->text(), "A&&B");
}

TEST_F(InputInstrumentsTest, PushButtonWhileNotConnectedShowsYellowAndSendsNothing) {
    auto* button = TGXButton::CreateOnCanvas(context);
    button->SetSource("#5");
    // One click in the normal mode makes one send attempt, which leaves one yellow bar.
    QTest::mouseClick(button->Button(), Qt::LeftButton);
    EXPECT_EQ(indicators(button), std::vector<uint32_t>{0x00FFFF});
    // In the mode "Ein-Aus-Signal" press and release each try, the click does not.
    button->SetDoubleNotify(true);
    QTest::mouseClick(button->Button(), Qt::LeftButton);
    // The bars add up: one is still there from the first click, and the press and the release of
    // the second click add one each, 1 + 2 = 3. Had the click itself tried as well, there would be
    // four.
    EXPECT_EQ(indicators(button).size(), 3u);
}

// --- switch faces ------------------------------------------------------------

class SwitchFaceTest : public InputInstrumentsTest {
protected:
    // Paints a single switch outside any bar and returns its pixels. The size is fixed at 30 x 20
    // because the tests below name absolute pixel positions. The image does not depend on the
    // widget, so the switch can be deleted before the image is returned.
    QImage grabbed(bool pressed) {
        auto* item = new TSwitch(canvas);
        item->setGeometry(0, 0, 30, 20);
        item->SetPressed(pressed);
        item->show();
        QImage image = item->grab().toImage();
        delete item;
        return image;
    }
};

TEST_F(SwitchFaceTest, ReleasedFaceIsShadedFromTopToBottom) {
    // 20 pixels high: t = 18 * 0,4 = 7 (truncated), b = 11.
    const QImage face = grabbed(false);
    // The checks below need one image pixel per widget pixel. On a scaled screen the grabbed image
    // would be larger and the coordinates would hit other places, so the test stops here instead.
    ASSERT_EQ(face.size(), QSize(30, 20));
    auto level = [&](int x, int y) { return face.pixelColor(x, y); };
    auto grey = [](int g) { return QColor(g, g, g); };
    // The light edge covers the top row and left column but ends one pixel early. The corners at
    // (29, 0) and (0, 19) already belong to the dark right and bottom edges.
    EXPECT_EQ(level(0, 0), grey(255));
    EXPECT_EQ(level(28, 0), grey(255));
    EXPECT_EQ(level(0, 18), grey(255));
    EXPECT_EQ(level(29, 0), grey(0xA0));
    EXPECT_EQ(level(29, 19), grey(0xA0));
    EXPECT_EQ(level(0, 19), grey(0xA0));
    struct Row {
        int Y;
        int Grey;
    };
    // Upper rows 1 to 7 from 245 to 221, lower rows 8 to 18 from 220 to 205;
    // row 9 is 220 + (-15 div 10) = 219 because the division truncates.
    for (const Row& row : {Row{1, 245}, Row{2, 241}, Row{4, 233}, Row{7, 221}, Row{8, 220},
                           Row{9, 219}, Row{10, 217}, Row{18, 205}}) {
        // Columns 1 and 28 are the first and last inside the edges, so equal values there show
        // that the shading runs across the full inner width. The upper values fall by 4 a row: row
        // 4 is 245 - 3 * 4 = 233. The lower ones fall by 1.5 with truncation: row 10 is 220 - 30 /
        // 10 = 217, row 18 is 220 - 150 / 10 = 205.
        EXPECT_EQ(level(1, row.Y), grey(row.Grey)) << row.Y;
        EXPECT_EQ(level(28, row.Y), grey(row.Grey)) << row.Y;
    }
}

// Each ring has one colour for its top and left sides and another for its right and bottom sides,
// and the two shared corners take the right and bottom colour. The outer ring runs along pixels 0
// to 29 and 0 to 19, the inner one along 1 to 28 and 1 to 18; the flat fill starts at (2, 2).
TEST_F(SwitchFaceTest, PressedFaceIsFlatLightBlueWithTwoRings) {
    const QImage face = grabbed(true);
    struct Pixel {
        int X;
        int Y;
        uint32_t Color;
    };
    for (const Pixel& p : {Pixel{0, 0, 0xB09C82}, Pixel{28, 0, 0xB09C82}, Pixel{0, 18, 0xB09C82},
                           Pixel{29, 0, 0xF5EDE2}, Pixel{29, 19, 0xF5EDE2}, Pixel{0, 19, 0xF5EDE2},
                           Pixel{1, 1, 0xB8A78F}, Pixel{27, 1, 0xB8A78F}, Pixel{1, 17, 0xB8A78F},
                           Pixel{28, 1, 0xEBDBC7}, Pixel{28, 18, 0xEBDBC7}, Pixel{1, 18, 0xEBDBC7},
                           Pixel{15, 10, 0xFAB387}, Pixel{2, 2, 0xFAB387}}) {
        // Colours are given with blue in the high byte and must go through ToQColor before the
        // comparison. The fill 0xFAB387 is red 0x87, green 0xB3, blue 0xFA.
        EXPECT_EQ(face.pixelColor(p.X, p.Y), ToQColor(p.Color)) << p.X << "," << p.Y;
    }
}

TEST_F(SwitchFaceTest, CaptionIsDrawnInTheMiddle) {
    auto* item = new TSwitch(canvas);
    item->setGeometry(0, 0, 60, 30);
    item->SetCaption("Ein");
    item->show();
    const QImage face = item->grab().toImage();
    // Only caption pixels should fall under the limit of 100, since the darkest grey expected of a
    // released face is the edge at 0xA0 = 160.
    int dark = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (qGray(face.pixel(x, y)) < 100) {
                // Each dark pixel must lie in the middle half of the 60-pixel width, 16 to 44.
                ++dark;
                EXPECT_GT(x, 15);
                EXPECT_LT(x, 45);
            }
    // Without a lower bound on the count the test would also pass with no caption drawn, because
    // the position checks would never run.
    EXPECT_GT(dark, 10);
}

// --- switch bar --------------------------------------------------------------

std::vector<QRect> switchBounds(TGXSwitch* bar, int count) {
    // Takes the first count switches in index order. Positions are relative to the bar, so moving
    // the bar does not change them.
    std::vector<QRect> bounds;
    for (int i = 0; i < count; ++i)
        bounds.push_back(bar->Switch(i)->geometry());
    return bounds;
}

TEST_F(InputInstrumentsTest, NewSwitchBarHasAusPressedAndEinReleased) {
    auto* bar = TGXSwitch::CreateOnCanvas(context);
    EXPECT_EQ(bar->size(), QSize(120, 50));
    EXPECT_EQ(bar->GetBckGndColor(), 0xEEEEEEu);
    EXPECT_TRUE(bar->Switch(0)->Pressed());
    EXPECT_FALSE(bar->Switch(1)->Pressed());
    EXPECT_EQ(bar->Switch(0)->Caption(), "Aus");
    EXPECT_EQ(bar->Switch(1)->Caption(), "Ein");
    // The frame takes 6 pixels on each side: 120 - 12 = 108 is shared by two switches of 54, and
    // the height is 50 - 12 = 38.
    EXPECT_EQ(switchBounds(bar, 2), (std::vector<QRect>{{6, 6, 54, 38}, {60, 6, 54, 38}}));
    // All switches up to the maximum exist from the start and the unused ones are merely hidden,
    // so Switch(i) can be asked for beyond the current count.
    for (int i = 2; i < TGXSwitch::kMaxSwitches; ++i)
        EXPECT_TRUE(bar->Switch(i)->isHidden()) << i;
}

TEST_F(InputInstrumentsTest, SwitchesShareTheWidthWithTheFirstOnesOnePixelWider) {
    auto* bar = TGXSwitch::CreateOnCanvas(context);
    bar->SetSwitchQty(3);
    // 108 divides evenly by three, so there is no remainder to hand out and all switches are 36
    // wide.
    EXPECT_EQ(switchBounds(bar, 3),
              (std::vector<QRect>{{6, 6, 36, 38}, {42, 6, 36, 38}, {78, 6, 36, 38}}));
    bar->SetWidthChecked(112); // inner width 100
    // 100 / 3 is 33 with 1 left over. The leftover pixel goes to the first switch, and the next
    // ones start at 6 + 34 = 40 and 40 + 33 = 73, so the row fills the inner width without a gap.
    EXPECT_EQ(switchBounds(bar, 3),
              (std::vector<QRect>{{6, 6, 34, 38}, {40, 6, 33, 38}, {73, 6, 33, 38}}));
    // Counts outside 1 to 10 take the nearest bound.
    bar->SetSwitchQty(0);
    EXPECT_EQ(bar->GetSwitchQty(), 1);
    EXPECT_EQ(bar->Switch(0)->geometry(), QRect(6, 6, 100, 38));
    bar->SetSwitchQty(11);
    EXPECT_EQ(bar->GetSwitchQty(), 10);
    EXPECT_FALSE(bar->Switch(9)->isHidden());
}

TEST_F(InputInstrumentsTest, TurningTheSwitchBarBuildsItAroundTheSwitchSize) {
    auto* bar = TGXSwitch::CreateOnCanvas(context);
    bar->SetLeftChecked(30);
    bar->SetTopChecked(40);
    bar->SetSwitchQty(3);
    // Turning keeps the size of one switch, 36 x 38, and the top left corner, and works out the
    // bar from them: 36 + 12 = 48 wide and 3 * 38 + 12 = 126 high.
    bar->SetOrientation(1);
    EXPECT_EQ(bar->geometry(), QRect(30, 40, 48, 126));
    EXPECT_EQ(switchBounds(bar, 3),
              (std::vector<QRect>{{6, 6, 36, 38}, {6, 44, 36, 38}, {6, 82, 36, 38}}));
    bar->SetOrientation(1); // already stacked: nothing changes
    EXPECT_EQ(bar->geometry(), QRect(30, 40, 48, 126));
    // Turning back gives the starting size again, 3 * 36 + 12 = 120 by 38 + 12 = 50, so nothing is
    // lost on the way.
    bar->SetOrientation(0);
    EXPECT_EQ(bar->geometry(), QRect(30, 40, 120, 50));
}

TEST_F(InputInstrumentsTest, CaptionLineGrowsTheSwitchBarAndKeepsTheSwitchSize) {
    auto* bar = TGXSwitch::CreateOnCanvas(context);
    bar->SetDenom("Licht");
    bar->SetSource("#5");
    bar->SetShowName(true);
    // The caption height comes from the bar itself because it depends on the font; the checks
    // below use it as an offset instead of a fixed number.
    const int c = bar->CaptionHeight();
    EXPECT_GT(c, 4);
    EXPECT_EQ(bar->height(), 50 + c);
    EXPECT_EQ(bar->Switch(0)->geometry(), QRect(6, 6 + c, 54, 38));
    EXPECT_EQ(bar->CaptionLabel()->text(), "Licht");
    // Name and source share one line, so showing the second part changes the text but not the
    // height. The line goes, and the bar shrinks, only once both are hidden.
    bar->SetShowSource(true);
    EXPECT_EQ(bar->CaptionLabel()->text(), "Licht=#5");
    EXPECT_EQ(bar->height(), 50 + c);
    bar->SetShowName(false);
    EXPECT_EQ(bar->CaptionLabel()->text(), "=#5");
    bar->SetShowSource(false);
    EXPECT_EQ(bar->height(), 50);
    EXPECT_EQ(bar->Switch(0)->geometry(), QRect(6, 6, 54, 38));
}

TEST_F(InputInstrumentsTest, SwitchClicksChangeStatesEvenWhenNothingIsSent) {
    auto* bar = TGXSwitch::CreateOnCanvas(context);
    bar->SetSource("#5");
    // A new bar works as a radio bar: pressing one switch releases the one pressed before. The
    // state changes although the send attempt fails, which the yellow bar shows.
    QTest::mouseClick(bar->Switch(1), Qt::LeftButton);
    EXPECT_FALSE(bar->Switch(0)->Pressed());
    EXPECT_TRUE(bar->Switch(1)->Pressed());
    EXPECT_EQ(bar->Switch(1)->DrawState(), TSwitch::kDrawPressed);
    EXPECT_EQ(indicators(bar), std::vector<uint32_t>{0x00FFFF});
    // The selected switch again: nothing happens, no indicator.
    QTest::mouseClick(bar->Switch(1), Qt::LeftButton);
    // Still the one bar from the first click: in this mode a click on the pressed switch makes no
    // send attempt.
    EXPECT_EQ(indicators(bar).size(), 1u);
    EXPECT_TRUE(bar->Switch(1)->Pressed());
    // Switch array: each click toggles; the mode change keeps the states.
    bar->SetMode(TGXSwitch::ModeSwitchArray);
    EXPECT_TRUE(bar->Switch(1)->Pressed());
    QTest::mouseClick(bar->Switch(1), Qt::LeftButton);
    EXPECT_FALSE(bar->Switch(1)->Pressed());
    // The previous click left no switch pressed, which the array mode allows, and this one presses
    // switch 0 without touching switch 1.
    QTest::mouseClick(bar->Switch(0), Qt::LeftButton);
    EXPECT_TRUE(bar->Switch(0)->Pressed());
}

TEST_F(InputInstrumentsTest, SwitchCountShowsCaptionEntriesAndWritesOnlyTheirKeys) {
    auto* bar = TGXSwitch::CreateOnCanvas(context);
    // Puts the bar into the property panel. From here on a change of its switch count must also
    // show and hide caption entries there.
    TPropertyEditor::ShowElement(bar);
    TEEListing* listing = TPropertyEditor::Listing(kSwitchBar);
    ASSERT_NE(listing, nullptr);
    ASSERT_EQ(listing->Entries.size(), 29u);
    // Entries 12 to 21 of the 29 are the ten caption fields, right after the count field at 11;
    // entry 22 is the line that follows them. A row added or removed further up shifts these
    // numbers.
    auto shown = [&] {
        int count = 0;
        for (int i = 12; i < 22; ++i)
            count += listing->Entries[static_cast<std::size_t>(i)]->isHidden() ? 0 : 1;
        return count;
    };
    EXPECT_EQ(shown(), 2);
    bar->SetSwitchQty(4);
    EXPECT_EQ(shown(), 4);
    // The visible entries stand without gaps: the line after the captions follows
    // the fourth caption.
    EXPECT_EQ(listing->Entries[22]->y(),
              listing->Entries[15]->y() + listing->Entries[15]->height());
    bar->SetSwitchCaption(2, "Auto");
    bar->SetSwitchCaption(5, "Nie"); // beyond the count: ignored
    EXPECT_EQ(bar->GetSwitchCaption(5), "");
    const std::string saved = Save({bar});
    // Expecting the font key right after caption3 proves that no caption beyond the count of 4 is
    // written, and that an empty caption within the count still gets its key.
    EXPECT_NE(saved.find("caption2 \"Auto\"\r\ncaption3 \"\"\r\nfont"), std::string::npos) << saved;
    bar->SetSwitchQty(1);
    EXPECT_EQ(shown(), 1);
    const std::string fewer = Save({bar});
    EXPECT_NE(fewer.find("caption0 \"Aus\"\r\nfont"), std::string::npos) << fewer;
    // Saving another switch bar writes its own captions and leaves the panel alone.
    auto* other = TGXSwitch::CreateOnCanvas(context);
    // The panel still belongs to the first bar with one caption entry. Saving a bar with three
    // switches must take the count from that bar and not from the entries now visible.
    other->SetSwitchQty(3);
    const std::string both = Save({other, bar});
    EXPECT_NE(both.find("caption2 \"\"\r\nfont"), std::string::npos) << both;
    EXPECT_EQ(shown(), 1);
}

// --- string send -------------------------------------------------------------

TEST_F(InputInstrumentsTest, NewStringSendIsAStripWithASquareSendButton) {
    // The input area fills the space inside the frame, 200 - 12 by 50 - 12, and the edit box sits
    // one pixel inside it. The send button's side comes from the height, 50 - 2 * 5 = 40, with its
    // left edge at 200 - 5 - 40 = 155. The picture is 4 pixels smaller, 36.
    auto* send = TGXStringSend::CreateOnCanvas(context);
    EXPECT_EQ(send->size(), QSize(200, 50));
    EXPECT_EQ(send->InputArea()->geometry(), QRect(6, 6, 188, 38));
    EXPECT_EQ(send->InputArea()->BrushColor(), 0x707070u);
    EXPECT_EQ(send->EditBox()->geometry(), QRect(7, 7, 149, 36));
    EXPECT_FALSE(send->EditBox()->hasFrame());
    EXPECT_EQ(send->SendButton()->geometry(), QRect(155, 5, 40, 40));
    EXPECT_EQ(send->ScaledImage().size(), QSize(36, 36));
    EXPECT_TRUE(send->CaptionLabel()->isHidden());
    // The picture's background is transparent, its middle is drawn.
    EXPECT_EQ(qAlpha(send->ScaledImage().pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(send->ScaledImage().pixel(18, 18)), 255);
}

TEST_F(InputInstrumentsTest, StringSendRescalesItsPictureAndMakesRoomForTheCaption) {
    auto* send = TGXStringSend::CreateOnCanvas(context);
    // The button stays square and at the right edge: 80 - 10 = 70 a side, starting at 300 - 5 - 70
    // = 225, with the picture scaled to 70 - 4 = 66.
    send->resize(300, 80);
    EXPECT_EQ(send->SendButton()->geometry(), QRect(225, 5, 70, 70));
    EXPECT_EQ(send->ScaledImage().size(), QSize(66, 66));
    // An empty name still shows the (empty) caption line.
    send->SetShowName(true);
    // Unlike the switch bar, the instrument keeps its height. The input area moves down by the
    // text height plus 5 and gives up that much, with the 6-pixel frame left free at the bottom.
    const int ch = TextHeightOf(send->CaptionLabel()->font());
    EXPECT_FALSE(send->CaptionLabel()->isHidden());
    EXPECT_EQ(send->InputArea()->geometry(), QRect(6, 6 + ch + 5, 288, 80 - (6 + ch + 5) - 6));
    EXPECT_EQ(send->CaptionLabel()->text(), "");
    send->SetDenom("Befehl");
    send->SetSource("#5");
    send->SetShowSource(true);
    EXPECT_EQ(send->CaptionLabel()->text(), "Befehl => #5");
    send->SetShowName(false);
    EXPECT_EQ(send->CaptionLabel()->text(), "=> #5");
}

TEST_F(InputInstrumentsTest, StringSendWhileNotConnectedShowsYellowAndKeepsTheText) {
    auto* send = TGXStringSend::CreateOnCanvas(context);
    send->SetSource("#5");
    QTest::keyClicks(send->EditBox(), "Test12");
    // The Return key and the send button each make one attempt, hence two bars. The text must stay
    // after both, so that the user need not type it again.
    QTest::keyClick(send->EditBox(), Qt::Key_Return);
    QTest::mouseClick(send->SendButton(), Qt::LeftButton);
    EXPECT_EQ(indicators(send), (std::vector<uint32_t>{0x00FFFF, 0x00FFFF}));
    EXPECT_EQ(send->EditBox()->text(), "Test12");
}

// --- property listings -------------------------------------------------------

std::vector<std::string> rowsOf(int kind) {
    // A kind without a listing gives an empty result, so the comparison fails with a readable
    // difference instead of using a null pointer.
    std::vector<std::string> rows;
    if (TEEListing* listing = TPropertyEditor::Listing(kind))
        for (TEEEintrag* entry : listing->Entries)
            rows.push_back(describe(entry, true));
    return rows;
}

TEST_F(InputInstrumentsTest, ListingsHaveTheirRowsInOrder) {
    // These rows come right after the title in all three listings. The place rows follow them
    // directly except in the switch bar, which puts direction and mode in between.
    const std::vector<std::string> head = {"TEEELinie", "TEEEZeichenUAuswahl Name|Zeigen",
                                           "TEEEAusgangUAuswahl Signalausgang|Zeigen|=>",
                                           "TEEELinie"};
    const std::vector<std::string> place = {
        "TEEEIntPaar Position|X =|Y =", "TEEEIntPaar Abmaße|Breite|Höhe", "TEEELinie"};
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    EXPECT_EQ(rowsOf(kPushButton),
              join({{"TEEETitel Taster"},
                    head,
                    place,
                    {"TEEEAuswahlFeld Ein-Aus-Signal|Aktiv", "TEEELinie", "TEEEFont Schriftart",
                     "TEEEFarbe Rahmenfarbe", "TEEEIntFeld Rahmenbreite", "TEEELinie",
                     "TEEEBeschreibung", "TEEELinie"}}));
    EXPECT_EQ(rowsOf(kStringSend),
              join({{"TEEETitel Zeichenausgabe"},
                    head,
                    place,
                    {"TEEEFont Schriftart", "TEEEFarbe Hintergrundfarbe",
                     "TEEEFarbe Farbe Schriftfeld", "TEEEFarbe Rahmenfarbe",
                     "TEEEIntFeld Rahmenbreite", "TEEELinie", "TEEEBeschreibung", "TEEELinie"}}));
    std::vector<std::string> captions;
    // The number in each label is the switch's index, so the ten labels run from 0 to 9 and not
    // from 1 to 10.
    for (int i = 0; i < 10; ++i)
        captions.push_back("TEEEZeichenfeld Beschriftung (=" + std::to_string(i) + ")");
    EXPECT_EQ(
        rowsOf(kSwitchBar),
        join({{"TEEETitel Schalterleiste"},
              head,
              {"TEEEAuswahlbox Ausrichtung|Horizontal/Vertikal",
               "TEEEAuswahlbox Modus|XOR - Radioleiste/Schalterleiste/DIP-Schalter", "TEEELinie"},
              place,
              {"TEEEIntFeld Schaltflächen"},
              captions,
              {"TEEELinie", "TEEEFont Schriftart", "TEEEFarbe Hintergrundfarbe",
               "TEEEFarbe Rahmenfarbe", "TEEEIntFeld Rahmenbreite", "TEEELinie",
               "TEEEBeschreibung"}}));
    // The description is the last row of the switch bar's listing, with no line after it as in the
    // other two, so back() reaches it.
    auto* description =
        dynamic_cast<TEEEBeschreibung*>(TPropertyEditor::Listing(kSwitchBar)->Entries.back());
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->height(), 450);
}

// --- files -------------------------------------------------------------------

TEST_F(InputInstrumentsTest, SectionsAreWrittenKeyForKey) {
    // Sections are expected in the order of creation: button, switch bar, string send.
    auto* button = TGXButton::CreateOnCanvas(context);
    button->SetDenom("Licht");
    button->SetSource("#13");
    button->SetShowSource(true);
    button->SetDoubleNotify(true);
    button->SetFont(FontRecord{"Arial", 12, 0x0000FF, kFontBold});
    auto* bar = TGXSwitch::CreateOnCanvas(context);
    bar->SetSource("#5");
    bar->SetShowName(true);
    bar->SetMode(TGXSwitch::ModeDip);
    // The count must be raised before the third caption is set, since a caption beyond the count
    // is ignored.
    bar->SetSwitchQty(3);
    bar->SetOrientation(1);
    bar->SetSwitchCaption(2, "Auto");
    bar->SetFont(FontRecord{"Arial", 10, 0, 0});
    auto* send = TGXStringSend::CreateOnCanvas(context);
    send->SetSource("#9");
    send->SetEditText("Test12");
    send->SetEditColor(0xC0FFFF);
    send->SetFont(FontRecord{"Arial", 9, 0, 0});
    // Read after the font is set, since the height of the caption line depends on it. The stacked
    // bar is then 3 * 38 + 12 + c = 126 + c high.
    const int c = bar->CaptionHeight();
    // The text fixes spelling and order of the keys. Some details are easy to break: the switch
    // bar stores its name flag as showDenom while the string send uses showName, colours are
    // written as $ with eight hex digits, and the style part of a font is left out when no style
    // is set.
    const std::string expected =
        lines({"GXBUTTON", "denom \"Licht\"", "source \"#13\"", "showDenom false",
               "showSource true", "position x=0 y=0", "size x=100 y=50", "doubleNotify true",
               "font name=\"Arial\" size=12 color=$000000FF style=bold", "frameColor $00C0C0C0",
               "framewidth 6"}) +
        lines({"GXSWITCH", "denom \"\"", "source \"#5\"", "showDenom true", "showSource false",
               "orientation vert", "mode dipSwitch", "position x=0 y=0"}) +
        "size x=48 y=" + std::to_string(126 + c) + "\r\n" +
        lines({"switchQty 3", "caption0 \"Aus\"", "caption1 \"Ein\"", "caption2 \"Auto\"",
               "font name=\"Arial\" size=10 color=$00000000", "bckGndColor $00EEEEEE",
               "frameColor $00C0C0C0", "framewidth 6"}) +
        lines({"GXSTRINGSEND", "denom \"\"", "source \"#9\"", "showName false", "showSource false",
               "position x=0 y=0", "size x=200 y=50", "font name=\"Arial\" size=9 color=$00000000",
               "bckGndColor $00FFFFFF", "editBackColor $00C0FFFF", "frameColor $00C0C0C0",
               "framewidth 6", "edittext \"Test12\""});
    EXPECT_EQ(SaveAll(), expected);
}

TEST_F(InputInstrumentsTest, EachKindSavesLoadsAndSavesByteIdenticalWithEitherSeparator) {
    // The separator is set before anything is saved, and the whole round trip runs under each one.
    // The texts with umlauts, an ampersand, a semicolon and a comma must come back unchanged both
    // times.
    for (char separator : {',', '.'}) {
        SetDecimalSeparator(separator);
        auto* button = TGXButton::CreateOnCanvas(context);
        button->SetDenom("Ölpumpe & Co");
        button->SetSource("#13");
        button->SetShowDenom(true);
        button->SetLeftChecked(50);
        button->SetTopChecked(110);
        button->SetHeightChecked(80);
        button->SetFrameWidth(3);
        button->SetFrameColor(0x123456);
        auto* bar = TGXSwitch::CreateOnCanvas(context);
        bar->SetDenom("Modus");
        bar->SetSource("#21");
        bar->SetShowName(true);
        bar->SetShowSource(true);
        bar->SetMode(TGXSwitch::ModeSwitchArray);
        // Set before the captions, because a new bar has two switches and the captions for 2 and 3
        // would otherwise be ignored.
        bar->SetSwitchQty(4);
        for (int i = 0; i < 4; ++i)
            bar->SetSwitchCaption(i, "S" + std::to_string(i));
        bar->SetOrientation(1);
        bar->SetBckGndColor(0xABCDEF);
        auto* send = TGXStringSend::CreateOnCanvas(context);
        send->SetDenom("Befehl");
        send->SetSource("#9");
        send->SetShowName(true);
        send->SetEditText("Grüße; 1,5");
        send->SetWidthChecked(130);
        send->SetHeightChecked(40);
        // Taken while the bar still exists; the loaded bar is a new object and is compared with
        // this copy.
        const QRect barBounds = bar->geometry();
        const std::string first = SaveAll();
        elements.DestroyAll();
        Load(first);
        ASSERT_EQ(elements.Elements.size(), 3u) << separator;
        // Loading keeps the order of the file, so the switch bar is at index 1 and the string send
        // at index 2.
        auto* loadedBar = dynamic_cast<TGXSwitch*>(elements.Elements[1]);
        ASSERT_NE(loadedBar, nullptr);
        EXPECT_EQ(loadedBar->geometry(), barBounds);
        EXPECT_EQ(loadedBar->Switch(3)->Caption(), "S3");
        EXPECT_TRUE(loadedBar->Switch(0)->Pressed()); // states are not stored
        auto* loadedSend = dynamic_cast<TGXStringSend*>(elements.Elements[2]);
        ASSERT_NE(loadedSend, nullptr);
        EXPECT_EQ(loadedSend->EditBox()->text(), "Grüße; 1,5");
        EXPECT_EQ(SaveAll(), first) << separator;
        // Clone copies every key.
        TGXElement* copy = elements.Elements[1]->Clone();
        ASSERT_NE(copy, nullptr);
        // The position is part of the saved section, so the copy is moved onto its source before
        // the two texts are compared.
        copy->SetLeftChecked(loadedBar->x());
        copy->SetTopChecked(loadedBar->y());
        EXPECT_EQ(Save({copy}), Save({loadedBar}));
        // Empties the canvas for the next separator; leftover elements would break the check for
        // exactly three.
        elements.DestroyAll();
    }
}

} // namespace
} // namespace gaugix::testing
