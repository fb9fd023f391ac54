#include "port_test_support.h"
#include "ports/port_list.h"
#include "tcp/tcp_port.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gaugix::test {
namespace {

// Gaugix connects to a device whose server is a plain QTcpServer on 127.0.0.1.
class TcpPortTest : public testing::Test {
protected:
    void SetUp() override {
        baselineThreads = ThreadCount();
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        port = new TTCPPort(ports, PortEnvironment{&terminal, &echo});
        port->SetHost("127.0.0.1");
        port->SetPort(std::to_string(server.serverPort()));
    }

    void connectAndStart() {
        ASSERT_TRUE(ports.ConnectAll());
        ports.StartAll();
    }

    // Waits for Gaugix's connection on the device's side.
    QTcpSocket* accept() {
        if (!WaitUntil([&] { return server.hasPendingConnections(); }))
            return nullptr;
        QTcpSocket* peer = server.nextPendingConnection();
        return peer;
    }

    // The connection ends by itself: lost, and once closed the reason is the port's.
    std::string lossReason() {
        if (!WaitUntil([&] { return port->IsLost(); }))
            return "not lost";
        ports.DisconnectAll();
        EXPECT_TRUE(port->EndedLost());
        return ports.FailureReason();
    }

    std::string name() const { return "TCP 127.0.0.1:" + std::to_string(server.serverPort()); }

    TTerminal terminal;
    RecordingEcho echo;
    PortList ports;
    QTcpServer server;
    TTCPPort* port = nullptr; // owned by ports
    int baselineThreads = 0;
};

// The stream is framed as a serial line's: a command may be split anywhere.
TEST_F(TcpPortTest, TheByteStreamIsFramedLikeASerialLine) {
    ports.SetTerminalPort(1);
    connectAndStart();
    QTcpSocket* device = accept();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !port->IsConnecting(); }));
    device->write("#1F1;#2F");
    device->flush();
    ASSERT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 1) == 1.0; }));
    device->write("2;#3SHallo Welt;no command\n#999F1;");
    device->flush();
    ASSERT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 999) == 1.0; }));
    EXPECT_EQ(ChannelValue(terminal, 2), 2.0);
    EXPECT_EQ(ChannelText(terminal, 3), "Hallo Welt");
    using Listed = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(echo.Commands(), (Listed{{"'#1F1;'", false},
                                       {"'#2F2;'", false},
                                       {"'#3SHallo Welt;'", false},
                                       {"'#999F1;'", false}}));
}

// Sends go out as the serial port's do: the texts unchanged, one after the other,
// including one made while the connection was still being set up.
TEST_F(TcpPortTest, SendsReachTheDeviceInOrderAndUnchanged) {
    connectAndStart();
    port->Send("#13F1;");
    QTcpSocket* device = accept();
    ASSERT_NE(device, nullptr);
    port->Send("#25STest;");
    QByteArray received;
    ASSERT_TRUE(WaitUntil([&] {
        received += device->readAll();
        return received.size() >= 15;
    }));
    EXPECT_EQ(received, QByteArray("#13F1;#25STest;"));
}

// However the connection ends by itself, the port is lost and says why; what the
// device sent before it went is decoded all the same, and a new connect works.
TEST_F(TcpPortTest, AConnectionThatEndsByItselfIsALostDeviceWithItsReason) {
    struct Case {
        const char* what;
        std::function<void(QTcpSocket&)> end;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"device closes", [](QTcpSocket& device) { device.disconnectFromHost(); },
         ": Verbindung vom Gerät beendet"},
        {"device resets",
         [](QTcpSocket& device) {
             // A zero linger time makes close send a reset instead of a farewell.
             const linger hard{1, 0};
             ::setsockopt(static_cast<int>(device.socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard,
                          sizeof hard);
             device.abort();
         },
         ": Verbindung vom Gerät beendet"},
    };
    int channel = 1;
    for (const Case& c : cases) {
        connectAndStart();
        QTcpSocket* device = accept();
        ASSERT_NE(device, nullptr) << c.what;
        ASSERT_TRUE(WaitUntil([&] { return !port->IsConnecting(); })) << c.what;
        const std::string last = "#" + std::to_string(channel) + "F7;";
        device->write(last.c_str());
        device->flush();
        ASSERT_TRUE(WaitUntil([&] { return ChannelValue(terminal, channel) == 7.0; })) << c.what;
        c.end(*device);
        EXPECT_EQ(lossReason(), name() + c.reason) << c.what;
        EXPECT_FALSE(port->Connected) << c.what;
        EXPECT_TRUE(ThreadsBackTo(baselineThreads)) << c.what;
        delete device;
        ++channel;
    }
    connectAndStart();
    EXPECT_NE(accept(), nullptr);
    EXPECT_EQ(ports.FailureReason(), "");
}

// Connecting never holds up the caller: a refusal and a device that does not answer
// both arrive later, as a loss with the reason.
TEST_F(TcpPortTest, ARefusedOrUnansweredConnectFailsLaterWithItsReason) {
    // Nobody listens on the port any more.
    const quint16 closedPort = server.serverPort();
    server.close();
    connectAndStart();
    EXPECT_EQ(lossReason(), "TCP 127.0.0.1:" + std::to_string(closedPort) +
                                ": Verbindung abgelehnt (kein Server an diesem Port)");

    // A listening socket whose queue of waiting connections is full drops every
    // further request unanswered, as a host that has gone silent does.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 0), 0);
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const quint16 silentPort = ntohs(address.sin_port);
    // With a backlog of 0 the system queues one connection; this one fills the queue.
    QTcpSocket filler;
    filler.connectToHost(QHostAddress::LocalHost, silentPort);
    ASSERT_TRUE(filler.waitForConnected(2000));
    port->SetPort(std::to_string(silentPort));
    port->SetConnectTimeoutMs(300); // the program's 5 s would only slow the test
    connectAndStart();
    EXPECT_TRUE(port->IsConnecting());
    EXPECT_EQ(lossReason(),
              "TCP 127.0.0.1:" + std::to_string(silentPort) + ": keine Antwort nach 300 ms");
    EXPECT_TRUE(ThreadsBackTo(baselineThreads));
    ::close(silent);
}

TEST_F(TcpPortTest, SettingsThatCannotWorkFailTheConnectAtOnce) {
    struct Case {
        std::string host, port, failure;
    };
    const std::vector<Case> cases = {
        {"", "5000", "TCP :5000: kein Rechnername"},
        {"127.0.0.1", "50x0", "TCP 127.0.0.1:50x0: keine gültige Portnummer"},
        {"127.0.0.1", "0", "TCP 127.0.0.1:0: keine gültige Portnummer"},
        {"127.0.0.1", "70000", "TCP 127.0.0.1:70000: keine gültige Portnummer"},
        {"127.0.0.1", "", "TCP 127.0.0.1:: keine gültige Portnummer"},
    };
    for (const Case& c : cases) {
        port->SetHost(c.host);
        port->SetPort(c.port);
        EXPECT_FALSE(ports.ConnectAll()) << c.failure;
        EXPECT_FALSE(port->Connected) << c.failure;
        EXPECT_EQ(ports.FailureReason(), c.failure);
        EXPECT_TRUE(ThreadsBackTo(baselineThreads)) << c.failure;
    }
}

} // namespace
} // namespace gaugix::test
