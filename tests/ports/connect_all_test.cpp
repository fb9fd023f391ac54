#include "port_test_support.h"
#include "ports/port_list.h"
#include "serial/com_port.h"
#include "udp/udp_port.h"

#include <QUdpSocket>

#include <gtest/gtest.h>

namespace gaugix::test {
namespace {

class ConnectAllTest : public testing::Test {
protected:
    TUDPPort* addUdpPort(quint16 local, quint16 peer) {
        auto* udp = new TUDPPort(ports, PortEnvironment{&terminal, nullptr});
        udp->SetLocalIp("127.0.0.1");
        udp->SetLocalPort(std::to_string(local));
        udp->SetClientIp("127.0.0.1");
        udp->SetClientPort(std::to_string(peer));
        return udp;
    }

    TTerminal terminal;
    PortList ports;
};

TEST_F(ConnectAllTest, AGoodPortIsClosedAgainWhenALaterOneFails) {
    const int baselineThreads = ThreadCount();
    const quint16 local = FreeUdpPort();
    TUDPPort* good = addUdpPort(local, FreeUdpPort());
    // Made after the good port, so a list that connects in order has that one open when this one
    // fails.
    auto* bad = new TComPort(ports, PortEnvironment{&terminal, nullptr});
    bad->SetPortName("/dev/gaugix-no-such-device");

    EXPECT_FALSE(ports.ConnectAll());
    EXPECT_FALSE(good->Connected);
    EXPECT_FALSE(bad->Connected);
    EXPECT_TRUE(ThreadsBackTo(baselineThreads));
    QUdpSocket reuse; // the good port's socket is really closed
    EXPECT_TRUE(reuse.bind(QHostAddress::LocalHost, local, QUdpSocket::DontShareAddress));
}

TEST_F(ConnectAllTest, SendingReachesEveryPort) {
    PtyPair pty;
    ASSERT_TRUE(pty.Start());
    auto* serial = new TComPort(ports, PortEnvironment{&terminal, nullptr});
    serial->SetPortName(pty.GaugixSide.toStdString());
    QUdpSocket device;
    ASSERT_TRUE(device.bind(QHostAddress::LocalHost, 0));
    addUdpPort(FreeUdpPort(), device.localPort());
    ASSERT_TRUE(ports.ConnectAll());
    ports.StartAll();

    ports.SendAll("#13F1;");
    EXPECT_TRUE(WaitUntil([&] { return pty.Received() == "#13F1;"; }));
    EXPECT_TRUE(WaitUntil([&] { return device.hasPendingDatagrams(); }));
    char datagram[64];
    const qint64 size = device.readDatagram(datagram, sizeof datagram);
    // readDatagram gives -1 on failure; raised to 0, it makes an empty string instead of a huge
    // length.
    EXPECT_EQ(std::string(datagram, static_cast<std::size_t>(std::max<qint64>(size, 0))), "#13F1;");
    ports.DisconnectAll();
}

} // namespace
} // namespace gaugix::test
