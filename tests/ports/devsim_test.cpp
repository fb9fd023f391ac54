// The device simulator against real ports: what it sends lands in the channels, and
// what Gaugix sends it prints.
#include "com_port.h"
#include "port_test_support.h"
#include "ports/port_list.h"
#include "udp_port.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace gaugix::test {
namespace {

const QString kDevsim = QStringLiteral(GAUGIX_DEVSIM_PATH);

class DevsimTest : public testing::Test {
protected:
    void SetUp() override { DiesWithTest(devsim); }
    void TearDown() override {
        if (devsim.state() != QProcess::NotRunning) {
            devsim.kill();
            devsim.waitForFinished(5000);
        }
    }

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
    ASSERT_TRUE(ports.ConnectAll());
    ports.StartAll();

    devsim.start(kDevsim, {QStringLiteral("--udp"),
                           QStringLiteral("%1:127.0.0.1:%2").arg(devicePort).arg(gaugixPort),
                           QStringLiteral("--send"), QStringLiteral("#5F12,3;"),
                           QStringLiteral("--duration"), QStringLiteral("30")});
    ASSERT_TRUE(devsim.waitForStarted(5000));
    ASSERT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 5) == 12.3; }));

    // It has sent, so it listens: what Gaugix sends now comes out on its stdout.
    udp->Send("#13F1;");
    QByteArray printed;
    EXPECT_TRUE(WaitUntil([&] {
        printed += devsim.readAllStandardOutput();
        return printed.contains("#13F1;\n");
    })) << printed.toStdString();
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
    EXPECT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 5) == 12.3; }));
}

} // namespace
} // namespace gaugix::test
