#include "mqtt/mqtt_password.h"
#include "mqtt/mqtt_port.h"
#include "mqtt_broker.h"
#include "port_test_support.h"
#include "ports/port_list.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>

#include <cstdlib>

namespace gaugix::test {
namespace {

// Gaugix's MQTT port and a device client on one real broker on 127.0.0.1.
class MqttPortTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(broker.Start());
        port = new TMqttPort(ports, PortEnvironment{&terminal, &echo});
        port->SetHost("127.0.0.1");
        port->SetBrokerPort(broker.PortText());
        port->SetMap("werk/temp=5;werk/+/druck=6;halle/#=7;text/t=8;marker=999");
        ASSERT_TRUE(device.Connect(broker.Port()));
    }

    void connectAndStart() {
        ASSERT_TRUE(ports.ConnectAll()) << port->Failure;
        ports.StartAll();
        // The subscriptions stand once a message on one of them comes through.
        ASSERT_TRUE(markerLands());
    }

    // A marker published last: once it has landed, everything before it has too.
    bool markerLands() {
        const double next = ChannelValue(terminal, 999) + 1;
        return WaitUntil([&] {
            device.Publish("marker", std::to_string(static_cast<int>(next)));
            return ChannelValue(terminal, 999) == next;
        });
    }

    MqttBroker broker;
    MqttTestClient device;
    TTerminal terminal;
    RecordingEcho echo;
    PortList ports;
    TMqttPort* port = nullptr; // owned by ports
};

TEST_F(MqttPortTest, PayloadsOnMappedTopicsSetTheirChannelsAsNumbersOrTexts) {
    connectAndStart();
    struct Case {
        const char* Topic;
        const char* Payload;
    };
    const Case cases[] = {
        {"werk/temp", "21.5"},         // a point
        {"werk/halle1/druck", "3,25"}, // a comma, through "+"
        {"halle/a/b", " -7 "},         // blanks around, through "#"
        {"text/t", "Eins zwei"},       // no number: a text
        {"werk/a/b/druck", "99"},      // "+" is one level only
        {"fremd/temp", "98"},          // not mapped
    };
    for (const Case& c : cases)
        ASSERT_TRUE(device.Publish(c.Topic, c.Payload));
    ASSERT_TRUE(markerLands());

    EXPECT_EQ(ChannelValue(terminal, 5), 21.5);
    EXPECT_EQ(ChannelValue(terminal, 6), 3.25);
    EXPECT_EQ(ChannelValue(terminal, 7), -7.0);
    EXPECT_EQ(ChannelText(terminal, 8), "Eins zwei");
    EXPECT_EQ(ChannelValue(terminal, 8), 0.0);
}

TEST_F(MqttPortTest, ARowsChannelTakesATextAndAFollowingNumber) {
    ports.SetTerminalPort(1);
    connectAndStart();
    ASSERT_TRUE(device.Publish("werk/temp", "aus"));
    ASSERT_TRUE(device.Publish("werk/temp", "12"));
    ASSERT_TRUE(markerLands());
    EXPECT_EQ(ChannelText(terminal, 5), "aus");
    EXPECT_EQ(ChannelValue(terminal, 5), 12.0);
    // The terminal sees the commands the messages stand for.
    std::vector<std::string> listed;
    for (const auto& [command, forwarded] : echo.Commands())
        if (command.rfind("'#5", 0) == 0)
            listed.push_back(command);
    EXPECT_EQ(listed, (std::vector<std::string>{"'#5Saus;'", "'#5F12;'"}));
    EXPECT_NE(echo.Chars().find("#5Saus;\\#5F12;\\"), std::string::npos);
}

TEST_F(MqttPortTest, CommandTopicPayloadsAreReadAsProtocolCommands) {
    port->SetCommandTopic("geraet/befehle");
    connectAndStart();
    ASSERT_TRUE(device.Publish("geraet/befehle", "#5F12,3;#12SZwei;#13F"));
    ASSERT_TRUE(markerLands());
    EXPECT_EQ(ChannelValue(terminal, 5), 12.3);
    EXPECT_EQ(ChannelText(terminal, 12), "Zwei");
    EXPECT_EQ(ChannelValue(terminal, 13), 0.0); // unterminated: dropped, as in a datagram
}

TEST_F(MqttPortTest, EveryCommandSentIsPublishedOnTheSendTopicAtEitherQos) {
    MqttTestClient listener;
    ASSERT_TRUE(listener.Connect(broker.Port()));
    ASSERT_TRUE(listener.Subscribe("gaugix/aus", 1));
    port->SetSendTopic("gaugix/aus");
    for (const int qos : {0, 1}) {
        SCOPED_TRACE(qos);
        port->SetQos(qos);
        connectAndStart();
        const std::string command = "#13F" + std::to_string(qos) + ";";
        ports.SendAll(command);
        ASSERT_TRUE(WaitUntil([&] {
            const auto received = listener.Received();
            return !received.empty() && received.back().second == command;
        }));
        EXPECT_EQ(listener.Received().back().first, "gaugix/aus");
        ports.DisconnectAll();
    }
    EXPECT_EQ(listener.Received().size(), 2u);
}

