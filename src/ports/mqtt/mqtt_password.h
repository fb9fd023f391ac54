// MQTT passwords: never in the project file. GAUGIX_MQTT_PASSWORD, when set, serves
// every port; otherwise the user is asked once per user and broker, and the answer
// is kept in memory until the program ends. GUI thread only.
#pragma once

#include "mqtt_settings.h"

#include <functional>
#include <string>

namespace gaugix {

class MqttPasswords {
public:
    // Asks for the password of `account` ("user@host:port"); false when the user
    // cancelled. The start-up routine sets a dialog; without one nobody is asked.
    static inline std::function<bool(const std::string& account, std::string& password)> Ask;

    // The password the settings' user logs in with; false when none could be had.
    // Without a user there is nothing to ask and the password is empty.
    static bool Find(const MqttSettings& settings, std::string& password);
    // A password the broker refused is asked for again at the next connect.
    static void Forget(const MqttSettings& settings);
    static void ForgetAll();
};

} // namespace gaugix
