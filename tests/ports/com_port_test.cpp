#include "port_test_support.h"
#include "ports/port_list.h"
#include "serial/com_port.h"
#include "serial/serial_error_policy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSerialPort>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace gaugix::test {
namespace {

class ComPortTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.Start()) << "socat could not make a pty pair";
        baselineThreads = ThreadCount();
        port = new TComPort(ports, PortEnvironment{&terminal, &echo});
        port->SetPortName(pty.GaugixSide.toStdString());
        QObject::connect(port, &TComPort::ErrorMessage,
                         [this](const QString& text) { messages << text; });
    }

    void connectAndStart() {
        ASSERT_TRUE(ports.ConnectAll());
        ports.StartAll();
    }

    TTerminal terminal;
    RecordingEcho echo;
    PortList ports;
    PtyPair pty;
    TComPort* port = nullptr; // owned by ports
    int baselineThreads = 0;
    QStringList messages;
};

TEST_F(ComPortTest, BytesOnTheLineAreFramedDecodedAndEchoedOnTheTerminalPort) {
    RecordingSink sink;
    ElementInput label;
    label.InputKind = kInputTextChannel;
    label.SourceValid = true;
    label.Sink = &sink;
    terminal.AddListener(7, &label);
    ports.SetTerminalPort(1);
    connectAndStart();

    // A command split over two writes, control characters, noise between commands.
    ASSERT_TRUE(pty.Write("abc#5F1"));
    ASSERT_TRUE(WaitUntil([&] { return echo.Chars().size() == 7; }));
    ASSERT_TRUE(pty.Write(std::string_view("2,3;x\r\n#7SEi\0ns;", 16)));
    ASSERT_TRUE(WaitUntil([&] { return echo.Commands().size() == 2; }));

    EXPECT_DOUBLE_EQ(ChannelValue(terminal, 5), 12.3);
    EXPECT_EQ(ChannelText(terminal, 7), "Ei ns");
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{"Ei ns"});
    EXPECT_EQ(echo.Chars(), "abc#5F12,3;x  #7SEi ns;");
    using Listed = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(echo.Commands(), (Listed{{"'#5F12,3;'", false}, {"'#7SEi ns;'", true}}));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ComPortTest, APortThatIsNotTheTerminalPortDecodesWithoutEcho) {
    connectAndStart();
    ASSERT_TRUE(pty.Write("#5F1;#5F2;"));
    ASSERT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 5) == 2.0; }));
    EXPECT_TRUE(echo.Chars().empty());
    EXPECT_TRUE(echo.Commands().empty());
}

TEST_F(ComPortTest, BytesThatArriveBeforeReceivingStartsAreNotLost) {
    ASSERT_TRUE(ports.ConnectAll());
    ASSERT_TRUE(pty.Write("#5F4;"));
    ports.StartAll();
    EXPECT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 5) == 4.0; }));
}

TEST_F(ComPortTest, SentCommandsArriveOnTheLineByteForByte) {
    connectAndStart();
    port->Send("#13F1;");
    port->Send("#25STest;");
    port->Send("#5S\xe4;"); // bytes above 127 pass unchanged
    const std::string expected = "#13F1;#25STest;#5S\xe4;";
    EXPECT_TRUE(WaitUntil([&] { return pty.Received().size() >= expected.size(); }));
    EXPECT_EQ(pty.Received(), expected);
}

// A pty keeps only speed and stop bits (it forces 8 data bits without parity), so
// those two show whether the settings reach the line.
TEST_F(ComPortTest, TheLineRunsWithTheChosenSettings) {
    port->SetBaudRate(9600);
    port->SetStopBits(2);
    connectAndStart();

    // The settings belong to the tty, so another descriptor of it shows them.
    const int fd = ::open(pty.GaugixSide.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios tio{};
    ASSERT_EQ(::tcgetattr(fd, &tio), 0);
    ::close(fd);
    EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B9600));
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    EXPECT_FALSE(tio.c_cflag & CRTSCTS);
    EXPECT_FALSE(tio.c_iflag & (IXON | IXOFF));
}