TEST_F(MqttPortTest, ALostBrokerEndsTheConnectionWithItsReason) {
    connectAndStart();
    broker.Stop();
    ASSERT_TRUE(WaitUntil([&] { return ports.AnyLost(); }));
    ports.DisconnectAll();
    EXPECT_EQ(ports.FailureReason(),
              "MQTT 127.0.0.1:" + broker.PortText() + ": Verbindung zum Broker verloren");
}

TEST_F(MqttPortTest, WithReconnectALostBrokerIsReportedAndTheSubscriptionsComeBack) {
    port->SetAutoReconnect(true);
    connectAndStart();
    broker.Stop();
    ASSERT_TRUE(WaitUntil([&] { return !port->Failure.empty(); }));
    EXPECT_EQ(port->Failure, "MQTT 127.0.0.1:" + broker.PortText() +
                                 ": Verbindung zum Broker verloren, neuer Versuch läuft");
    EXPECT_FALSE(ports.AnyLost());
    EXPECT_TRUE(port->Connected);

    ASSERT_TRUE(broker.Restart());
    MqttTestClient deviceAgain;
    ASSERT_TRUE(deviceAgain.Connect(broker.Port()));
    ASSERT_TRUE(WaitUntil([&] { return port->BrokerUp() && port->Failure.empty(); }));
    // The broker lost every subscription with its restart; the port made them anew.
    ASSERT_TRUE(WaitUntil([&] {
        deviceAgain.Publish("werk/temp", "42");
        return ChannelValue(terminal, 5) == 42.0;
    }));
}

