// The device simulator against real ports: what it sends lands in the channels, and
// what Gaugix sends it prints.
#include "port_test_support.h"
#include "ports/port_list.h"
#include "serial/com_port.h"
#include "tcp/tcp_port.h"
#include "udp/udp_port.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gaugix::test {
namespace {

const QString kDevsim = QStringLiteral(GAUGIX_DEVSIM_PATH);

class DevsimTest : public testing::Test {
protected:
    // Done before any test starts the simulator. It covers an aborting test program, where
    // TearDown never runs.
    void SetUp() override { DiesWithTest(devsim); }
    void TearDown() override {
        // Some runs are given far more time or commands than their test needs, so the simulator is
        // often still running here. Waiting after the kill lets the process end before the
        // QProcess is destroyed.
        if (devsim.state() != QProcess::NotRunning) {
            devsim.kill();
            devsim.waitForFinished(5000);
        }
    }

    // Declared before the port list and so destroyed after it: the ports are given this terminal's
    // address.
    TTerminal terminal;
    PortList ports;
    QProcess devsim;
};

TEST_F(DevsimTest, OverUdpItsCommandsLandAndWhatGaugixSendsIsPrinted) {
    const quint16 gaugixPort = FreeUdpPort();
    const quint16 devicePort = FreeUdpPort();
    auto* udp = new TUDPPort(ports, PortEnvironment{&terminal, nullptr});
    udp->SetLocalIp("127.0.0.1");
    udp->SetLocalPort(std::to_string(gaugixPort));
    udp->SetClientIp("127.0.0.1");
    udp->SetClientPort(std::to_string(devicePort));
    // The receiving side is bound before the simulator starts, because a datagram sent to a port
    // nobody has bound is lost.
    ASSERT_TRUE(ports.ConnectAll());
    ports.StartAll();

    // The two ends mirror each other: the simulator's own port comes first, then the peer's
    // address and port, so devicePort here is the client port set above.
    devsim.start(kDevsim, {QStringLiteral("--udp"),
                           QStringLiteral("%1:127.0.0.1:%2").arg(devicePort).arg(gaugixPort),
                           QStringLiteral("--send"), QStringLiteral("#5F12,3;"),
                           QStringLiteral("--duration"), QStringLiteral("30")});
    ASSERT_TRUE(devsim.waitForStarted(5000));
    ASSERT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 5) == 12.3; }));

    // It has sent, so it listens: what Gaugix sends now comes out on its stdout.
    udp->Send("#13F1;");
    // Each read empties the process's buffer, and a line may arrive in pieces, so the output is
    // gathered over all rounds of the wait.
    QByteArray printed;
    EXPECT_TRUE(WaitUntil([&] {
        printed += devsim.readAllStandardOutput();
        return printed.contains("#13F1;\n");
    })) << printed.toStdString();
}

// As a TCP server it tells its port on stderr, talks to the Gaugix that connects,
// and drops what it would send while nobody is connected.
TEST_F(DevsimTest, AsATcpServerItTalksToTheGaugixThatConnects) {
    // Port 0 lets the system choose a free one, which the test then reads from stderr. The command
    // has to repeat with a large count: whatever is sent before Gaugix connects is dropped, so a
    // single early one would never arrive.
    devsim.start(kDevsim,
                 {QStringLiteral("--tcp-server"), QStringLiteral("0"), QStringLiteral("--send"),
                  QStringLiteral("#5F12,3;"), QStringLiteral("--rate"), QStringLiteral("100"),
                  QStringLiteral("--count"), QStringLiteral("100000")});
    ASSERT_TRUE(devsim.waitForStarted(5000));
    QString told;
    // Waiting for the end of the line keeps a half-read number from matching: of port 40123, a
    // first piece might hold only 40.
    ASSERT_TRUE(WaitUntil([&] {
        told += QString::fromLocal8Bit(devsim.readAllStandardError());
        return told.contains('\n');
    }));
    const QRegularExpressionMatch port =
        QRegularExpression(QStringLiteral("listening on TCP port (\\d+)")).match(told);
    ASSERT_TRUE(port.hasMatch()) << told.toStdString();

    auto* tcp = new TTCPPort(ports, PortEnvironment{&terminal, nullptr});
    tcp->SetHost("127.0.0.1");
    tcp->SetPort(port.captured(1).toStdString());
    ASSERT_TRUE(ports.ConnectAll());
    ports.StartAll();
    ASSERT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 5) == 12.3; }));

    tcp->Send("#13F1;");
    QByteArray printed;
    EXPECT_TRUE(WaitUntil([&] {
        printed += devsim.readAllStandardOutput();
        return printed.contains("#13F1;\n");
    })) << printed.toStdString();
    // The value has come in and the command has gone out by now, so this shows that traffic in
    // both directions left the connection standing.
    EXPECT_FALSE(tcp->IsLost());
}