// Settings the line cannot take fail the connect instead of running with others.
TEST_F(ComPortTest, SettingsTheLineCannotTakeFailTheConnect) {
    const std::vector<std::function<void(TComPort&)>> badSettings = {
        [](TComPort& p) { p.SetParity('X'); }, [](TComPort& p) { p.SetDataBits(9); },
        [](TComPort& p) { p.SetStopBits(3); }, [](TComPort& p) { p.SetBaudRate(0); },
        [](TComPort& p) { p.SetDataBits(7); }, // a pty keeps 8 data bits
    };
    for (std::size_t i = 0; i < badSettings.size(); ++i) {
        TComPort candidate(ports, PortEnvironment{&terminal, &echo});
        candidate.SetPortName(pty.GaugixSide.toStdString());
        badSettings[i](candidate);
        candidate.Connect();
        EXPECT_FALSE(candidate.Connected) << "setting " << i;
        EXPECT_TRUE(ThreadsBackTo(baselineThreads)) << "setting " << i;
    }
}

TEST_F(ComPortTest, ConnectingToAMissingDeviceFailsAndLeavesNoThread) {
    for (const std::string name : {"/dev/gaugix-no-such-device", "COM5"}) {
        port->SetPortName(name);
        EXPECT_FALSE(ports.ConnectAll()) << name;
        EXPECT_FALSE(port->Connected) << name;
        EXPECT_EQ(ports.FailureReason(), name + ": Gerät nicht gefunden");
        EXPECT_TRUE(ThreadsBackTo(baselineThreads)) << name;
    }
}

// A failed connect says why, naming the port; the next connect that works takes the
// reason back.
TEST_F(ComPortTest, AFailedConnectSaysWhy) {
    const std::string name = pty.GaugixSide.toStdString();
    QSerialPort otherProgram(pty.GaugixSide);
    TComPort otherPort(ports, PortEnvironment{&terminal, &echo});
    otherPort.SetPortName(name);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string failure;
    } cases[] = {
        {"the line open elsewhere", [&] { ASSERT_TRUE(otherProgram.open(QIODevice::ReadWrite)); },
         name + ": Schnittstelle belegt"},
        {"the line open by another port",
         [&] {
             otherProgram.close();
             otherPort.Connect();
             ASSERT_TRUE(otherPort.Connected);
         },
         name + ": Schnittstelle belegt"},
        {"settings the line cannot take",
         [&] {
             otherPort.Disconnect();
             port->SetDataBits(7);
         },
         name + ": Einstellungen werden nicht unterstützt"},
        {"a link that leads nowhere",
         [&] {
             port->SetDataBits(8);
             port->SetPortName(QDir::tempPath().toStdString() + "/gaugix-dangling-link");
         },
         QDir::tempPath().toStdString() + "/gaugix-dangling-link: Gerät nicht gefunden"},
    };
    QFile::link(QStringLiteral("/dev/gaugix-no-such-device"),
                QDir::tempPath() + QStringLiteral("/gaugix-dangling-link"));
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        port->Connect();
        EXPECT_FALSE(port->Connected);
        EXPECT_EQ(port->Failure, c.failure);
    }
    QFile::remove(QDir::tempPath() + QStringLiteral("/gaugix-dangling-link"));
    port->SetPortName(name);
    port->Connect();
    EXPECT_TRUE(port->Connected);
    EXPECT_EQ(port->Failure, "");
}

TEST_F(ComPortTest, AVanishedDeviceMakesThePortLostWithoutAMessage) {
    connectAndStart();
    ASSERT_TRUE(pty.Write("#5F1;"));
    ASSERT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 5) == 1.0; }));

    pty.Stop(); // the far side of the line goes away
    ASSERT_TRUE(WaitUntil([&] { return ports.AnyLost(); }));
    port->Send("#1F1;"); // a send after the loss must not crash either

    ports.DisconnectAll();
    EXPECT_FALSE(port->Connected);
    EXPECT_FALSE(port->IsLost());
    EXPECT_EQ(ports.FailureReason(), port->PortName() + ": Verbindung zum Gerät verloren");
    EXPECT_TRUE(ThreadsBackTo(baselineThreads));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
}

constexpr const char* kDeviceForUserVariable = "GAUGIX_DEVICE_FOR_USER";

