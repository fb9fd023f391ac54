// Page switching: the tool row and sheet of each page, channel lists rebuilt on the
// run, console and terminal pages, disconnect and edit mode on the edit page, and
// the compile-state colours only on the run page while disconnected.
#include "main_window_fixture.h"

#include "elements/colors.h"
#include "elements/edit_panel.h"
#include "ui/pages/console_sheet.h"
#include "ui/pages/run_sheet.h"
#include "ui/pages/tab_bar.h"
#include "ui/pages/terminal_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/ports/interface_sheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace gaugix::testing {
namespace {

class PagesTest : public MainWindowFixture {
protected:
    TGXElement* numeric() { return Sample(kNumericDisplay); }
    TGXElement* label() { return Sample(kRemoteLabel); }
    bool listens(int channel, TGXElement* element) {
        const auto& listeners = Terminal().ChannelTable[channel].Listeners;
        return std::find(listeners.begin(), listeners.end(), &element->Input) != listeners.end();
    }
    // Connected with no ports at all: an empty port list connects.
    void connectWithoutPorts() {
        context->Ports.RemoveAll();
        form->ButtonConnectClick();
        ASSERT_TRUE(Terminal().Connected.load());
    }
    void setCompileState(bool on) { form->Tools->CheckBoxCompileState->setChecked(on); }
};

TEST_F(PagesTest, EachPageShowsItsToolRowAndSheet) {
    QWidget* const sheets[] = {form->RunSheet, form->ConsoleSheet, form->TerminalSheet,
                               form->InterfaceSheet};
    enum { Run, Console, Term, Ports };
    struct Case {
        int Page;
        int Sheet;
        uint32_t CanvasColor; // 0: not the run sheet
        int EditMode;         // -1: the page leaves it as it was
    };
    const Case cases[] = {{0, Run, TRunSheet::kRunColor, 0},
                          {2, Console, 0, 0},
                          {1, Run, TRunSheet::kEditColor, 1},
                          {3, Term, 0, 1},
                          {4, Ports, 0, 1},
                          {0, Run, TRunSheet::kRunColor, 0}};
    for (const Case& c : cases) {
        SelectPage(c.Page);
        EXPECT_EQ(form->Notebook1->currentIndex(), c.Page);
        for (int sheet = Run; sheet <= Ports; ++sheet)
            EXPECT_EQ(sheets[sheet]->isVisible(), sheet == c.Sheet) << "page " << c.Page;
        if (c.CanvasColor != 0) {
            EXPECT_EQ(form->RunSheet->CanvasColor(), c.CanvasColor);
        }
        if (c.EditMode >= 0) {
            EXPECT_EQ(form->EditPanel->EditMode(), c.EditMode == 1) << "page " << c.Page;
        }
        EXPECT_FALSE(form->PanelProperties->isVisible());
        EXPECT_FALSE(form->PanelChannelArea->isVisible());
    }
}

// However many kinds there are, each add button shows its whole caption, none
// covers another, and all stay left of the channel list button.
TEST_F(PagesTest, AddButtonsShowTheirWholeCaptionsBesideTheChannelListButton) {
    SelectPage(1);
    const auto& buttons = form->Tools->AddButtons;
    const int toolsLeft = form->Tools->Button6->geometry().left();
    for (const QPushButton* button : buttons) {
        ASSERT_NE(button, nullptr);
        const QRect bounds = button->geometry();
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 4)
            << button->text().toStdString();
        EXPECT_LT(bounds.right(), toolsLeft - 8) << button->text().toStdString();
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
        for (const QPushButton* other : buttons)
            if (other != button)
                EXPECT_FALSE(bounds.intersects(other->geometry()))
                    << button->text().toStdString() << " / " << other->text().toStdString();
    }
    EXPECT_LE(form->Tools->Button6->geometry().right(), form->width());
}

