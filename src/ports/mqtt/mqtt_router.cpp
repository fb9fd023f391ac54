/*
 * Turns one broker message into terminal commands, all in the thread that calls Route. The command
 * topic is served first, through DatagramFramer; then each matching map row has setChannel build a
 * command in m_command. Both ways hand their commands to a ReceiveHandler. The buffers and the
 * told flag have no lock, so Route must not run in two threads at once.
 */
#include "mqtt_router.h"

#include "protocol/command_framer.h"
#include "receive_handler.h"
#include "text/number_text.h"

#include <mosquitto.h>

#include <algorithm>
#include <cstring>

namespace gaugix {

namespace {

bool matches(const std::string& filter, const char* topic) {
    bool result = false;
    return mosquitto_topic_matches_sub(filter.c_str(), topic, &result) == MOSQ_ERR_SUCCESS &&
           result;
}

} // namespace

MqttRouter::MqttRouter(TTerminal& terminal, TerminalEcho* echo,
                       const std::atomic<bool>* isTerminalPort, std::vector<MqttMapRow> rows,
                       std::string commandTopic)
    : m_terminal(terminal), m_echo(echo), m_isTerminalPort(isTerminalPort), m_rows(std::move(rows)),
      m_commandTopic(std::move(commandTopic)), m_payload(new char[kMaxPayload]) {}

TerminalEcho* MqttRouter::echo() const {
    return m_isTerminalPort != nullptr && m_isTerminalPort->load() ? m_echo : nullptr;
}

void MqttRouter::Route(const char* topic, const void* payload, std::size_t size) {
    const char* bytes = static_cast<const char*>(payload);
    if (!m_commandTopic.empty() && matches(m_commandTopic, topic)) {
        const std::size_t n = std::min(size, kMaxPayload);
        // The framer works in place and the broker's bytes are const, hence the copy.
        std::memcpy(m_payload.get(), bytes, n);
        ReceiveHandler handler(m_terminal, echo());
        DatagramFramer::Feed(m_payload.get(), n, handler);
    }
    // Every row that matches: "werk/+/temp" and "werk/halle1/temp" may both be wanted.
    for (const MqttMapRow& row : m_rows) {
        // setChannel stands before the told flag so that it still runs after the one report; with
        // the two swapped, a single overlong payload would stop every later message from setting
        // its channel.
        if (matches(row.Filter, topic) && !setChannel(row.Channel, bytes, size) && !m_toldTooLong) {
            m_toldTooLong = true;
            if (OnTooLong)
                OnTooLong(topic);
        }
    }
}

bool MqttRouter::setChannel(int channel, const char* payload, std::size_t size) {
    // "#" and the channel digits, then the letter and the payload, then ";": within
    // the protocol's 255 characters. A cut number would be another number.
    char digits[4];
    // Digits come out last first and are written back in reverse: 120 is stored as 0, 2, 1.
    // Channel 0 still gives one digit.
    int digitCount = 0;
    for (int rest = channel;;) {
        digits[digitCount++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
        if (rest == 0)
            break;
    }
    std::size_t n = 0;
    m_command[n++] = '#';
    while (digitCount > 0)
        m_command[n++] = digits[--digitCount];
    const std::size_t letter = n++;
    // n already counts "#", the digits and the letter; the 1 is for ";". With 255 characters,
    // channel 5 leaves room for 251 and channel 999 for 249.
    const std::size_t room = kMaxCommandLength - n - 1;
    if (size > room)
        return false;
    const std::size_t length = size;
    for (std::size_t i = 0; i < length; ++i)
        m_command[n + i] = BlankControl(payload[i]);
    double value = 0;
    m_command[letter] = TextToReal(std::string_view(m_command + n, length), value) ? 'F' : 'S';
    n += length;
    m_command[n++] = ';';
    ReceiveHandler handler(m_terminal, echo());
    for (std::size_t i = 0; i < n; ++i)
        handler.Echo(m_command[i]);
    handler.Echo('\\');
    handler.Command(std::string_view(m_command, n));
    return true;
}

} // namespace gaugix