// Runs only as the child of the test below, as an ordinary user: connects a port to
// the device named in the variable and prints why that failed.
TEST(ComPortAsUserTest, ConnectHelper) {
    const QByteArray device = qgetenv(kDeviceForUserVariable);
    if (device.isEmpty())
        GTEST_SKIP() << "started by ComPortAsUserTest.AUserWithoutRightsIsToldWhy";
    TTerminal terminal;
    PortList ports;
    auto* port = new TComPort(ports, PortEnvironment{&terminal, nullptr});
    port->SetPortName(device.toStdString());
    EXPECT_FALSE(ports.ConnectAll());
    std::printf("failure=%s\n", ports.FailureReason().c_str());
    std::fflush(stdout);
}

// Root may open any device, so an ordinary user (nobody, 65534) tries in a child.
TEST(ComPortAsUserTest, AUserWithoutRightsIsToldWhy) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can start the test as another user";
    PtyPair pty;
    ASSERT_TRUE(pty.Start());
    ASSERT_EQ(::chmod(pty.GaugixSide.toLocal8Bit().constData(), 0600), 0); // root's alone
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kDeviceForUserVariable), pty.GaugixSide);
    environment.remove(QStringLiteral("GTEST_OUTPUT")); // a report the user may not write
    // The child only tells the failure text. Its one connect posts into a port thread
    // that has not yet reached its event loop, a hand-over under Qt's own mutex that
    // ThreadSanitizer cannot see in the uninstrumented Qt library; the connect path's
    // threads are checked in this process by the other port tests.
    environment.insert(QStringLiteral("TSAN_OPTIONS"),
                       environment.value(QStringLiteral("TSAN_OPTIONS")) +
                           QStringLiteral(" report_bugs=0"));
    child.setProcessEnvironment(environment);
    const pid_t parent = ::getpid();
    // Between fork and exec: async-signal-safe calls only.
    child.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent || ::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 ||
            ::setuid(65534) != 0)
            ::_exit(127);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ComPortAsUserTest.ConnectHelper")});
    if (!child.waitForStarted(5000))
        GTEST_SKIP() << "user 65534 cannot run the test program from here";
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(
        QStringLiteral("failure=%1: Zugriff verweigert (den Benutzer in die Gruppe dialout "
                       "aufnehmen und neu anmelden)\n")
            .arg(pty.GaugixSide)))
        << output.toStdString();
}

TEST_F(ComPortTest, DisconnectWhileACommandIsHalfReadDropsIt) {
    ports.SetTerminalPort(1);
    connectAndStart();
    ASSERT_TRUE(pty.Write("#5F9"));
    ASSERT_TRUE(WaitUntil([&] { return echo.Chars().size() == 4; }));
    ports.DisconnectAll();
    connectAndStart();
    ASSERT_TRUE(pty.Write(";#6F1;"));
    ASSERT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 6) == 1.0; }));
    EXPECT_EQ(ChannelValue(terminal, 5), 0.0);
    ASSERT_EQ(echo.Commands().size(), 1u);
    EXPECT_EQ(echo.Commands()[0].first, "'#6F1;'");
}

TEST(SerialErrorPolicy, LostDevicesAreSilentOtherErrorsAreReportedOncePerBurst) {
    EXPECT_EQ(ClassifySerialError(QSerialPort::ReadError), SerialErrorAction::DeviceLost);
    EXPECT_EQ(ClassifySerialError(QSerialPort::ResourceError), SerialErrorAction::DeviceLost);
    EXPECT_EQ(ClassifySerialError(QSerialPort::DeviceNotFoundError), SerialErrorAction::DeviceLost);
    EXPECT_EQ(ClassifySerialError(QSerialPort::TimeoutError), SerialErrorAction::Ignore);
    EXPECT_EQ(ClassifySerialError(QSerialPort::WriteError), SerialErrorAction::Ignore);
    EXPECT_EQ(ClassifySerialError(QSerialPort::UnknownError), SerialErrorAction::Report);

    ErrorBurst burst;
    EXPECT_TRUE(burst.StartsNewBurst(13));
    EXPECT_FALSE(burst.StartsNewBurst(13));
    EXPECT_FALSE(burst.StartsNewBurst(13));
    EXPECT_TRUE(burst.StartsNewBurst(12)); // another error is news
    EXPECT_TRUE(burst.StartsNewBurst(13));
    burst.DataArrived(); // the line worked in between
    EXPECT_TRUE(burst.StartsNewBurst(13));
}

} // namespace
} // namespace gaugix::test
