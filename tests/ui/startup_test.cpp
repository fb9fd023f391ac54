// What exists right after start-up: the edit page with its tab highlighted, one
// serial port, the sample instruments, the initial texts and states; and the
// overlays refreshed once more at the first idle moment.
#include "main_window_fixture.h"

#include "com_port.h"
#include "elements/edit_panel.h"
#include "instruments/numeric_display.h"
#include "instruments/remote_label.h"
#include "ui/icon_button.h"
#include "ui/run_sheet.h"
#include "ui/tool_pages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

namespace gaugix::testing {
namespace {

class StartUpTest : public MainWindowFixture {};

TEST_F(StartUpTest, StartsOnTheEditPageWithOneSerialPortAndTheSampleDashboard) {
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(form->TabBar->Tabs[1]->Active);
    EXPECT_EQ(form->TabBar->Tabs[1]->geometry(), QRect(101, 0, 104, 30));
    EXPECT_EQ(form->TabBar->geometry(), QRect(120, 0, 954 - 255, 30));
    EXPECT_EQ(form->Notebook1->currentIndex(), 1);
    EXPECT_TRUE(form->RunSheet->isVisible());
    EXPECT_TRUE(form->EditPanel->EditMode());
    EXPECT_EQ(form->RunSheet->CanvasColor(), TRunSheet::kEditColor);
    EXPECT_FALSE(form->PanelProperties->isVisible());

    ASSERT_EQ(context->Ports.Count(), 1);
    EXPECT_NE(dynamic_cast<TComPort*>(context->Ports.Ports()[0]), nullptr);

    ASSERT_EQ(Elements().size(), 2u);
    auto* numeric = dynamic_cast<TGXNumericDisp*>(Elements()[0]);
    ASSERT_NE(numeric, nullptr);
    EXPECT_EQ(numeric->pos(), QPoint(50, 0));
    EXPECT_EQ(numeric->GetSource(), "#5");
    EXPECT_TRUE(numeric->isVisible());
    auto* label = dynamic_cast<TGXRemoteLabel*>(Elements()[1]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(200, 50, 200, 40));
    EXPECT_EQ(label->GetSource(), "#7");
    EXPECT_EQ(form->EditPanel->Overlays().size(), 2u);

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
    EXPECT_EQ(form->ConnectStatus3->geometry(), QRect(824 + 246, 4, 100, 22));
    EXPECT_EQ(form->IconButton5->geometry(), QRect(925 + 246, 0, 29, 29));
    EXPECT_EQ(form->TabBar->width(), 1200 - 255);
    EXPECT_EQ(form->Panel1->geometry(), QRect(0, 120, 1200, 344 + 137));
    EXPECT_EQ(form->PanelProperties->geometry(), QRect(554 + 246, 120, 400, 344 + 137));
}

TEST_F(StartUpTest, SecondInitRefreshesTheOverlaysOnceLaidOut) {
    TGXElement* numeric = Elements()[0];
    // Laid out differently after start-up, the overlay keeps its old snapshot...
    numeric->EditSyncLocked = true;
    numeric->resize(180, 60);
    TEditComp* overlay = numeric->EditComp;
    ASSERT_NE(overlay->size(), QSize(180, 60));
    // ...until the first idle moment.
    numeric->EditSyncLocked = false;
    StartUp::SecondInit(*form);
    EXPECT_EQ(overlay->size(), QSize(180, 60));
}

} // namespace
} // namespace gaugix::testing
