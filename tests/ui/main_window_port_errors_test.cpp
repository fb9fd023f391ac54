// A serial port's read error reaches the user as the "LastError:" message box on the
// GUI thread, for the start-up port as for ports added or opened later; a burst that
// arrives while the box is up adds no second box. Why the ports are not connected
// shows, without a box, in the status tooltip and on the console page.
#include "main_window_fixture.h"
#include "port_test_support.h"

#include "serial/com_port.h"
#include "ui/pages/console_sheet.h"
#include "ui/pages/tool_pages.h"

#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QThread>

#include <thread>

namespace gaugix::testing {
namespace {

// Replaces the message box by a recorder that notes each text and the thread it came on, and can
// run a callback as if the box were still open.
class PortErrorsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Installed after the base has set up, because the hook belongs to the form's file
        // handling.
        form->FileHandling->Hooks().Message = [this](QWidget*, const QString& text) {
            messages.push_back(text);
            // The application object lives in the GUI thread, so comparing with its thread tells
            // whether the box would open there.
            onGuiThread.push_back(QThread::currentThread() == qApp->thread());
            if (whileShown)
                whileShown();
        };
    }
    std::vector<bool> onGuiThread;
    // Runs inside the hook, before it returns, so whatever it emits arrives while the box counts
    // as open. Empty by default, hence the test before the call.
    std::function<void()> whileShown;
};

TEST_F(PortErrorsTest, ReadErrorOfEverySerialPortShowsTheMessageBoxOnTheGuiThread) {
    auto* startUpPort = dynamic_cast<TComPort*>(context->Ports.Ports().front());
    ASSERT_NE(startUpPort, nullptr);
    // Made after the window is up, so its signal has to be connected when the port joins the list,
    // not just once at start.
    auto* addedPort = new TComPort(context->Ports, context->PortEnv); // the list owns it
    for (TComPort* port : {startUpPort, addedPort}) {
        // Cleared for each port so that the wait sees a new message; onGuiThread keeps growing and
        // holds one entry per port at the end.
        messages.clear();
        // Reported from another thread, as the port's reading thread does.
        std::thread reader([port] { emit port->ErrorMessage(QStringLiteral("LastError:9")); });
        // Joined before the assertion below can leave the test, since destroying a thread that is
        // still joinable ends the program. The message itself may arrive later, hence the wait.
        reader.join();
        ASSERT_TRUE(WaitUntil([this] { return !messages.empty(); }));
        EXPECT_EQ(messages, QStringList{"LastError:9"});
    }
    EXPECT_EQ(onGuiThread, (std::vector<bool>{true, true}));
}

TEST_F(PortErrorsTest, ABurstWhileTheBoxIsUpAddsNoSecondBox) {
    auto* port = dynamic_cast<TComPort*>(context->Ports.Ports().front());
    ASSERT_NE(port, nullptr);
    // Emits from within the open box. If this second error were shown too, the hook would run
    // again and emit again without end.
    whileShown = [port] { emit port->ErrorMessage(QStringLiteral("LastError:10")); };
    // Emitted on the GUI thread, so the box has come and gone when the call returns and no wait is
    // needed.
    emit port->ErrorMessage(QStringLiteral("LastError:9"));
    EXPECT_EQ(messages, QStringList{"LastError:9"});
    whileShown = nullptr;
    // Error 9 was shown and 10 dropped; 11 must show again, which proves that the suppression ends
    // with the box.
    emit port->ErrorMessage(QStringLiteral("LastError:11"));
    EXPECT_EQ(messages, (QStringList{"LastError:9", "LastError:11"}));
}

