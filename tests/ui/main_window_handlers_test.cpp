// The run, terminal and console pages' handlers: the manual receive and send
// entries with their indicator, "Werte löschen", the two "aktiv" boxes with their
// status frames and "Anzeige Löschen", closing, and the About window. Also the
// indicator itself.
#include "main_window_fixture.h"

#include "elements/colors.h"
#include "elements/send_anim.h"
#include "instruments/displays/numeric_display.h"
#include "ports/port.h"
#include "protocol/view_state.h"
#include "udp/udp_port.h"
#include "ui/pages/console_sheet.h"
#include "ui/pages/terminal_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/widgets/about_dialog.h"
#include "ui/widgets/icon_button.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace gaugix::testing {
namespace {

// The indicator bars currently on a strip.
std::vector<ShapeWidget*> bars(QWidget* strip) {
    std::vector<ShapeWidget*> result;
    // Only direct children count, and Qt keeps them in the order they were added, so back() of the
    // result is the newest bar. The strip owns the bars; the pointers hold only until an animation
    // ends and removes its bar.
    for (QWidget* child : strip->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* bar = dynamic_cast<ShapeWidget*>(child))
            result.push_back(bar);
    return result;
}

TEST(SendAnimTest, BarSlidesSixStepsOfThirteenPixelsAndGoes) {
    QWidget host;
    host.resize(125, 4);
    host.show();
    const struct {
        AnimKind Kind;
        QColor Color;
    } kinds[] = {{AnimSent, QColor(0, 128, 0)},
                 {AnimNotConnected, QColor(255, 255, 0)},
                 {AnimFailed, QColor(255, 0, 0)}};
    for (const auto& k : kinds) {
        // QPointer turns null when its object is deleted, which lets the test watch both the
        // animation and its bar disappear.
        QPointer<TAnim> anim = TAnim::Start(&host, k.Kind, 6, host.width());
        QPointer<ShapeWidget> bar = anim->Bar();
        EXPECT_EQ(bar->geometry(), QRect(45, 0, 40, 6));
        // A point halfway along the 40 pixel wide bar, away from its edges.
        EXPECT_EQ(bar->grab().toImage().pixelColor(20, 2), k.Color);
        // The first tick moves the bar from 45 to 58, the second to 71. The loop stops one tick
        // short of kSteps, because the last one removes the bar instead of moving it.
        for (int step = 1; step < TAnim::kSteps; ++step) {
            anim->Tick();
            EXPECT_EQ(bar->x(), 45 + 13 * step);
        }
        anim->Tick();
        EXPECT_TRUE(bar.isNull());
        // The bar is gone at once, but the animation object is only marked for later deletion. No
        // event loop runs here, so the deferred delete has to be sent by hand.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(anim.isNull());
    }
}

TEST(SendAnimTest, RunsOutOnItsOwnTimer) {
    QWidget host;
    host.resize(125, 4);
    QPointer<TAnim> first = TAnim::Start(&host, AnimSent, 6, 125);
    // Started while the first is still running: it gets a bar of its own and does not replace the
    // other.
    QPointer<TAnim> second = TAnim::Start(&host, AnimSent, 6, 125);
    EXPECT_EQ(bars(&host).size(), 2u);
    // Nobody calls Tick here; WaitUntil processes the events, so the timers run and the deferred
    // deletes are carried out.
    EXPECT_TRUE(WaitUntil([&] { return first.isNull() && second.isNull(); }));
    EXPECT_TRUE(bars(&host).empty());
}

// Adds to the main window a numeric display with a known formula, so that a command typed into the
// receive entry has a result that can be read on screen.
class HandlersTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        numeric = dynamic_cast<TGXNumericDisp*>(Sample(kNumericDisplay));
        ASSERT_NE(numeric, nullptr);
        // Shows channel 5 plus one: after "#5F12,3;" the label reads "13,3". The comma is the
        // decimal separator the fixture sets.
        numeric->SetSource("#5+1");
        SelectPage(0);
    }
    // Ends with the Return key, as a user would, so the entry's own handler runs and not a direct
    // call to the decoder.
    void enterReceived(const QString& text) {
        form->Tools->EditSimulateRecv->setText(text);
        QTest::keyClick(form->Tools->EditSimulateRecv, Qt::Key_Return);
    }

    // Borrowed from the dashboard's elements; the test must not delete it.
    TGXNumericDisp* numeric = nullptr;
};

