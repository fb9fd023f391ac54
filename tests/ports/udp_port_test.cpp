/*
 * Runs a UDP port against plain sockets on the loopback address and checks framing, echo, sender
 * filtering, sending, failure reasons and cleanup. SetUp binds the device first, because the port
 * needs its number as the client port; connectAndStart then opens the port and starts it. Since
 * reception runs alongside the test, results are awaited through channel values, often with a
 * marker command sent last. Tests on cleanup compare the thread count with the one taken before
 * the port existed.
 */
#include "port_test_support.h"
#include "ports/port_list.h"
#include "udp/udp_port.h"

#include <QUdpSocket>

#include <gtest/gtest.h>

namespace gaugix::test {
namespace {

// Gaugix on 127.0.0.1:gaugixPort, the device a plain socket on 127.0.0.1:devicePort.
class UdpPortTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to be taken before the port is made and connected, or its own threads would be part
        // of the baseline.
        baselineThreads = ThreadCount();
        gaugixPort = FreeUdpPort();
        ASSERT_TRUE(device.bind(QHostAddress::LocalHost, 0));
        // The device was bound to port 0, so its real number is known only now.
        devicePort = device.localPort();
        port = new TUDPPort(ports, PortEnvironment{&terminal, &echo});
        port->SetLocalIp("127.0.0.1");
        port->SetLocalPort(std::to_string(gaugixPort));
        port->SetClientIp("127.0.0.1");
        port->SetClientPort(std::to_string(devicePort));
    }

    void connectAndStart() {
        ASSERT_TRUE(ports.ConnectAll());
        ports.StartAll();
    }

    void deviceSends(const QByteArray& datagram) {
        ASSERT_EQ(device.writeDatagram(datagram, QHostAddress::LocalHost, gaugixPort),
                  datagram.size());
    }

    // A marker command sent last: once it has landed, everything before it has too.
    bool markerLands(QUdpSocket& from) {
        // Works once per test: channel 999 keeps the value 1, so a second call would return at
        // once without proving anything.
        from.writeDatagram("#999F1;", QHostAddress::LocalHost, gaugixPort);
        return WaitUntil([&] { return ChannelValue(terminal, 999) == 1.0; });
    }

    TTerminal terminal;
    RecordingEcho echo;
    PortList ports;
    QUdpSocket device;
    quint16 gaugixPort = 0;
    quint16 devicePort = 0;
    TUDPPort* port = nullptr; // owned by ports
    int baselineThreads = 0;
};

TEST_F(UdpPortTest, EachDatagramIsFramedByItselfAndEchoedWithAnEndMark) {
    ports.SetTerminalPort(1);
    connectAndStart();
    deviceSends("#1F1;#2F2;"); // two commands in one datagram
    deviceSends("#3F3;#4F");   // a command split over two datagrams is lost
    deviceSends("4;");
    deviceSends("no command\n"); // feeds only the terminal
    // Only after this are the checks below meaningful, in particular the one expecting channel 4
    // to be untouched.
    ASSERT_TRUE(markerLands(device));

    EXPECT_EQ(ChannelValue(terminal, 1), 1.0);
    EXPECT_EQ(ChannelValue(terminal, 2), 2.0);
    EXPECT_EQ(ChannelValue(terminal, 3), 3.0);
    // Joined together, "#4F" and "4;" would have made #4F4; and set the channel to 4. The 0 shows
    // that an unfinished command is dropped at the end of its datagram.
    EXPECT_EQ(ChannelValue(terminal, 4), 0.0);
    // Each of the five datagrams ends with one backslash, written doubled in the source. The line
    // feed of "no command\n" appears as a blank.
    EXPECT_EQ(echo.Chars(), "#1F1;#2F2;\\#3F3;#4F\\4;\\no command \\#999F1;\\");
    using Listed = std::vector<std::pair<std::string, bool>>;
    // The command list holds complete commands only: neither half of the split one nor the plain
    // text gets in.
    EXPECT_EQ(
        echo.Commands(),
        (Listed{{"'#1F1;'", false}, {"'#2F2;'", false}, {"'#3F3;'", false}, {"'#999F1;'", false}}));
}

TEST_F(UdpPortTest, DatagramsFromAnyoneButTheDeviceAreIgnored) {
    connectAndStart();
    QUdpSocket stranger; // same address, other port
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    stranger.writeDatagram("#6F6;", QHostAddress::LocalHost, gaugixPort);
    stranger.writeDatagram("#999F1;", QHostAddress::LocalHost, gaugixPort);
    // Sent after the stranger's two datagrams, so once channel 7 has its value those have already
    // been through the port. Without this, zeros in 6 and 999 might only mean that they had not
    // arrived yet.
    deviceSends("#7F7;");
    ASSERT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 7) == 7.0; }));
    EXPECT_EQ(ChannelValue(terminal, 6), 0.0);
    EXPECT_EQ(ChannelValue(terminal, 999), 0.0);
}

TEST_F(UdpPortTest, EachSendIsOneDatagramWithTheTextUnchanged) {
    connectAndStart();
    port->Send("#13F1;");
    port->Send("#25STest;");
    QList<QByteArray> received;
    ASSERT_TRUE(WaitUntil([&] {
        while (device.hasPendingDatagrams()) {
            // Sized from the waiting datagram, as reading into a smaller buffer would cut off the
            // rest.
            QByteArray datagram(static_cast<qsizetype>(device.pendingDatagramSize()), '\0');
            device.readDatagram(datagram.data(), datagram.size());
            received << datagram;
        }
        return received.size() >= 2;
    }));
    // Comparing a list and not joined bytes is what shows that two sends stay two datagrams.
    EXPECT_EQ(received, (QList<QByteArray>{"#13F1;", "#25STest;"}));
}

