/*
 * Reads and writes the receive map, makes client ids and words the port's name and failures.
 * ParseMqttMap skips a bad row instead of failing, so a mistyped row costs only itself, and it
 * leaves the judgement of filters to libmosquitto.
 */
#include "mqtt_settings.h"

#include "connect_failure.h"
#include "text/number_text.h"

#include <mosquitto.h>

#include <cstdio>
#include <random>

namespace gaugix {

bool IsValidMqttFilter(std::string_view filter) {
    if (filter.empty())
        return false;
    const std::string terminated(filter); // libmosquitto wants a C string
    return mosquitto_sub_topic_check(terminated.c_str()) == MOSQ_ERR_SUCCESS;
}

std::vector<MqttMapRow> ParseMqttMap(std::string_view text) {
    std::vector<MqttMapRow> rows;
    std::size_t pos = 0;
    // The <= lets an empty text, or the end after a last ";", through once as an empty row, which
    // has no "=" and is skipped; pos then lies past the size and the loop ends.
    while (pos <= text.size()) {
        std::size_t end = text.find(';', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view row = text.substr(pos, end - pos);
        pos = end + 1;
        // Split at the last "=", as a topic may hold one itself: "a=b=5" gives the filter "a=b"
        // and channel 5.
        const std::size_t eq = row.rfind('=');
        if (eq == std::string_view::npos)
            continue;
        int32_t channel = 0;
        // MqttRouter relies on this upper limit: its digit buffer holds four characters.
        if (!TextToInt(row.substr(eq + 1), channel) || channel > 999)
            continue;
        const std::string_view filter = row.substr(0, eq);
        if (!IsValidMqttFilter(filter))
            continue;
        rows.push_back({std::string(filter), channel});
    }
    return rows;
}

std::string FormatMqttMap(const std::vector<MqttMapRow>& rows) {
    std::string text;
    for (const MqttMapRow& row : rows) {
        if (row.Filter.find_first_of(";=") != std::string::npos)
            continue;
        if (!text.empty())
            text += ';';
        text += row.Filter + '=' + std::to_string(row.Channel);
    }
    return text;
}

std::string NewMqttClientId() {
    // Two Gaugix on one broker with the same id would throw each other off.
    static std::mt19937 generator{std::random_device{}()};
    // "gaugix-", eight hex digits and the closing null take 16 of these 24 characters.
    char id[24];
    std::snprintf(id, sizeof id, "gaugix-%08x", static_cast<unsigned>(generator()));
    return id;
}

// Looks for wildcards only, so an empty topic passes; an empty command topic means that MqttRouter
// takes no commands.
std::string MqttTopicRefusal(std::string_view topic) {
    if (topic.find_first_of("+#") != std::string_view::npos)
        return PortReason(QT_TRANSLATE_NOOP(
            "gaugix::PortReasons", "+ und # sind hier nicht erlaubt: es muss genau ein Thema "
                                   "sein (Platzhalter nur in der Tabelle „Thema → Kanal“)"));
    return {};
}

std::string MqttPortName(const MqttSettings& settings) {
    return "MQTT " + settings.Host + ":" + settings.Port;
}

std::string MqttFailureText(const MqttSettings& settings, std::string_view reason) {
    return MqttPortName(settings) + ": " + std::string(reason);
}

} // namespace gaugix
