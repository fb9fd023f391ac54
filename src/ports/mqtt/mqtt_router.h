// What an MQTT port does with each message it receives, in the client's network
// thread: a message on a mapped topic sets that row's channel as an F command would
// (a number payload, either decimal mark) or as an S command would (any other
// text); a message on the command topic is read like a UDP datagram, so a device
// may publish exactly what it would send over UDP. A mapped payload too long for a
// command is dropped whole, never read cut short. Allocates nothing.
#pragma once

#include "mqtt_settings.h"
#include "protocol/channel.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gaugix {

class TTerminal;
class TerminalEcho;

class MqttRouter {
public:
    // The largest command-topic payload read whole; the rest of a longer one is cut.
    static constexpr std::size_t kMaxPayload = 65536;

    MqttRouter(TTerminal& terminal, TerminalEcho* echo, const std::atomic<bool>* isTerminalPort,
               std::vector<MqttMapRow> rows, std::string commandTopic);

    // One message: topic a C string, payload as the broker gave it.
    void Route(const char* topic, const void* payload, std::size_t size);

    const std::vector<MqttMapRow>& Rows() const { return m_rows; }
    const std::string& CommandTopic() const { return m_commandTopic; }

    // Told the first time a mapped payload was too long for a command, in the
    // thread that routes.
    std::function<void(const char* topic)> OnTooLong;

private:
    TerminalEcho* echo() const;
    // False when the payload does not fit into a command.
    bool setChannel(int channel, const char* payload, std::size_t size);

    TTerminal& m_terminal;
    TerminalEcho* m_echo;
    const std::atomic<bool>* m_isTerminalPort;
    std::vector<MqttMapRow> m_rows;
    std::string m_commandTopic;
    std::unique_ptr<char[]> m_payload; // the command topic's payload, framed in place
    char m_command[kMaxCommandLength + 1];
    bool m_toldTooLong = false;
};

} // namespace gaugix
