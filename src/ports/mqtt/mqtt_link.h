// One connection to an MQTT broker on libmosquitto. The library's own network
// thread (mosquitto_loop_start) reads, writes, keeps the connection alive and, after
// a loss, reconnects with pauses growing from 1 to 5 s; every message it receives
// goes to the router in that thread. Nothing here touches a widget.
#pragma once

#include "mqtt_router.h"
#include "mqtt_settings.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct mosquitto;
struct mosquitto_message;

namespace gaugix {

class MqttLink {
public:
    static constexpr int kKeepAliveSeconds = 10;
    static constexpr int kOpenTimeoutMs = 5000;

    MqttLink(const MqttSettings& settings, std::unique_ptr<MqttRouter> router);
    ~MqttLink();
    MqttLink(const MqttLink&) = delete;
    MqttLink& operator=(const MqttLink&) = delete;

    // Connects and waits for the broker's answer; on failure `failure` says why and
    // `refusedLogin` whether the broker refused the user name or password.
    bool Open(const std::string& password, std::string& failure, bool& refusedLogin);
    // Subscribes to the mapped topics and the command topic, now and after every
    // reconnect; messages are decoded from here on.
    void StartReceiving();
    // Publishes the text on the send topic; nothing without one.
    void Publish(std::string_view text);
    void Close();

    // Whether the broker connection stands (false while libmosquitto reconnects).
    bool Up() const { return m_up.load(); }
    // Told in the network thread whenever the connection is lost or back.
    std::function<void(bool up)> OnChange;

private:
    static void onConnect(mosquitto* client, void* link, int rc);
    static void onDisconnect(mosquitto* client, void* link, int rc);
    static void onMessage(mosquitto* client, void* link, const mosquitto_message* message);
    void subscribe();
    void openAnswered(int result);

    MqttSettings m_settings;
    std::unique_ptr<MqttRouter> m_router;
    mosquitto* m_client = nullptr;
    bool m_loopRunning = false;
    std::atomic<bool> m_up{false};
    std::atomic<bool> m_receiving{false};
    std::atomic<bool> m_closing{false};

    // The broker's answer to the first connect, handed from the network thread.
    static constexpr int kPending = -1;
    static constexpr int kUnreachable = -2;
    std::mutex m_openMutex;
    std::condition_variable m_openAnswer;
    int m_openResult = kPending;
};

} // namespace gaugix
