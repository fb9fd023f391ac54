// What one MQTT message becomes, without a broker: the command each mapped payload
// stands for, the command topic read like a datagram, and a path that allocates
// nothing once running.
#include "mqtt/mqtt_router.h"
#include "port_test_support.h"
#include "protocol/terminal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
thread_local bool t_countAllocations = false;
thread_local int t_allocations = 0;

void* allocate(std::size_t size) {
    if (t_countAllocations)
        ++t_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace gaugix::test {
namespace {

class MqttRouterTest : public testing::Test {
protected:
    MqttRouter& router(const std::string& map, const std::string& commandTopic,
                       TerminalEcho* echo) {
        m_router = std::make_unique<MqttRouter>(terminal, echo, &terminalPort, ParseMqttMap(map),
                                                commandTopic);
        return *m_router;
    }
    void route(const std::string& topic, const std::string& payload) {
        m_router->Route(topic.c_str(), payload.data(), payload.size());
    }

    TTerminal terminal;
    RecordingEcho echo;
    std::atomic<bool> terminalPort{true};
    std::unique_ptr<MqttRouter> m_router;
};

TEST_F(MqttRouterTest, EachMappedPayloadBecomesTheCommandItStandsFor) {
    router("a=5;b/+=123;c/#=0;d=7", "", &echo);
    struct Case {
        const char* Topic;
        std::string Payload;
        std::vector<std::string> Listed; // the commands the terminal lists
    };
    const std::string longText(300, 'x');
    const Case cases[] = {
        {"a", "12.5", {"'#5F12.5;'"}},
        {"a", "-1,5E3", {"'#5F-1,5E3;'"}},
        {"a", "zwölf", {"'#5Szwölf;'"}},
        {"a", "", {"'#5S;'"}},                           // no payload: an empty text
        {"a", "1;2", {"'#5S1;2;'"}},                     // a ";" is the text's own
        {"a", std::string("x\ny\0", 4), {"'#5Sx y ;'"}}, // control characters become blanks
        {"b/7", "1", {"'#123F1;'"}},
        {"b/7/8", "1", {}},
        {"c/a/b", "Hallo", {"'#0SHallo;'"}}, // channel 0 is the console's
        // Up to 255 characters with "#7", the letter and ";"; longer is dropped, not cut.
        {"d", std::string(251, 'x'), {"'#7S" + std::string(251, 'x') + ";'"}},
        {"d", longText, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Topic + (" " + c.Payload.substr(0, 20)));
        const std::size_t before = echo.Commands().size();
        route(c.Topic, c.Payload);
        std::vector<std::string> listed;
        for (std::size_t i = before; i < echo.Commands().size(); ++i)
            listed.push_back(echo.Commands()[i].first);
        EXPECT_EQ(listed, c.Listed);
    }
}

// A long number cut short would be another number (300 "1"s read as 1,1E250).
TEST_F(MqttRouterTest, APayloadTooLongForACommandLeavesTheChannelAndIsToldOnce) {
    MqttRouter& r = router("a=5;b=6", "", &echo);
    std::vector<std::string> told;
    r.OnTooLong = [&told](const char* topic) { told.emplace_back(topic); };
    route("a", "7");
    route("a", std::string(300, '1'));
    route("b", std::string(252, '2'));
    route("b", "8");
    EXPECT_EQ(ChannelValue(terminal, 5), 7.0);
    EXPECT_EQ(ChannelValue(terminal, 6), 8.0);
    EXPECT_EQ(told, std::vector<std::string>{"a"});
}

TEST_F(MqttRouterTest, AMessageMatchingSeveralRowsSetsEachAndTheCommandTopicIsFramed) {
    router("werk/+/temp=5;werk/halle1/temp=6", "werk/befehle", &echo);
    route("werk/halle1/temp", "20");
    EXPECT_EQ(ChannelValue(terminal, 5), 20.0);
    EXPECT_EQ(ChannelValue(terminal, 6), 20.0);
    route("werk/befehle", "Lärm #8F8; #9F");
    EXPECT_EQ(ChannelValue(terminal, 8), 8.0);
    // The command topic is echoed as a datagram is, with its end mark.
    EXPECT_NE(echo.Chars().find("Lärm #8F8; #9F\\"), std::string::npos);
}

TEST_F(MqttRouterTest, RoutingAllocatesNothing) {
    MqttRouter& r = router("werk/+/temp=5;text=6", "befehle", nullptr);
    const std::string payloads[] = {"21,5", "Eins", "#5F1;#6SZwei;"};
    const char* topics[] = {"werk/h/temp", "text", "befehle"};
    for (int pass = 0; pass < 2; ++pass) { // the first pass fills the channel texts
        t_allocations = 0;
        t_countAllocations = pass == 1;
        for (int i = 0; i < 3; ++i)
            r.Route(topics[i], payloads[i].data(), payloads[i].size());
        t_countAllocations = false;
    }
    EXPECT_EQ(t_allocations, 0);
    EXPECT_EQ(ChannelText(terminal, 6), "Zwei");
}

} // namespace
} // namespace gaugix::test
