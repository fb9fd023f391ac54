/*
 * Finds the password for an MQTT login: from the environment, then from those remembered, and last
 * by asking the user. Answers are kept per user, host and port, so ports sharing an account ask
 * once.
 */
#include "mqtt_password.h"

#include <cstdlib>
#include <map>

namespace gaugix {

namespace {

std::map<std::string, std::string>& remembered() {
    static std::map<std::string, std::string> passwords;
    return passwords;
}

std::string accountOf(const MqttSettings& settings) {
    return settings.User + "@" + settings.Host + ":" + settings.Port;
}

} // namespace

bool MqttPasswords::Find(const MqttSettings& settings, std::string& password) {
    password.clear();
    if (settings.User.empty())
        return true;
    // A variable that is set but empty counts too and gives an empty password; Forget has no
    // effect on it.
    if (const char* fromEnvironment = std::getenv("GAUGIX_MQTT_PASSWORD")) {
        password = fromEnvironment;
        return true;
    }
    const std::string account = accountOf(settings);
    if (const auto it = remembered().find(account); it != remembered().end()) {
        password = it->second;
        return true;
    }
    if (!Ask || !Ask(account, password))
        return false;
    remembered()[account] = password;
    return true;
}

void MqttPasswords::Forget(const MqttSettings& settings) {
    remembered().erase(accountOf(settings));
}

void MqttPasswords::ForgetAll() {
    remembered().clear();
}

} // namespace gaugix
