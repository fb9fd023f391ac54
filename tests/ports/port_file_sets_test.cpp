/*
 * Writes lists of ports to the project file's text, reads them back and checks settings, key order
 * and optional keys. The fixture registers the serial, UDP, TCP and MQTT kinds with one loader;
 * save() turns the list into text, and load() adds the ports it reads to that same list. Most
 * round trips therefore save, empty the list with RemoveAll, load, and save again, expecting
 * identical text. Ports enter the list through their constructor, so the tests don't add or delete
 * them themselves.
 */
#include "mqtt/mqtt_port.h"
#include "mqtt/mqtt_port_file_set.h"
#include "port_file_sets.h"
#include "ports/port_list.h"
#include "project/file_load.h"
#include "protocol/terminal.h"
#include "serial/com_port.h"
#include "tcp/tcp_port.h"
#include "udp/udp_port.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace gaugix::test {
namespace {

class PortFileSetsTest : public testing::Test {
protected:
    void SetUp() override {
        // A kind has to be registered before load() can meet its section. The null second member
        // is where the receiving tests pass an echo; nothing is connected here, so none is needed.
        RegisterComPortFileSet(loader, ports, PortEnvironment{&terminal, nullptr});
        RegisterUdpPortFileSet(loader, ports, PortEnvironment{&terminal, nullptr});
        RegisterTcpPortFileSet(loader, ports, PortEnvironment{&terminal, nullptr});
        RegisterMqttPortFileSet(loader, ports, PortEnvironment{&terminal, nullptr});
    }