TEST_F(PagesTest, RunConsoleAndTerminalPagesRebuildTheChannelLists) {
    int channel = 40;
    for (int page : {0, 2, 3}) {
        SelectPage(1);
        ++channel;
        numeric()->SetSource("#" + std::to_string(channel) + "+1");
        EXPECT_FALSE(listens(channel, numeric()));
        SelectPage(page);
        EXPECT_TRUE(listens(channel, numeric())) << "page " << page;
        EXPECT_TRUE(numeric()->Input.SourceValid);
        const auto& display = context->Elements.DisplayElements;
        EXPECT_NE(std::find(display.begin(), display.end(), numeric()), display.end());
    }
    // The interface and edit pages leave the lists alone.
    SelectPage(1);
    numeric()->SetSource("#77");
    SelectPage(4);
    EXPECT_FALSE(listens(77, numeric()));
}

TEST_F(PagesTest, EditPageDisconnectsAndSwitchesEditModeOn) {
    SelectPage(0);
    EXPECT_FALSE(form->EditPanel->EditMode());
    connectWithoutPorts();
    EXPECT_EQ(form->StatusLabel->text(), "Verbunden");
    EXPECT_TRUE(form->Alive->isVisible());
    EXPECT_TRUE(form->Connection->DisplayTimerActive());

    SelectPage(1);
    EXPECT_FALSE(Terminal().Connected.load());
    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
    EXPECT_FALSE(form->Alive->isVisible());
    EXPECT_FALSE(form->Connection->DisplayTimerActive());
    EXPECT_TRUE(form->EditPanel->EditMode());
    EXPECT_TRUE(form->EditPanel->isVisible());
}

TEST_F(PagesTest, CompileStateColoursShowOnlyOnTheRunPageWhileDisconnected) {
    label()->SetSource("#7+"); // does not compile
    // Ticking it on the edit page changes no frame.
    setCompileState(true);
    EXPECT_EQ(numeric()->ShownFrameColor(), numeric()->GetFrameColor());

    SelectPage(0);
    EXPECT_EQ(numeric()->ShownFrameColor(), kCompileValidColor);
    EXPECT_EQ(label()->ShownFrameColor(), kCompileInvalidColor);
    // As drawn: the frame's outer pixel.
    EXPECT_EQ(numeric()->grab().toImage().pixelColor(1, 1), ToQColor(kCompileValidColor));

    SelectPage(1);
    EXPECT_EQ(numeric()->ShownFrameColor(), numeric()->GetFrameColor());
    EXPECT_EQ(label()->ShownFrameColor(), label()->GetFrameColor());

    // Connected: entering the run page shows no colours.
    SelectPage(2);
    connectWithoutPorts();
    SelectPage(0);
    EXPECT_EQ(numeric()->ShownFrameColor(), numeric()->GetFrameColor());
    form->ButtonDisconnectClick();

    // Unticked on the run page: the colours go at once.
    SelectPage(1);
    SelectPage(0);
    EXPECT_EQ(numeric()->ShownFrameColor(), kCompileValidColor);
    setCompileState(false);
    EXPECT_EQ(numeric()->ShownFrameColor(), numeric()->GetFrameColor());
}

TEST_F(PagesTest, ConnectingOnTheRunPageHidesTheCompileState) {
    setCompileState(true);
    SelectPage(0);
    ASSERT_EQ(numeric()->ShownFrameColor(), kCompileValidColor);
    connectWithoutPorts();
    EXPECT_EQ(numeric()->ShownFrameColor(), numeric()->GetFrameColor());
}

TEST_F(PagesTest, InterfacePageRefreshesTheSerialPortListEveryTime) {
    int asked = 0;
    form->InterfaceSheet->ListSerialPorts = [&asked] {
        ++asked;
        return QStringList{QStringLiteral("/dev/ttyS%1").arg(asked)};
    };
    SelectPage(4);
    SelectPage(4);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(form->InterfaceSheet->AvailablePorts(), QStringList{"/dev/ttyS2"});
}

} // namespace
} // namespace gaugix::testing