TEST_F(HandlersTest, ReceiveEntryDecodesShowsAtOnceAndFlashesGreenOrRed) {
    const struct {
        const char* Text;
        QColor Color;
    } cases[] = {{"#5F12,3;", QColor(0, 128, 0)},
                 {"Unsinn", QColor(255, 0, 0)},
                 {"#98F1;", QColor(255, 0, 0)}}; // nobody listens on channel 98
    for (const auto& c : cases) {
        enterReceived(QString::fromUtf8(c.Text));
        // Bars of earlier cases may still be sliding, so the strip can hold several; the last one
        // belongs to this entry.
        const auto shown = bars(form->Tools->PanelRecvSimu);
        ASSERT_FALSE(shown.empty()) << c.Text;
        EXPECT_EQ(ToQColor(shown.back()->BrushColor()), c.Color) << c.Text;
    }
    // The value of the first command is on screen without waiting for a tick.
    EXPECT_FALSE(numeric->NeedsRedraw.load());
    // 12,3 from the command plus the 1 of the formula; the two rejected entries after it have left
    // the value alone.
    EXPECT_EQ(numeric->ValueLabel()->text(), "13,3");
}

TEST_F(HandlersTest, ReceiveEntryTakesAtMost255Characters) {
    // Three characters of head, 251 digits and the semicolon make exactly 255, the longest command
    // that still fits.
    const QString command = "#5F" + QString(251, '1') + ";";
    ASSERT_EQ(command.size(), 255);
    // What lies beyond 255 characters is not part of the command.
    enterReceived(command + "X");
    // Colours are stored with red in the lowest byte: 0x008000 is green, 0x0000FF red and 0x00FFFF
    // yellow.
    EXPECT_EQ(bars(form->Tools->PanelRecvSimu).back()->BrushColor(), 0x008000u);
    // Cut to 255, this one loses its ";".
    enterReceived("#5F" + QString(252, '1') + ";");
    EXPECT_EQ(bars(form->Tools->PanelRecvSimu).back()->BrushColor(), 0x0000FFu);
}

TEST_F(HandlersTest, SendEntryWhileDisconnectedFlashesYellowAndSendsNothing) {
    QUdpSocket peer;
    // Port 0 lets the system choose a free port, which is then given to the program's port as its
    // peer.
    ASSERT_TRUE(peer.bind(QHostAddress::LocalHost, 0));
    UseUdpPortTo(peer.localPort());
    QTest::keyClick(form->Tools->EditSimulateSend, Qt::Key_Return);
    const auto shown = bars(form->Tools->PanelSendSimu);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back()->BrushColor(), 0x00FFFFu);
    // Gives a datagram sent by mistake time to arrive; checking at once would prove little.
    QTest::qWait(50);
    EXPECT_FALSE(peer.hasPendingDatagrams());
}

TEST_F(HandlersTest, SendEntryWhileConnectedSendsTheTextAndFlashesGreen) {
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress::LocalHost, 0));
    UseUdpPortTo(peer.localPort());
    QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
    ASSERT_TRUE(Terminal().Connected.load());
    // Uses the button, where the disconnected case uses the Return key, so both ways of sending
    // are covered.
    QTest::mouseClick(form->Tools->BitBtnSendSimu, Qt::LeftButton);
    EXPECT_EQ(bars(form->Tools->PanelSendSimu).back()->BrushColor(), 0x008000u);
    ASSERT_TRUE(WaitUntil([&] { return peer.hasPendingDatagrams(); }));
    // The buffer takes its size from the waiting datagram, as readDatagram drops whatever does not
    // fit.
    QByteArray datagram(static_cast<int>(peer.pendingDatagramSize()), '\0');
    peer.readDatagram(datagram.data(), datagram.size());
    // The text the send entry holds after start-up; the test types nothing into it.
    EXPECT_EQ(datagram, "#25STest;");
}

TEST_F(HandlersTest, ClosingTheWindowDisconnectsWithoutAsking) {
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress::LocalHost, 0));
    TUDPPort* port = UseUdpPortTo(peer.localPort());
    QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
    ASSERT_TRUE(port->Connected);
    // Closing only hides the form, which the fixture owns, so its label and the port can still be
    // read below.
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(Terminal().Connected.load());
    EXPECT_FALSE(port->Connected);
    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(HandlersTest, ValueResetShowsTheStartValueAgain) {
    enterReceived("#5F12,3;");
    ASSERT_EQ(numeric->ValueLabel()->text(), "13,3");
    QTest::mouseClick(form->Tools->ButtonValReset, Qt::LeftButton);
    EXPECT_EQ(numeric->ValueLabel()->text(), "0");
    // Channels keep their values: the next calculation still sees 12,3.
    enterReceived("#6F0;");
    EXPECT_DOUBLE_EQ(Terminal().ChannelTable[5].Value, 12.3);
}

