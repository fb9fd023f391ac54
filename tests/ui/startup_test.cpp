// What exists right after start-up: the edit page with its tab highlighted, one
// serial port, the sample instruments, the initial texts and states; and the
// overlays refreshed once more at the first idle moment.
#include "main_window_fixture.h"

#include "instruments/displays/analog_display.h"

#include "elements/built_in_pictures.h"
#include "elements/edit_panel.h"
#include "instruments/displays/numeric_display.h"
#include "instruments/displays/remote_label.h"
#include "serial/com_port.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/widgets/icon_button.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>

namespace gaugix::testing {
namespace {

// Reads the state that the fixture's start-up leaves behind, through the form's widgets, the
// context's models and the list of instruments. The layout test then resizes the window and
// expects positions moved by the same growth, and the overlay test calls StartUp::SecondInit by
// hand in place of the first idle moment. The remaining tests look at the tool page: the pictures
// on its manual entry buttons and the buttons that add instruments.
class StartUpTest : public MainWindowFixture {};

TEST_F(StartUpTest, StartsOnTheEditPageWithOneSerialPortAndTheSampleDashboard) {
    // Page 1 has to agree in three places: the page number, the active tab and the notebook's
    // current index.
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(form->TabBar->Tabs[1]->Active);
    // Tab 1 has its place at 103; being active it starts 2 pixels further left and is 4 wider than
    // 100, which gives 101 and 104.
    EXPECT_EQ(form->TabBar->Tabs[1]->geometry(), QRect(101, 0, 104, 30));
    EXPECT_EQ(form->TabBar->geometry(), QRect(120, 0, 954 - 255, 30));
    EXPECT_EQ(form->Notebook1->currentIndex(), 1);
    EXPECT_TRUE(form->RunSheet->isVisible());
    EXPECT_TRUE(form->EditPanel->EditMode());
    EXPECT_EQ(form->RunSheet->CanvasColor(), TRunSheet::kEditColor);
    EXPECT_FALSE(form->PanelProperties->isVisible());

    ASSERT_EQ(context->Ports.Count(), 1);
    EXPECT_NE(dynamic_cast<TComPort*>(context->Ports.Ports()[0]), nullptr);

    // The sample dashboard, in creation (stacking) order.
    struct Placed {
        int Kind;
        QRect Bounds;
        const char* Source;
    };
    const Placed samples[] = {
        {kPushButton, {50, 110, 100, 80}, "#13"},  {kAnalogDisplay, {50, 50, 100, 40}, "#5"},
        {kNumericDisplay, {50, 0, 200, 50}, "#5"}, {kRemoteLabel, {200, 50, 200, 40}, "#7"},
        {kStringSend, {270, 5, 130, 40}, "#9"},    {kSwitchBar, {50, 250, 200, 40}, ""},
    };
    // Stops on a different count, since the loop below indexes Elements() by the table's length.
    ASSERT_EQ(Elements().size(), std::size(samples));
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        TGXElement* element = Elements()[i];
        EXPECT_EQ(element->Kind, samples[i].Kind) << i;
        EXPECT_EQ(element->geometry(), samples[i].Bounds) << i;
        EXPECT_EQ(element->GetSource(), samples[i].Source) << i;
        EXPECT_TRUE(element->isVisible()) << i;
    }
    EXPECT_NE(dynamic_cast<TGXNumericDisp*>(Sample(kNumericDisplay)), nullptr);
    EXPECT_NE(dynamic_cast<TGXRemoteLabel*>(Sample(kRemoteLabel)), nullptr);
    auto* analog = dynamic_cast<TGXAnalogDisp*>(Sample(kAnalogDisplay));
    ASSERT_NE(analog, nullptr);
    EXPECT_EQ(analog->GetSpacing(), 3);
    EXPECT_EQ(analog->GetSubspacing(), 2);
    EXPECT_EQ(analog->GetThickness(), 3.0);
    // Each sample has its overlay in the edit panel, so the two counts match.
    EXPECT_EQ(form->EditPanel->Overlays().size(), std::size(samples));

    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
    EXPECT_FALSE(form->Alive->isVisible());
    EXPECT_FALSE(Terminal().Connected.load());
    EXPECT_FALSE(context->Term.Active.load());
    EXPECT_FALSE(context->Cons.Active.load());
    EXPECT_FALSE(form->Tools->CheckBoxCompileState->isChecked());
    EXPECT_EQ(form->Tools->EditSimulateRecv->text(), "#1F10;");
    EXPECT_EQ(form->Tools->EditSimulateSend->text(), "#25STest;");
    EXPECT_TRUE(context->FileLoad.FileName.empty());
    EXPECT_EQ(form->windowTitle(), "Gaugix");
}

TEST_F(StartUpTest, TopRowFollowsTheRightEdge) {
    form->resize(1200, 600);
    // The window grows from 954 to 1200, so items tied to the right edge move by 246. The status
    // field ends at 980 + 190 = 1170, and the icon button from 1171 with its 29 pixels ends
    // exactly at 1200.
    EXPECT_EQ(form->ConnectStatus3->geometry(), QRect(734 + 246, 4, 190, 22));
    EXPECT_EQ(form->IconButton5->geometry(), QRect(925 + 246, 0, 29, 29));
    EXPECT_EQ(form->TabBar->width(), 1200 - 255);
    EXPECT_EQ(form->Panel1->geometry(), QRect(0, 120, 1200, 344 + 137));
    // The property panel ends left of the canvas's vertical scroll bar.
    const int scrollBar = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // 554 + 246 + 400 is 1200, the window's right edge; taking off the scroll bar's width leaves
    // that strip free.
    EXPECT_EQ(form->PanelProperties->geometry(), QRect(554 + 246 - scrollBar, 120, 400, 344 + 137));
}

TEST_F(StartUpTest, SecondInitRefreshesTheOverlaysOnceLaidOut) {
    TGXElement* numeric = Sample(kNumericDisplay);
    // Laid out differently after start-up, the overlay keeps its old snapshot...
    numeric->EditSyncLocked = true;
    numeric->resize(180, 60);
    TEditComp* overlay = numeric->EditComp;
    // Confirms that the lock kept the overlay from following the resize. If it had followed, the
    // final check would pass even if SecondInit did nothing.
    ASSERT_NE(overlay->size(), QSize(180, 60));
    // ...until the first idle moment.
    numeric->EditSyncLocked = false;
    StartUp::SecondInit(*form);
    EXPECT_EQ(overlay->size(), QSize(180, 60));
}

TEST_F(StartUpTest, ManualEntryGlyphsAreTheBuiltInPicturesScaledToTheButtons) {
    struct Glyph {
        QAbstractButton* Button;
        const char* Picture;
    };
    for (const Glyph& g : {Glyph{form->Tools->BitBtnRecvSimu, "eingang"},
                           Glyph{form->Tools->BitBtnSendSimu, "ausgang4"}}) {
        // The icon is 4 pixels smaller than the button is wide: a button 30 wide would show a
        // picture of 26 by 26.
        const int size = g.Button->width() - 4;
        EXPECT_EQ(g.Button->iconSize(), QSize(size, size)) << g.Picture;
        // Comparing two QImages also compares their formats, so the pixmap's image is brought to
        // ARGB32 first; otherwise equal pixels could still count as different.
        const QImage shown =
            g.Button->icon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, ScaledGlyphImage(BuiltInPicture(g.Picture), size)) << g.Picture;
        EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << g.Picture; // the background is see-through
    }
}

TEST_F(StartUpTest, AddButtonsOfTheExistingKindsAreEnabled) {
    for (int kind :
         {kNumericDisplay, kRemoteLabel, kStringSend, kPushButton, kSwitchBar, kFileRecorder})
        EXPECT_TRUE(form->Tools->AddButtons[kind - 1]->isEnabled()) << kind;
}

} // namespace
} // namespace gaugix::testing
