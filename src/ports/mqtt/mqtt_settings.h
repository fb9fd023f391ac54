// What an MQTT port is set to, and its receive map: the rows "topic=channel" joined
// by ";" as the project file keeps them ("werk/temp=5;werk/+/druck=6").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

struct MqttSettings {
    std::string Host = "localhost";
    std::string Port = "1883";
    std::string ClientId; // made unique per port when the port is created
    std::string User;     // empty: no login
    std::string Map;
    std::string CommandTopic; // payloads are protocol commands ("#5F12,3;")
    std::string SendTopic;    // every command Gaugix sends goes here
    int Qos = 0;              // 0 or 1
    std::string CaFile;       // non-empty: TLS, trusting this CA
    bool AutoReconnect = false;
};

struct MqttMapRow {
    std::string Filter; // a topic filter, "+" and "#" allowed
    int Channel = 0;
};

// The rows of a map text in order. A row without "=", with no valid filter or with
// a channel that is no number from 0 to 999 is left out.
std::vector<MqttMapRow> ParseMqttMap(std::string_view text);
// Rows back into the map text; a row whose filter holds ";" or "=" cannot be told
// apart again and is left out.
std::string FormatMqttMap(const std::vector<MqttMapRow>& rows);
// Whether the filter is a valid MQTT subscription ("a/+/b", "a/#"; not "a#").
bool IsValidMqttFilter(std::string_view filter);

// Why a topic Gaugix publishes on, or takes commands from, cannot be taken; empty
// when it can. Wildcards ("+", "#") name many topics, and a publish on one fails.
std::string MqttTopicRefusal(std::string_view topic);

// "MQTT host:port", the port in the user's words.
std::string MqttPortName(const MqttSettings& settings);

// A client id of our own: "gaugix-" and eight hex digits.
std::string NewMqttClientId();

// Why an MQTT port is not connected, naming the broker ("MQTT localhost:1883: ...").
std::string MqttFailureText(const MqttSettings& settings, std::string_view reason);

} // namespace gaugix