// A send to a device that is not listening yet comes back as an error on the socket;
// reception must go on once the device is there.
TEST_F(UdpPortTest, ReceptionGoesOnAfterSendingToADeviceThatWasNotListening) {
    // Closing releases the port, but devicePort keeps the number, so both sends go to an address
    // where nobody listens.
    device.close();
    connectAndStart();
    port->Send("#1F1;");
    port->Send("#1F1;");
    QUdpSocket lateDevice;
    // Takes over the number the port already has as its client, so the late device passes the
    // sender check.
    ASSERT_TRUE(WaitUntil([&] { return lateDevice.bind(QHostAddress::LocalHost, devicePort); }));
    EXPECT_TRUE(markerLands(lateDevice));
}

// Each failure says why, naming the address and port it concerns; a connect that
// works again takes the reason back.
TEST_F(UdpPortTest, ConnectFailsWhenTheSocketCannotBeSetUpAndSaysWhy) {
    QUdpSocket occupant;
    const quint16 takenPort = FreeUdpPort();
    // The occupant stays bound to the end of the test, which keeps this port taken in every case
    // below.
    ASSERT_TRUE(occupant.bind(QHostAddress::LocalHost, takenPort));
    struct Case {
        const char* what;
        std::string localIp, localPort, clientIp, clientPort;
        std::string failure;
    };
    // Asked for while the occupant is bound, so it can't be the same number as taken.
    const std::string free = std::to_string(FreeUdpPort());
    const std::string dev = std::to_string(devicePort);
    const std::string taken = std::to_string(takenPort);
    // All but the last case spoil one setting and keep the other three usable, so the reason can
    // only come from that one. A fault in the local pair is reported with the local address and
    // port, a fault in the client pair with the client's. "15x05" must not pass as 15, and 70000
    // lies above the highest port number, 65535.
    const std::vector<Case> cases = {
        {"address not on this computer", "192.0.2.1", free, "127.0.0.1", dev,
         "UDP 192.0.2.1:" + free + ": Adresse gehört nicht zu diesem Rechner"},
        {"local port in use", "127.0.0.1", taken, "127.0.0.1", dev,
         "UDP 127.0.0.1:" + taken + ": Port belegt"},
        {"local port not a number", "127.0.0.1", "15x05", "127.0.0.1", dev,
         "UDP 127.0.0.1:15x05: keine gültige Portnummer"},
        {"local port too large", "127.0.0.1", "70000", "127.0.0.1", dev,
         "UDP 127.0.0.1:70000: keine gültige Portnummer"},
        {"local address not an address", "gaugix", free, "127.0.0.1", dev,
         "UDP gaugix:" + free + ": keine gültige IP-Adresse"},
        {"client address not an address", "127.0.0.1", free, "127.0.0.", dev,
         "UDP 127.0.0.:" + dev + ": keine gültige IP-Adresse"},
        {"client port empty", "127.0.0.1", free, "127.0.0.1", "",
         "UDP 127.0.0.1:: keine gültige Portnummer"},
        {"defaults (no such network here)", UdpSettings{}.LocalIp, "15005", UdpSettings{}.ClientIp,
         "15005",
         "UDP " + UdpSettings{}.LocalIp + ":15005: Adresse gehört nicht zu diesem Rechner"},
    };
    for (const Case& c : cases) {
        // All four settings are written each time, so the bad value of one case can't leak into
        // the next.
        port->SetLocalIp(c.localIp);
        port->SetLocalPort(c.localPort);
        port->SetClientIp(c.clientIp);
        port->SetClientPort(c.clientPort);
        EXPECT_FALSE(ports.ConnectAll()) << c.what;
        EXPECT_FALSE(port->Connected) << c.what;
        EXPECT_EQ(port->Failure, c.failure) << c.what;
        EXPECT_EQ(ports.FailureReason(), c.failure) << c.what;
        // A failed connect must not leave a thread behind, whichever check stopped it.
        EXPECT_TRUE(ThreadsBackTo(baselineThreads)) << c.what;
    }
    port->SetLocalIp("127.0.0.1");
    port->SetLocalPort(std::to_string(gaugixPort));
    port->SetClientIp("127.0.0.1");
    port->SetClientPort(dev);
    // The same port object has to recover after eight failures, and both its own reason and the
    // list's must be empty again.
    ASSERT_TRUE(ports.ConnectAll());
    EXPECT_EQ(port->Failure, "");
    EXPECT_EQ(ports.FailureReason(), "");
}

TEST_F(UdpPortTest, AfterDisconnectTheLocalPortIsFreeAndNothingRuns) {
    connectAndStart();
    ports.DisconnectAll();
    EXPECT_FALSE(port->Connected);
    EXPECT_TRUE(ThreadsBackTo(baselineThreads));
    QUdpSocket next;
    // DontShareAddress makes the bind fail if the port's socket were still open, so success proves
    // that the number was really released.
    EXPECT_TRUE(next.bind(QHostAddress::LocalHost, gaugixPort, QUdpSocket::DontShareAddress));
}

} // namespace
} // namespace gaugix::test
