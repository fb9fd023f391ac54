// The connected loop wakes the GUI thread only for work: its 10 ms timer rests while
// nothing arrives and starts when a receive thread brings characters for the
// terminal or loses its device, so an idle connection costs no loop passes.
#include "main_window_fixture.h"
#include "port_test_support.h"

#include "serial/com_port.h"
#include "ui/pages/console_sheet.h"
#include "ui/pages/terminal_sheet.h"
#include "ui/pages/tool_pages.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUdpSocket>

namespace gaugix::testing {
namespace {

class IdleLoopTest : public MainWindowFixture {
protected:
    void TearDown() override {
        form->ButtonDisconnectClick();
        MainWindowFixture::TearDown();
    }
    bool LoopRests() {
        return WaitUntil([this] { return !form->Connection->LoopTimerActive(); });
    }
};

TEST_F(IdleLoopTest, TheLoopRunsWhileTerminalDataComesAndRestsWhenItStops) {
    QUdpSocket device;
    ASSERT_TRUE(device.bind(QHostAddress::LocalHost, 0));
    TUDPPort* port = UseUdpPortTo(device.localPort());
    SelectPage(3);
    form->Tools->CheckBox1->setChecked(true); // the terminal shows the first port
    QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
    ASSERT_TRUE(Terminal().Connected.load());
    ASSERT_TRUE(LoopRests()) << "nothing arrives, so no pass is due";

    const quint16 gaugixPort = static_cast<quint16>(std::stoi(port->LocalPort()));
    const struct {
        const char* datagram;
        const char* rawPane;
        int commandRows;
    } arrivals[] = {
        // A backslash marks the end of each datagram.
        {"#5F1;", "#5F1;\\", 1},
        {"#5F2;#6F3;", "#5F1;\\#5F2;#6F3;\\", 3},
    };
    for (const auto& arrival : arrivals) {
        SCOPED_TRACE(arrival.datagram);
        device.writeDatagram(arrival.datagram, QHostAddress::LocalHost, gaugixPort);
        ASSERT_TRUE(WaitUntil([&] {
            return form->TerminalSheet->Memo1->toPlainText() == arrival.rawPane &&
                   form->TerminalSheet->CommandList->rowCount() == arrival.commandRows;
        }));
        EXPECT_TRUE(LoopRests());
    }
    form->ButtonDisconnectClick();
    EXPECT_FALSE(form->Connection->LoopTimerActive());
}

TEST_F(IdleLoopTest, ConsoleLinesShowWhileTheConsolePageIsOpen) {
    QUdpSocket device;
    ASSERT_TRUE(device.bind(QHostAddress::LocalHost, 0));
    TUDPPort* port = UseUdpPortTo(device.localPort());
    SelectPage(2);
    form->Tools->CheckBox2->setChecked(true); // the console shows channel 0
    QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
    ASSERT_TRUE(Terminal().Connected.load());
    ASSERT_TRUE(LoopRests());
    const quint16 gaugixPort = static_cast<quint16>(std::stoi(port->LocalPort()));
    device.writeDatagram("#0SHallo\\n;#0SWelt;", QHostAddress::LocalHost, gaugixPort);
    ASSERT_TRUE(
        WaitUntil([this] { return form->ConsoleSheet->Memo1->toPlainText() == "Hallo\nWelt"; }));
    EXPECT_TRUE(LoopRests());
}

TEST_F(IdleLoopTest, ALostDeviceEndsTheConnectionWhileTheLoopRests) {
    test::PtyPair pty;
    ASSERT_TRUE(pty.Start());
    context->Ports.RemoveAll();
    auto* serial = new TComPort(context->Ports, context->PortEnv); // the list owns it
    serial->SetPortName(pty.GaugixSide.toStdString());
    SelectPage(0);
    QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
    ASSERT_TRUE(Terminal().Connected.load());
    ASSERT_TRUE(LoopRests());
    pty.Stop();
    ASSERT_TRUE(WaitUntil([this] { return !Terminal().Connected.load(); }));
    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
}

} // namespace
} // namespace gaugix::testing