// Connect returns at once; a broker that is not there or refuses makes the port
// lost with the reason, settings that cannot work fail the connect itself.
TEST_F(MqttPortTest, AConnectThatFailsNamesTheBrokerAndTheReason) {
    MqttBroker strict;
    ASSERT_TRUE(strict.Start("allow_anonymous false"));
    struct Case {
        std::string Port;
        std::string CaFile;
        bool AtOnce; // refused by Connect itself
        std::string Reason;
    };
    broker.Stop();
    const Case cases[] = {
        {broker.PortText(), "", false, "Broker nicht erreichbar"},
        {strict.PortText(), "", false, "Anmeldung abgelehnt"},
        {"70000", "", true, "keine gültige Portnummer"},
        {strict.PortText(), "/nonexistent/ca.pem", true,
         "CA-Datei nicht lesbar: /nonexistent/ca.pem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Port + " " + c.Reason);
        port->SetBrokerPort(c.Port);
        port->SetCaFile(c.CaFile);
        EXPECT_EQ(ports.ConnectAll(), !c.AtOnce);
        if (!c.AtOnce) {
            EXPECT_EQ(port->Link(), PortLink::Opening);
            ASSERT_TRUE(WaitUntil([&] { return ports.AnyLost(); }));
            ports.DisconnectAll();
        }
        EXPECT_EQ(port->Failure, "MQTT 127.0.0.1:" + c.Port + ": " + c.Reason);
        EXPECT_FALSE(port->Connected);
    }
}

// A broker that takes the TCP connection and never answers: Connect does not wait
// for it, the port stays Opening and gives up after its timeout.
TEST_F(MqttPortTest, ASilentBrokerIsGivenUpWithoutConnectWaiting) {
    QTcpServer silent; // the system accepts; nobody ever reads or answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    port->SetBrokerPort(std::to_string(silent.serverPort()));
    port->SetOpenTimeoutMs(300);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(ports.ConnectAll());
    ports.StartAll();
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_EQ(port->Link(), PortLink::Opening);
    ASSERT_TRUE(WaitUntil([&] { return ports.AnyLost(); }));
    EXPECT_GE(clock.elapsed(), 300);
    clock.restart();
    ports.DisconnectAll();
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_EQ(port->Failure,
              "MQTT 127.0.0.1:" + std::to_string(silent.serverPort()) + ": Broker antwortet nicht");
}

// A send topic libmosquitto cannot publish on (bytes that are no UTF-8, as a file
// may hold): the first send ends the connection with the reason, not silently.
TEST_F(MqttPortTest, APublishThatFailsEndsTheConnectionWithItsReason) {
    port->SetSendTopic("gaugix/\xff");
    connectAndStart();
    ports.SendAll("#13F1;");
    ASSERT_TRUE(WaitUntil([&] { return ports.AnyLost(); }));
    ports.DisconnectAll();
    EXPECT_EQ(port->Failure, "MQTT 127.0.0.1:" + broker.PortText() +
                                 ": Senden fehlgeschlagen, das Sendethema ist ungültig");
}

TEST_F(MqttPortTest, WithReconnectTheLinkIsInterruptedWhileTheBrokerIsAway) {
    port->SetAutoReconnect(true);
    connectAndStart();
    EXPECT_EQ(port->Link(), PortLink::Up);
    broker.Stop();
    ASSERT_TRUE(WaitUntil([&] { return port->Link() == PortLink::Interrupted; }));
    EXPECT_EQ(ports.Link(), PortLink::Interrupted);
    ASSERT_TRUE(broker.Restart());
    EXPECT_TRUE(WaitUntil([&] { return port->Link() == PortLink::Up; }));
}

// 300 "1"s once read as 1,1E250: now the channel keeps its value and the reason,
// which the console page shows, names the topic.
TEST_F(MqttPortTest, APayloadTooLongForACommandIsNotReadAndIsToldOnce) {
    connectAndStart();
    ASSERT_TRUE(device.Publish("werk/temp", "4"));
    ASSERT_TRUE(device.Publish("werk/temp", std::string(300, '1')));
    ASSERT_TRUE(markerLands());
    EXPECT_EQ(ChannelValue(terminal, 5), 4.0);
    ASSERT_TRUE(WaitUntil([&] { return !port->Failure.empty(); }));
    EXPECT_EQ(port->Failure, "MQTT 127.0.0.1:" + broker.PortText() +
                                 ": Nachricht auf „werk/temp“ zu lang für einen Befehl "
                                 "(höchstens 255 Zeichen), nicht gelesen");
    EXPECT_FALSE(ports.AnyLost());
}

// A command or send topic names exactly one topic: a wildcard is not taken.
TEST_F(MqttPortTest, ATopicWithAWildcardIsNotTakenAndTheRefusalSaysWhy) {
    port->SetSendTopic("gaugix/aus");
    port->SetSendTopic("gaugix/#");
    port->SetCommandTopic("geraet/+/befehle");
    EXPECT_EQ(port->SendTopic(), "gaugix/aus");
    EXPECT_EQ(port->CommandTopic(), "");
    const std::string prefix = "MQTT 127.0.0.1:" + broker.PortText() + ": ";
    EXPECT_EQ(port->Refused,
              prefix + "Sendethema „gaugix/#“ nicht übernommen: " + MqttTopicRefusal("#") + "\n" +
                  prefix +
                  "Befehlsthema „geraet/+/befehle“ nicht übernommen: " + MqttTopicRefusal("+"));
}

TEST_F(MqttPortTest, TheSimulatorPublishesCommandsAndPrintsWhatGaugixSends) {
    port->SetCommandTopic("geraet/befehle");
    port->SetSendTopic("gaugix/aus");
    connectAndStart();
    QProcess devsim;
    DiesWithTest(devsim);
    devsim.start(QStringLiteral(GAUGIX_DEVSIM_PATH),
                 {"--mqtt", QString::fromStdString("127.0.0.1:" + broker.PortText()), "--topic",
                  "geraet/befehle", "--listen", "gaugix/aus", "--send", "#5F12,5;", "--rate", "20",
                  "--duration", "5"});
    ASSERT_TRUE(devsim.waitForStarted());
    ASSERT_TRUE(WaitUntil([&] { return ChannelValue(terminal, 5) == 12.5; }));
    QByteArray printed;
    EXPECT_TRUE(WaitUntil([&] {
        ports.SendAll("#13F1;");
        printed += devsim.readAllStandardOutput();
        return printed.contains("#13F1;\n");
    }));
    devsim.kill();
    devsim.waitForFinished();
}

// The password: from the environment, or asked once per user and broker.
TEST(MqttPasswordsTest, AskedOnceThenKeptUnlessTheEnvironmentHasOne) {
    MqttPasswords::ForgetAll();
    ::unsetenv("GAUGIX_MQTT_PASSWORD");
    int asked = 0;
    MqttPasswords::Ask = [&asked](const std::string& account, std::string& password) {
        ++asked;
        password = "geheim-" + account;
        return true;
    };
    MqttSettings settings;
    settings.User = "anna";
    std::string password;
    ASSERT_TRUE(MqttPasswords::Find(settings, password));
    ASSERT_TRUE(MqttPasswords::Find(settings, password));
    EXPECT_EQ(password, "geheim-anna@localhost:1883");
    EXPECT_EQ(asked, 1);

    ::setenv("GAUGIX_MQTT_PASSWORD", "aus-der-umgebung", 1);
    settings.User = "bert";
    ASSERT_TRUE(MqttPasswords::Find(settings, password));
    EXPECT_EQ(password, "aus-der-umgebung");
    EXPECT_EQ(asked, 1);
    ::unsetenv("GAUGIX_MQTT_PASSWORD");

    MqttPasswords::Ask = [](const std::string&, std::string&) { return false; }; // cancelled
    EXPECT_FALSE(MqttPasswords::Find(settings, password));
    settings.User.clear(); // no login, nothing to ask
    EXPECT_TRUE(MqttPasswords::Find(settings, password));
    EXPECT_EQ(password, "");
    MqttPasswords::Ask = nullptr;
    MqttPasswords::ForgetAll();
}

} // namespace
} // namespace gaugix::test