TEST_F(HandlersTest, TerminalActiveBoxFeedsTheTerminalFromTheFirstPort) {
    SelectPage(3);
    // The port enters the list on construction, behind the existing one, and the list owns it. It
    // has to exist before the box is ticked, so that there is a choice and the first port can be
    // seen to win.
    auto* second = new TUDPPort(context->Ports, context->PortEnv);
    TGXPort* first = context->Ports.Ports().front();
    EXPECT_EQ(form->Tools->StatusFrame->PenColor(), kViewInactiveColour);

    form->Tools->CheckBox1->setChecked(true);
    EXPECT_TRUE(context->Term.Active.load());
    EXPECT_TRUE(first->IsTerminalPort.load());
    EXPECT_FALSE(second->IsTerminalPort.load());
    // Ticked but not connected, so the frame shows waiting and not live.
    EXPECT_EQ(form->Tools->StatusFrame->PenColor(), kViewWaitingColour);

    form->Tools->CheckBox1->setChecked(false);
    EXPECT_FALSE(context->Term.Active.load());
    // Unticking must also release the port, not just switch off the terminal.
    EXPECT_FALSE(first->IsTerminalPort.load());
    EXPECT_EQ(form->Tools->StatusFrame->PenColor(), kViewInactiveColour);
}

TEST_F(HandlersTest, ConsoleActiveBoxAndClearing) {
    SelectPage(2);
    form->Tools->CheckBox2->setChecked(true);
    EXPECT_TRUE(context->Cons.Active.load());
    EXPECT_EQ(form->Tools->StatusFrame1->PenColor(), kViewWaitingColour);
    // Connected (no ports): the frame turns green.
    context->Ports.RemoveAll();
    form->ButtonConnectClick();
    EXPECT_EQ(form->Tools->StatusFrame1->PenColor(), kViewLiveColour);
    form->ButtonDisconnectClick();

    SelectPage(0);
    // The doubled backslash puts the two characters "\n" into the command; the console turns them
    // into a line break, so "Welt" starts a new line.
    enterReceived("#0SHallo\\n;");
    enterReceived("#0SWelt;");
    SelectPage(2);
    EXPECT_EQ(form->ConsoleSheet->Memo1->toPlainText(), "Hallo\nWelt");
    QTest::mouseClick(form->Tools->ButtonClear1, Qt::LeftButton);
    EXPECT_EQ(form->ConsoleSheet->Memo1->toPlainText(), "");

    form->Tools->CheckBox2->setChecked(false);
    EXPECT_FALSE(context->Cons.Active.load());
    EXPECT_EQ(form->Tools->StatusFrame1->PenColor(), kViewInactiveColour);
}

TEST_F(HandlersTest, TerminalClearEmptiesBothPanes) {
    SelectPage(3);
    // Fills both sources by hand: the command list through AddCommand, the raw text one character
    // at a time through AddChar.
    context->Term.AddCommand("'#5F1;'", true);
    for (char c : std::string("#5F1;"))
        context->Term.AddChar(c);
    std::vector<std::string> lines;
    // Flush hands over the collected raw lines; the assertion makes sure there are some to show.
    ASSERT_TRUE(context->Term.Flush(lines));
    form->TerminalSheet->ShowRawLines(lines);
    form->TerminalSheet->RefreshCommands();
    // Shows that the command list was filled, so that zero rows after the click really come from
    // clearing.
    ASSERT_EQ(form->TerminalSheet->CommandList->rowCount(), 1);

    QTest::mouseClick(form->Tools->ButtonClear, Qt::LeftButton);
    EXPECT_EQ(form->TerminalSheet->CommandList->rowCount(), 0);
    EXPECT_EQ(form->TerminalSheet->Memo1->toPlainText(), "");
}

TEST_F(HandlersTest, AboutWindow) {
    QTest::mouseClick(form->IconButton5, Qt::LeftButton, {}, QPoint(14, 14));
    ASSERT_NE(form->FormAbout, nullptr);
    TFormAbout& about = *form->FormAbout;
    // Waits for the window to appear before its contents are read.
    ASSERT_TRUE(WaitUntil([&] { return about.isVisible(); }));
    EXPECT_EQ(about.windowTitle(), "Über Gaugix");
    EXPECT_EQ(about.size(), QSize(700, 437));
    EXPECT_EQ(about.Heading->text(), "Gaugix V0.38 (Vorversion)");
    EXPECT_TRUE(about.Heading->font().bold());
    EXPECT_TRUE(about.Text->isReadOnly());
    // section with 0, 0 takes the first line only, so the rest of the text may change freely.
    EXPECT_EQ(about.Text->toPlainText().section('\n', 0, 0), "Version: V0.38");
    EXPECT_EQ(about.Button1->text(), "Schließen");
    QTest::mouseClick(about.Button1, Qt::LeftButton);
    // The object is still read after the click, so the button may hide the window but not delete
    // it at once.
    EXPECT_FALSE(about.isVisible());
}

} // namespace
} // namespace gaugix::testing
