// A real mosquitto broker for a test, on a free port of 127.0.0.1, anonymous
// clients allowed; and a plain libmosquitto client that plays the device or a
// second subscriber. The broker dies with the test program.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct mosquitto;

namespace gaugix::test {

class MqttBroker {
public:
    MqttBroker() = default;
    ~MqttBroker();
    MqttBroker(const MqttBroker&) = delete;
    MqttBroker& operator=(const MqttBroker&) = delete;

    // Starts on a free port; a restart keeps the port. `extraConfig` lines are
    // added to the configuration (allow_anonymous false, say).
    bool Start(const std::string& extraConfig = {});
    void Stop();
    bool Restart();

    quint16 Port() const { return m_port; }
    std::string PortText() const { return std::to_string(m_port); }

private:
    bool launch();

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

class MqttTestClient {
public:
    MqttTestClient();
    ~MqttTestClient();
    MqttTestClient(const MqttTestClient&) = delete;
    MqttTestClient& operator=(const MqttTestClient&) = delete;

    bool Connect(quint16 port);
    // Subscribes and waits until the broker has confirmed it.
    bool Subscribe(const std::string& filter, int qos = 0);
    bool Publish(const std::string& topic, const std::string& payload, int qos = 0);
    // Topic and payload of every message received so far.
    std::vector<std::pair<std::string, std::string>> Received() const;

private:
    mosquitto* m_client = nullptr;
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, std::string>> m_received;
    int m_subscribed = 0;
    bool m_connected = false;
};

} // namespace gaugix::test