    std::string save() {
        std::vector<TFileLoad::SaveItem> items;
        // Walks the list from front to back, so the order of the sections is the order of the
        // ports. Each item pairs the object with its own kind's file set, which lets mixed kinds
        // share one text.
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

    // Declared ahead of ports and loader, so it is destroyed after both: the ports are given its
    // address.
    TTerminal terminal;
    PortList ports;
    TFileLoad loader;
};

TEST_F(PortFileSetsTest, PortsSaveAndLoadInListOrderWithTheirSettings) {
    auto* first = new TComPort(ports, PortEnvironment{&terminal, nullptr});
    first->SetPortName("/dev/ttyUSB1");
    first->SetBaudRate(9600);
    first->SetDataBits(7);
    first->SetParity('E');
    first->SetStopBits(2);
    auto* udp = new TUDPPort(ports, PortEnvironment{&terminal, nullptr});
    udp->SetLocalIp("10.0.0.1");
    udp->SetLocalPort("16000");
    udp->SetClientIp("10.0.0.2");
    udp->SetClientPort("16001");
    // A second serial port after the UDP one shows that kinds stay interleaved and aren't grouped
    // on saving.
    new TComPort(ports, PortEnvironment{&terminal, nullptr}); // defaults

    const std::string saved = save();
    // Without this the load would add three ports to the three already there. The pointers first
    // and udp must not be used from here on.
    ports.RemoveAll();
    load(saved);

    ASSERT_EQ(ports.Count(), 3);
    auto* c1 = dynamic_cast<TComPort*>(ports.Ports()[0]);
    auto* u = dynamic_cast<TUDPPort*>(ports.Ports()[1]);
    auto* c2 = dynamic_cast<TComPort*>(ports.Ports()[2]);
    // A wrong kind at any place gives a null pointer; stopping here avoids dereferencing it and
    // prints the text that was read.
    ASSERT_TRUE(c1 && u && c2) << saved;
    EXPECT_EQ(c1->PortName(), "/dev/ttyUSB1");
    EXPECT_EQ(c1->BaudRate(), 9600);
    EXPECT_EQ(c1->DataBits(), 7);
    EXPECT_EQ(c1->Parity(), 'E');
    EXPECT_EQ(c1->StopBits(), 2);
    EXPECT_EQ(u->LocalIp(), "10.0.0.1");
    EXPECT_EQ(u->LocalPort(), "16000");
    EXPECT_EQ(u->ClientIp(), "10.0.0.2");
    EXPECT_EQ(u->ClientPort(), "16001");
    // The third port was never configured, so it must come back with the defaults and not with the
    // 9600 and 'E' of the first one.
    EXPECT_EQ(c2->PortName(), "COM5");
    EXPECT_EQ(c2->BaudRate(), 115200);
    EXPECT_EQ(c2->Parity(), 'N');
    EXPECT_EQ(save(), saved); // and it saves back to the same text
}

TEST_F(PortFileSetsTest, KeysAreWrittenInTheirFixedOrder) {
    new TComPort(ports, PortEnvironment{&terminal, nullptr});
    new TUDPPort(ports, PortEnvironment{&terminal, nullptr});
    std::istringstream lines(save());
    std::vector<std::string> keys;
    // getline cuts at the line feed only, so a heading arrives as "GXCOMPORT\r". Cutting at the
    // first blank or carriage return leaves the bare key: port "COM5" becomes port.
    for (std::string line; std::getline(lines, line);)
        keys.push_back(line.substr(0, line.find_first_of(" \r")));
    // The key port occurs in both kinds with different meanings, so its section decides which one
    // it is. Neither autoReconnect nor active appears, as both ports have their defaults.
    EXPECT_EQ(keys, (std::vector<std::string>{"GXCOMPORT", "port", "baudrate", "databit", "parity",
                                              "stopbit", "GXUDPPORT", "ip", "port", "clientIp",
                                              "clientPort"}));
}

TEST_F(PortFileSetsTest, ParityTakesTheFirstCharacterAndAnEmptyTextKeepsIt) {
    // Loaded twice without emptying the list, so the results stand side by side: "Odd" gives 'O',
    // while the empty text leaves the default 'N'. The bare line feeds also show that reading
    // doesn't depend on carriage returns.
    load("GXCOMPORT\nparity \"Odd\"\n");
    load("GXCOMPORT\nparity \"\"\n");
    ASSERT_EQ(ports.Count(), 2);
    EXPECT_EQ(dynamic_cast<TComPort*>(ports.Ports()[0])->Parity(), 'O');
    EXPECT_EQ(dynamic_cast<TComPort*>(ports.Ports()[1])->Parity(), 'N');
}

TEST_F(PortFileSetsTest, AutomaticReconnectIsALastKeyWrittenOnlyWhenOn) {
    auto* on = new TComPort(ports, PortEnvironment{&terminal, nullptr});
    on->SetAutoReconnect(true);
    new TComPort(ports, PortEnvironment{&terminal, nullptr});
    const std::string saved = save();
    // Compares the whole text, which pins the line ends, the quotes around texts but not numbers,
    // and the place of autoReconnect after stopbit. The second section simply ends at stopbit, so
    // a port with the default setting gains no new key.
    EXPECT_EQ(saved, "GXCOMPORT\r\nport \"COM5\"\r\nbaudrate 115200\r\ndatabit 8\r\n"
                     "parity \"N\"\r\nstopbit 0\r\nautoReconnect true\r\n"
                     "GXCOMPORT\r\nport \"COM5\"\r\nbaudrate 115200\r\ndatabit 8\r\n"
                     "parity \"N\"\r\nstopbit 0\r\n");
    ports.RemoveAll();
    load(saved);
    ASSERT_EQ(ports.Count(), 2);
    EXPECT_TRUE(dynamic_cast<TComPort*>(ports.Ports()[0])->AutoReconnect());
    // A missing key has to read as off, otherwise the second port would change on its way through
    // the file.
    EXPECT_FALSE(dynamic_cast<TComPort*>(ports.Ports()[1])->AutoReconnect());
    EXPECT_EQ(save(), saved);
}

TEST_F(PortFileSetsTest, TcpPortsKeepHostPortAndReconnectWrittenOnlyWhenOn) {
    auto* on = new TTCPPort(ports, PortEnvironment{&terminal, nullptr});
    on->SetHost("esp32.local");
    on->SetPort("23");
    on->SetAutoReconnect(true);
    new TTCPPort(ports, PortEnvironment{&terminal, nullptr}); // defaults
    const std::string saved = save();
    // The first section carries three changed settings, the second only the default host and port,
    // again without autoReconnect.
    EXPECT_EQ(saved, "GXTCPPORT\r\nhost \"esp32.local\"\r\nport \"23\"\r\nautoReconnect true\r\n"
                     "GXTCPPORT\r\nhost \"192.168.1.20\"\r\nport \"5000\"\r\n");
    ports.RemoveAll();
    load(saved);
    ASSERT_EQ(ports.Count(), 2);
    auto* first = dynamic_cast<TTCPPort*>(ports.Ports()[0]);
    auto* second = dynamic_cast<TTCPPort*>(ports.Ports()[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Host(), "esp32.local");
    EXPECT_EQ(first->Port(), "23");
    EXPECT_TRUE(first->AutoReconnect());
    EXPECT_FALSE(second->AutoReconnect());
    EXPECT_EQ(save(), saved);
}

// Every kind: "active false" after the kind's last key, and only for a port switched
// off; a section without the key is a port switched on, as in every older file.
TEST_F(PortFileSetsTest, SwitchedOffIsALastKeyWrittenOnlyWhenOff) {
    const PortEnvironment environment{&terminal, nullptr};
    // Pairs each section heading with a function that makes a port of that kind, so one loop
    // covers all four. The lambdas refer to environment by reference and are only valid inside
    // this test.
    const std::pair<const char*, std::function<TGXPort*()>> kinds[] = {
        {"GXCOMPORT", [&] { return new TComPort(ports, environment); }},
        {"GXUDPPORT", [&] { return new TUDPPort(ports, environment); }},
        {"GXTCPPORT", [&] { return new TTCPPort(ports, environment); }},
        {"GXMQTTPORT", [&] { return new TMqttPort(ports, environment); }},
    };
    for (const auto& [tag, make] : kinds) {
        SCOPED_TRACE(tag);
        ports.RemoveAll();
        make()->SetActive(false);
        make();
        const std::string saved = save();
        // The text starts with the tag, so searching from position 1 finds the second section.
        // Everything before that position is the switched-off port's section, everything after it
        // the switched-on one's.
        const std::size_t second = saved.find(tag, 1);
        ASSERT_NE(second, std::string::npos) << saved;
        // Ending on this line proves both that the key was written and that no other key follows
        // it.
        EXPECT_TRUE(saved.substr(0, second).ends_with("\r\nactive false\r\n")) << saved;
        EXPECT_EQ(saved.find("active", second), std::string::npos) << saved;

        ports.RemoveAll();
        load(saved);
        ASSERT_EQ(ports.Count(), 2);
        EXPECT_FALSE(ports.Ports()[0]->Active());
        EXPECT_TRUE(ports.Ports()[1]->Active());
        EXPECT_EQ(save(), saved);
    }
    ports.RemoveAll();
    // Reading is wider than writing: "active true" is accepted though save() leaves it out, and
    // the key may stand ahead of ip without ip being lost.
    load("GXUDPPORT\r\nactive true\r\nGXUDPPORT\r\nactive false\r\nip \"10.0.0.1\"\r\n");
    ASSERT_EQ(ports.Count(), 2);
    EXPECT_TRUE(ports.Ports()[0]->Active());
    EXPECT_FALSE(ports.Ports()[1]->Active()) << "wherever the key stands in its section";
    EXPECT_EQ(dynamic_cast<TUDPPort*>(ports.Ports()[1])->LocalIp(), "10.0.0.1");
}

// With the TCP kind registered, a project of serial and UDP ports reads and saves
// exactly as it did before.
TEST_F(PortFileSetsTest, AProjectWithoutTcpPortsSavesByteForByteAsBefore) {
    const std::string before =
        "GXCOMPORT\r\nport \"/dev/ttyUSB0\"\r\nbaudrate 9600\r\ndatabit 8\r\n"
        "parity \"N\"\r\nstopbit 0\r\nGXUDPPORT\r\nip \"10.0.0.1\"\r\n"
        "port \"16000\"\r\nclientIp \"10.0.0.2\"\r\nclientPort \"16001\"\r\n";
    // The list is still empty here, so the save that follows contains just these two ports.
    load(before);
    EXPECT_EQ(save(), before);
}

} // namespace
} // namespace gaugix::test
