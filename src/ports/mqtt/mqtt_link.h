// One connection to an MQTT broker on libmosquitto. Opening returns at once: a
// thread of ours resolves the name and starts the connect, then libmosquitto's own
// network thread (mosquitto_loop_start) waits for the broker's answer, reads,
// writes, keeps the connection alive and, after a loss, reconnects with pauses
// growing from 1 to 5 s; every message it receives goes to the router in that
// thread. Nothing here touches a widget or waits for the broker.
#pragma once

#include "mqtt_router.h"
#include "mqtt_settings.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

struct mosquitto;
struct mosquitto_message;

namespace gaugix {

class MqttLink {
public:
    static constexpr int kKeepAliveSeconds = 10;

    // The broker's answer to the first connect.
    enum class Answer { Pending, Accepted, Refused, Unreachable, UnknownHost };

    MqttLink(const MqttSettings& settings, std::unique_ptr<MqttRouter> router);
    ~MqttLink();
    MqttLink(const MqttLink&) = delete;
    MqttLink& operator=(const MqttLink&) = delete;

    // Starts connecting and returns at once. False, with `failure` saying why, only
    // for settings that cannot work (no port number, a CA file that cannot be read).
    bool Open(const std::string& password, std::string& failure);
    // Subscribes to the mapped topics and the command topic, now and after every
    // reconnect; messages are decoded from here on.
    void StartReceiving();
    // Publishes the text on the send topic (nothing without one); libmosquitto's
    // result, MOSQ_ERR_SUCCESS when it took the message.
    int Publish(std::string_view text);
    // Waits for our threads; the broker is not waited for.
    void Close();

    Answer FirstAnswer() const { return m_answer.load(); }
    // Whether the broker connection stands (false while connecting or reconnecting).
    bool Up() const { return m_up.load(); }
    // The broker refused the user name or password at the first connect.
    bool RefusedLogin() const;
    // Why the connection does not stand, in the user's words ("Broker antwortet nicht").
    std::string WhyDown() const;

    // Told in our opener or libmosquitto's thread whenever the first answer came,
    // or the connection was lost or is back.
    std::function<void()> OnChange;

private:
    static void onConnect(mosquitto* client, void* link, int rc);
    static void onDisconnect(mosquitto* client, void* link, int rc);
    static void onMessage(mosquitto* client, void* link, const mosquitto_message* message);
    void subscribe();
    void answered(Answer answer, int refusal = 0);
    void changed();

    MqttSettings m_settings;
    std::unique_ptr<MqttRouter> m_router;
    mosquitto* m_client = nullptr;
    std::thread m_opener;
    bool m_loopRunning = false; // written by the opener, read after it was joined
    std::atomic<bool> m_up{false};
    std::atomic<bool> m_receiving{false};
    std::atomic<bool> m_closing{false};
    std::atomic<Answer> m_answer{Answer::Pending};
    std::atomic<int> m_refusal{0}; // the CONNACK code of a refusal
};

} // namespace gaugix
