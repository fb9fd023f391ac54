// The reasons a port gives, in English once the translation is installed: made on
// the port's own thread as well as on the caller's.
#include "connect_failure.h"
#include "mqtt/mqtt_port.h"
#include "mqtt/mqtt_settings.h"
#include "port_test_support.h"
#include "ports/port_list.h"
#include "protocol/terminal.h"
#include "tcp/tcp_port.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace gaugix::test {
namespace {

class PortReasonsEnglishTest : public testing::Test {
protected:
    void SetUp() override {
#ifndef GAUGIX_INSTRUMENTS_QM
        // A skip in SetUp leaves out the test body, but TearDown still runs; removing a translator
        // that was never installed does nothing.
        GTEST_SKIP() << "lrelease was not found, so there is no translation to test";
#else
        ASSERT_TRUE(m_translator.load(QStringLiteral(GAUGIX_INSTRUMENTS_QM)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&m_translator));
#endif
    }
    void TearDown() override {
        // Takes the translation out again, so later tests in the same process see the German
        // texts. Installing doesn't hand over ownership, so the translator must be removed before
        // the member goes.
        QCoreApplication::removeTranslator(&m_translator);
    }

    TTerminal terminal;
    PortList ports;

private:
    QTranslator m_translator;
};

TEST_F(PortReasonsEnglishTest, ARefusedConnectSaysWhyInEnglish) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    // Listening on port 0 lets the system choose a free number; once the server is closed, a
    // connect to that number is refused.
    const quint16 closedPort = server.serverPort();
    server.close();
    auto* port = new TTCPPort(ports, PortEnvironment{&terminal, nullptr});
    port->SetHost("127.0.0.1");
    port->SetPort(std::to_string(closedPort));
    // Succeeds although nobody listens: the refusal arrives later and shows up as IsLost.
    ASSERT_TRUE(ports.ConnectAll());
    ports.StartAll();
    ASSERT_TRUE(WaitUntil([&] { return port->IsLost(); }));
    ports.DisconnectAll();
    EXPECT_EQ(ports.FailureReason(), "TCP 127.0.0.1:" + std::to_string(closedPort) +
                                         ": Connection refused (no server on this port)");

    // An empty host, by contrast, fails inside ConnectAll, so there is nothing to wait for.
    port->SetHost("");
    port->SetPort("5000");
    EXPECT_FALSE(ports.ConnectAll());
    EXPECT_EQ(ports.FailureReason(), "TCP :5000: no host name");
}

TEST_F(PortReasonsEnglishTest, ReasonsWithValuesKeepThemInPlace) {
    // The time is passed in milliseconds and shown in seconds: 5000 becomes "5 s".
    EXPECT_EQ(TcpTimeoutText("pc", "5000", 5000), "TCP pc:5000: no answer after 5 s");
    EXPECT_EQ(SerialFailureText("/dev/ttyUSB0", SerialOpenFailure::Other, "Input/output"),
              "/dev/ttyUSB0: Opening failed (Input/output)");
    auto* mqtt = new TMqttPort(ports, PortEnvironment{&terminal, nullptr});
    mqtt->SetHost("127.0.0.1");
    mqtt->SetBrokerPort("1883");
    mqtt->SetCommandTopic("geraet/+/befehle");
    // The reason is there right after the setter, without any connect.
    EXPECT_EQ(mqtt->Refused,
              "MQTT 127.0.0.1:1883: Command topic “geraet/+/befehle” not taken: + and # are not "
              "allowed here: it must be exactly one topic (wildcards only in the “Topic → "
              "Channel” table)");
}

} // namespace
} // namespace gaugix::test
