/*
 * Checks how the MQTT port's settings are written to project text and read back, beside COM and
 * UDP ports, and how the topic map is parsed and formatted. The fixture registers the three file
 * sets with one loader; ports join the shared list when constructed, save() writes the list as
 * text and load() turns text into ports of the same list. The tests mostly compare whole saved
 * texts, so a change in key order, quoting or line ends shows up as a failure. The map test needs
 * no fixture and calls the two map functions directly.
 */
#include "mqtt/mqtt_port.h"
#include "mqtt/mqtt_port_file_set.h"
#include "port_file_sets.h"
#include "ports/port_list.h"
#include "project/file_load.h"
#include "protocol/terminal.h"
#include "udp/udp_port.h"

#include <gtest/gtest.h>

#include <sstream>

namespace gaugix::test {
namespace {

class MqttFileSetTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterComPortFileSet(loader, ports, PortEnvironment{&terminal, nullptr});
        RegisterUdpPortFileSet(loader, ports, PortEnvironment{&terminal, nullptr});
        RegisterMqttPortFileSet(loader, ports, PortEnvironment{&terminal, nullptr});
    }

    // The sections come out in list order, each port paired with the file set that describes its
    // keys.
    std::string save() {
        std::vector<TFileLoad::SaveItem> items;
        for (TGXPort* port : ports.Ports())
            items.push_back({port->FileSet, dynamic_cast<FileObject*>(port)});
        std::ostringstream out;
        loader.WriteProject(out, items);
        return out.str();
    }

    void load(const std::string& text) {
        std::istringstream in(text);
        loader.ReadProject(in);
    }

    // Members are destroyed in reverse order, so the terminal outlives the ports that hold its
    // address.
    TTerminal terminal;
    PortList ports;
    TFileLoad loader;
};

TEST_F(MqttFileSetTest, KeysInTheirOrderAndAutoReconnectOnlyWhenOn) {
    // The constructor enters the port in the list, which owns it from then on; nothing here
    // deletes it.
    auto* mqtt = new TMqttPort(ports, PortEnvironment{&terminal, nullptr});
    mqtt->SetHost("broker.lan");
    mqtt->SetClientId("werkbank");
    mqtt->SetUser("anna");
    mqtt->SetMap("werk/temp=5;werk/+/druck=6");
    mqtt->SetCommandTopic("werk/befehle");
    mqtt->SetSendTopic("gaugix/aus");
    mqtt->SetQos(1);
    mqtt->SetCaFile("/etc/ssl/ca.pem");
    // The broker port was never set, so "1883" is the default and is written all the same.
    // autoReconnect is the one key left out while it is off, and it comes last when on.
    const std::string withoutReconnect = "GXMQTTPORT\r\n"
                                         "host \"broker.lan\"\r\n"
                                         "port \"1883\"\r\n"
                                         "clientId \"werkbank\"\r\n"
                                         "user \"anna\"\r\n"
                                         "map \"werk/temp=5;werk/+/druck=6\"\r\n"
                                         "commandTopic \"werk/befehle\"\r\n"
                                         "sendTopic \"gaugix/aus\"\r\n"
                                         "qos 1\r\n"
                                         "caFile \"/etc/ssl/ca.pem\"\r\n";
    EXPECT_EQ(save(), withoutReconnect);
    mqtt->SetAutoReconnect(true);
    EXPECT_EQ(save(), withoutReconnect + "autoReconnect true\r\n");
}

TEST_F(MqttFileSetTest, PortsRoundTripInListOrderAndEachNewPortHasItsOwnClientId) {
    // A port of another kind comes first, so the two MQTT ports are expected at positions 1 and 2
    // after loading.
    new TUDPPort(ports, PortEnvironment{&terminal, nullptr});
    auto* first = new TMqttPort(ports, PortEnvironment{&terminal, nullptr});
    auto* second = new TMqttPort(ports, PortEnvironment{&terminal, nullptr});
    EXPECT_NE(first->ClientId(), second->ClientId());
    EXPECT_EQ(first->ClientId().rfind("gaugix-", 0), 0u);
    first->SetMap("a/#=1");
    first->SetAutoReconnect(true);
    second->SetQos(7); // not a QoS: kept at 0
    second->SetBrokerPort("8883");

    const std::string saved = save();
    // Copied now, because RemoveAll ends the life of `first` and `second`.
    const std::string firstId = first->ClientId();
    ports.RemoveAll();
    load(saved);

    ASSERT_EQ(ports.Count(), 3);
    auto* a = dynamic_cast<TMqttPort*>(ports.Ports()[1]);
    auto* b = dynamic_cast<TMqttPort*>(ports.Ports()[2]);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->ClientId(), firstId);
    EXPECT_EQ(a->Map(), "a/#=1");
    EXPECT_TRUE(a->AutoReconnect());
    EXPECT_FALSE(b->AutoReconnect());
    EXPECT_EQ(b->Qos(), 0);
    EXPECT_EQ(b->BrokerPort(), "8883");
    // Saving the loaded ports again also catches a lost key that has no check of its own above.
    EXPECT_EQ(save(), saved);
}