TEST_F(DevsimTest, OverASerialLineItStopsByItselfAfterCount) {
    PtyPair pty;
    ASSERT_TRUE(pty.Start());
    auto* serial = new TComPort(ports, PortEnvironment{&terminal, nullptr});
    serial->SetPortName(pty.GaugixSide.toStdString());
    ASSERT_TRUE(ports.ConnectAll());
    ports.StartAll();

    devsim.start(kDevsim, {QStringLiteral("--serial"), pty.DeviceSide, QStringLiteral("--sine"),
                           QStringLiteral("8:50:4"), QStringLiteral("--send"),
                           QStringLiteral("#5F12,3;"), QStringLiteral("--rate"),
                           QStringLiteral("1000"), QStringLiteral("--count"), QStringLiteral("4")});
    ASSERT_TRUE(devsim.waitForFinished(5000)) << "gaugix-devsim did not stop after --count";
    EXPECT_EQ(devsim.exitCode(), 0) << devsim.readAllStandardError().toStdString();
    // The simulator can be gone before the port has decoded its last bytes, so the value is waited
    // for instead of read once.
    EXPECT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 5) == 12.3; }));
}

// Numbers it cannot honour are refused at the start, with a message naming the
// option and exit code 2: before, a duration beyond a timer's reach or a rate of nan
// ran forever, and a value too long for a command was dropped without a word.
TEST_F(DevsimTest, NumbersOutOfRangeAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto recording = [&dir](const QByteArray& value) {
        // The name carries the value's length, so 12,3 goes to werte4.csv and the 252 digits to
        // werte252.csv. Two values of equal length would overwrite each other. The file is closed
        // on return, before the simulator reads it.
        const QString path = dir.filePath(QStringLiteral("werte%1.csv").arg(value.size()));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("1;0,41;" + value + ";\n");
        return path;
    };
    const QString shortValue = recording("12,3");
    // As a command on channel 5, the digits with #5F in front and a semicolon behind would make
    // 256 characters.
    const QString longValue = recording(QByteArray(252, '7'));
    // One command has 3 + 40000 + 1 = 40004 characters. A batch of two makes 80008, more than the
    // 65507 the message has to name, so it is the batch that goes too far, not the command alone.
    const QString longCommand = QStringLiteral("#5S%1;").arg(QString(40000, QLatin1Char('x')));
    // Each row has one bad setting among otherwise usable ones. A duration of 3000000 seconds is
    // 3000000000 milliseconds, above the 2147483647 a 32-bit signed count can hold; nan fails
    // every ordered comparison, so a plain check against a lower and an upper limit can let it
    // through.
    struct Case {
        QStringList options;
        const char* named; // what the message must name
    } cases[] = {
        {{"--send", "#5F1;", "--duration", "3000000"}, "--duration"},
        {{"--send", "#5F1;", "--duration", "nan"}, "--duration"},
        {{"--send", "#5F1;", "--duration", "1e300"}, "--duration"},
        {{"--send", "#5F1;", "--duration", "-1"}, "--duration"},
        {{"--send", "#5F1;", "--rate", "nan"}, "--rate"},
        {{"--send", "#5F1;", "--rate", "inf"}, "--rate"},
        {{"--send", "#5F1;", "--rate", "1e300"}, "--rate"},
        {{"--send", "#5F1;", "--rate", "0"}, "--rate"},
        {{"--sine", "5:nan"}, "--sine"},
        {{"--sine", "5:1e300"}, "--sine"},
        {{"--sine", "5:100:nan"}, "--sine"},
        {{"--sine", "5:100:0"}, "--sine"},
        {{"--send", "#5F1;", "--batch", "100000"}, "--batch"},
        {{"--send", longCommand, "--batch", "2"}, "65507"},
        {{"--replay", shortValue, "--speed", "nan"}, "--speed"},
        {{"--replay", shortValue, "--speed", "1e300"}, "--speed"},
        {{"--replay", shortValue, "--rate", "nan"}, "--rate"},
        {{"--replay", longValue}, "252 characters"},
    };
    for (const Case& c : cases) {
        // Cut to 60 characters so that the 40000-character command does not flood a failure
        // message.
        const QString options = c.options.join(' ').left(60);
        // A process of its own for each row keeps exit code and output from mixing with those of
        // the row before.
        QProcess run;
        DiesWithTest(run);
        run.start(
            kDevsim,
            QStringList{QStringLiteral("--udp"),
                        QStringLiteral("%1:127.0.0.1:%2").arg(FreeUdpPort()).arg(FreeUdpPort())} +
                c.options);
        ASSERT_TRUE(run.waitForFinished(5000)) << "did not stop: " << options.toStdString();
        const QString message = QString::fromUtf8(run.readAllStandardError());
        EXPECT_EQ(run.exitCode(), 2) << options.toStdString();
        // Exit code 2 alone would also fit a refusal for some other reason; the name in the
        // message ties it to the setting under test.
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.named))) << message.toStdString();
    }
}

// The counterpart to the refusals above: a fraction of a second is accepted, and with no count
// given the duration is what has to end the run, well within the five seconds allowed.
TEST_F(DevsimTest, ADurationInRangeEndsTheRun) {
    devsim.start(kDevsim, {QStringLiteral("--udp"),
                           QStringLiteral("%1:127.0.0.1:%2").arg(FreeUdpPort()).arg(FreeUdpPort()),
                           QStringLiteral("--sine"), QStringLiteral("5"),
                           QStringLiteral("--duration"), QStringLiteral("0.2")});
    ASSERT_TRUE(devsim.waitForFinished(5000)) << "gaugix-devsim did not stop after --duration";
    EXPECT_EQ(devsim.exitCode(), 0) << devsim.readAllStandardError().toStdString();
}

} // namespace
} // namespace gaugix::test