// Connects a serial port to a pseudo-terminal that stands in for the device, so a missing, busy or
// lost line can be produced at will.
class ConnectReasonTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        SelectPage(0);
        // Started before its name is handed to the port below.
        ASSERT_TRUE(pty.Start());
        context->Ports.RemoveAll();
        serial = new TComPort(context->Ports, context->PortEnv); // the list owns it
        serial->SetPortName(pty.GaugixSide.toStdString());
    }
    void TearDown() override {
        // Disconnects while the form still exists; the pseudo-terminal is a member and outlives
        // this call.
        form->ButtonDisconnectClick();
        MainWindowFixture::TearDown();
    }
    void clickConnect() { QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton); }
    // The status box, and the console page's line once that page shows.
    void expectReason(const QString& reason) {
        EXPECT_EQ(form->StatusLabel->toolTip(), reason);
        EXPECT_EQ(form->ConnectStatus3->toolTip(), reason);
        SelectPage(2);
        EXPECT_EQ(form->ConsoleSheet->ReasonLine->text(), reason);
        EXPECT_EQ(form->ConsoleSheet->ReasonLine->isVisible(), !reason.isEmpty());
        SelectPage(0);
    }

    test::PtyPair pty;
    TComPort* serial = nullptr;
};

TEST_F(ConnectReasonTest, TheStatusSaysWhyItIsNotConnected) {
    const QString name = pty.GaugixSide;
    QSerialPort otherProgram(name);
    // Holds its port for the whole test, so the third case finds it taken.
    QUdpSocket occupant;
    ASSERT_TRUE(occupant.bind(QHostAddress::LocalHost, 0));
    const QString taken = QString::number(occupant.localPort());
    // Set by the third case and used by the fourth; the lambdas capture by reference and see the
    // new value.
    TUDPPort* udp = nullptr;
    // The cases build on each other and must run in this order: the second restores the device
    // name, the third frees the line and adds the UDP port, the fourth moves that port to a free
    // number.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString reason;
    } cases[] = {
        {"no such device", [&] { serial->SetPortName("COM5"); }, "COM5: Gerät nicht gefunden"},
        {"the line busy",
         [&] {
             serial->SetPortName(name.toStdString());
             ASSERT_TRUE(otherProgram.open(QIODevice::ReadWrite));
         },
         name + ": Schnittstelle belegt"},
        {"the UDP port taken",
         [&] {
             otherProgram.close();
             udp = new TUDPPort(context->Ports, context->PortEnv);
             udp->SetLocalIp("127.0.0.1");
             udp->SetLocalPort(taken.toStdString());
             udp->SetClientIp("127.0.0.1");
             udp->SetClientPort(taken.toStdString());
         },
         "UDP 127.0.0.1:" + taken + ": Port belegt"},
        {"connected", [&] { udp->SetLocalPort(std::to_string(FreeUdpPort())); }, ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        clickConnect();
        // In the third case the serial line is free again, yet one port that fails leaves the
        // whole program disconnected.
        EXPECT_EQ(form->StatusLabel->text(), c.reason.isEmpty() ? "Verbunden" : "Getrennt");
        expectReason(c.reason);
    }
    EXPECT_TRUE(messages.isEmpty()) << "no message box: " << messages.join(' ').toStdString();
}

TEST_F(ConnectReasonTest, ALostDeviceIsNamedAndTrennenLeavesNoReason) {
    clickConnect();
    ASSERT_TRUE(Terminal().Connected.load());
    pty.Stop();
    // The loss is noticed some time after Stop, so the state is waited for.
    ASSERT_TRUE(WaitUntil([this] { return !Terminal().Connected.load(); }));
    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
    expectReason(pty.GaugixSide + ": Verbindung zum Gerät verloren");

    ASSERT_TRUE(pty.Start());
    // The name is read again after the restart, as a new pseudo-terminal may have another one.
    serial->SetPortName(pty.GaugixSide.toStdString());
    clickConnect();
    ASSERT_TRUE(Terminal().Connected.load());
    QTest::mouseClick(form->Tools->ButtonDisconnect, Qt::LeftButton);
    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
    // The caption is the same as after the loss; the empty reason is what tells a wanted
    // disconnect from a failed one.
    expectReason("");
}

} // namespace
} // namespace gaugix::testing
