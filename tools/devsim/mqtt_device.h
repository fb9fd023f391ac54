// The simulator as a device on an MQTT broker: publishes every write on one topic
// (Gaugix's command topic) and prints every command that arrives on another (the
// topic Gaugix sends to), one per line. libmosquitto runs its own network thread.
#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <string>

struct mosquitto;

class MqttDevice {
public:
    MqttDevice() = default;
    ~MqttDevice();
    MqttDevice(const MqttDevice&) = delete;
    MqttDevice& operator=(const MqttDevice&) = delete;

    // Connects and waits (bounded) for the broker's answer; listenTopic may be empty.
    bool Open(const std::string& host, int port, const std::string& topic,
              const std::string& listenTopic, QString& error);
    void Publish(const char* data, int size);
    // Waits (bounded) until every message published so far has left.
    void Flush();

private:
    mosquitto* m_client = nullptr;
    std::string m_topic;
    std::string m_listenTopic;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_connectResult = -1; // -1 while waiting for the broker's answer
    int m_lastQueued = 0;     // message id of the last publish
    int m_lastSent = 0;
};