TEST_F(MqttFileSetTest, ACopyOfTheSettingsTakesEveryKeyButNoPassword) {
    auto* source = new TMqttPort(ports, PortEnvironment{&terminal, nullptr});
    source->SetHost("broker.lan");
    source->SetBrokerPort("8883");
    source->SetUser("anna");
    source->SetMap("a/+=3");
    source->SetCommandTopic("c");
    source->SetSendTopic("s");
    source->SetQos(1);
    source->SetCaFile("ca.pem");
    source->SetAutoReconnect(true);
    auto* copy = new TMqttPort(ports, PortEnvironment{&terminal, nullptr});
    // The new port starts with a client id of its own; the copy overwrites that too, or the two
    // sections below would differ.
    TFileLoad::ValueCopy(*TMqttPort::ClassFileSet, *source, *copy);
    const std::string saved = save();
    // The first section starts at 0, so a search from 1 finds the second. Everything before it is
    // the source's section, everything from it on the copy's, and the two must be equal.
    const std::size_t second = saved.find("GXMQTTPORT", 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(saved.substr(second), saved.substr(0, second));
    // Searches keys and values alike, so no setting above may contain "pass".
    EXPECT_EQ(saved.find("pass"), std::string::npos);
}

TEST_F(MqttFileSetTest, AFileWithoutTheSectionSavesByteForByteAsBefore) {
    // Must be written just as the loader writes it, with its key order and "\r\n", since the
    // comparison is exact. It also shows that registering the MQTT file set adds nothing to a
    // project without such a port.
    const std::string text = "GXCOMPORT\r\n"
                             "port \"/dev/ttyUSB0\"\r\n"
                             "baudrate 9600\r\n"
                             "databit 8\r\n"
                             "parity \"N\"\r\n"
                             "stopbit 0\r\n"
                             "GXUDPPORT\r\n"
                             "ip \"127.0.0.1\"\r\n"
                             "port \"15005\"\r\n"
                             "clientIp \"127.0.0.1\"\r\n"
                             "clientPort \"15006\"\r\n";
    load(text);
    EXPECT_EQ(save(), text);
}

TEST(MqttMapTest, RowsAreReadInOrderAndBrokenRowsLeftOut) {
    struct Case {
        const char* Text;
        std::vector<std::pair<std::string, int>> Rows;
    };
    // Channels run from 0 to 999, and the second case takes both ends. In the long case the rows
    // fail in turn for a missing "=", an empty filter, a channel above 999, a negative one, one
    // that is no number, a "#" sharing its level and a "#" before the last level; only "c=7" is
    // left.
    const Case cases[] = {
        {"werk/temp=5;werk/+/druck=6", {{"werk/temp", 5}, {"werk/+/druck", 6}}},
        {"a/#=999;b=0", {{"a/#", 999}, {"b", 0}}},
        {"", {}},
        {"ohne-kanal;=5;a=1000;a=-1;a=x;a#=3;a/#/b=4;c=7", {{"c", 7}}},
        {"x=y=8", {{"x=y", 8}}}, // the channel follows the last "="
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::vector<std::pair<std::string, int>> rows;
        for (const MqttMapRow& row : ParseMqttMap(c.Text))
            rows.emplace_back(row.Filter, row.Channel);
        EXPECT_EQ(rows, c.Rows);
    }
    // A filter with ";" cannot be written, since ";" separates rows: "a;b=1" would read back as a
    // broken row "a" and a row "b=1". Its row is dropped and the others keep their order.
    EXPECT_EQ(FormatMqttMap({{"werk/temp", 5}, {"a;b", 1}, {"halle/#", 7}}),
              "werk/temp=5;halle/#=7");
}

} // namespace
} // namespace gaugix::test
