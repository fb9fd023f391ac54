/*
 * Publishes the simulator's commands through libmosquitto and prints those that arrive on the
 * listening topic. Open starts the library's network thread, on which the callbacks run; they pass
 * results to the calling thread through m_mutex and m_changed, where Open and Flush wait. Publish
 * needs a client that Open has created.
 */
#include "mqtt_device.h"

#include "print_commands.h"

#include "protocol/command_framer.h"

#include <mosquitto.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

MqttDevice::~MqttDevice() {
    if (m_client == nullptr)
        return;
    // The order matters: the disconnect lets the network thread end, loop_stop waits for it, and
    // only then can the client go, since the callbacks use it and this object.
    mosquitto_disconnect(m_client);
    mosquitto_loop_stop(m_client, false);
    mosquitto_destroy(m_client);
}

bool MqttDevice::Open(const std::string& host, int port, const std::string& topic,
                      const std::string& listenTopic, QString& error) {
    mosquitto_lib_init();
    m_topic = topic;
    m_listenTopic = listenTopic;
    m_client = mosquitto_new(nullptr, true, this);
    mosquitto_connect_callback_set(m_client, [](mosquitto* client, void* self, int rc) {
        auto* device = static_cast<MqttDevice*>(self);
        // Subscribing here and not in Open renews the subscription after each reconnect, as a
        // clean session loses it.
        if (rc == 0 && !device->m_listenTopic.empty())
            mosquitto_subscribe(client, nullptr, device->m_listenTopic.c_str(), 0);
        std::lock_guard lock(device->m_mutex);
        device->m_connectResult = rc;
        device->m_changed.notify_all();
    });
    mosquitto_publish_callback_set(m_client, [](mosquitto*, void* self, int mid) {
        auto* device = static_cast<MqttDevice*>(self);
        std::lock_guard lock(device->m_mutex);
        device->m_lastSent = mid;
        device->m_changed.notify_all();
    });
    mosquitto_message_callback_set(m_client, [](mosquitto*, void*, const mosquitto_message* m) {
        std::vector<char> payload(static_cast<const char*>(m->payload),
                                  static_cast<const char*>(m->payload) + m->payloadlen);
        PrintCommands print;
        gaugix::DatagramFramer::Feed(payload.data(), payload.size(), print);
    });
    int rc = mosquitto_connect(m_client, host.c_str(), port, 30);
    if (rc == MOSQ_ERR_SUCCESS)
        rc = mosquitto_loop_start(m_client);
    if (rc != MOSQ_ERR_SUCCESS) {
        error =
            QString::fromUtf8(rc == MOSQ_ERR_ERRNO ? std::strerror(errno) : mosquitto_strerror(rc));
        return false;
    }
    std::unique_lock lock(m_mutex);
    // The predicate also sees an answer that came before the wait began. After five seconds
    // without one the result is still -1; a refusal is above 0.
    m_changed.wait_for(lock, std::chrono::seconds(5), [this] { return m_connectResult >= 0; });
    if (m_connectResult != 0) {
        error = m_connectResult < 0 ? QStringLiteral("no answer from the broker")
                                    : QString::fromUtf8(mosquitto_connack_string(m_connectResult));
        return false;
    }
    return true;
}

void MqttDevice::Publish(const char* data, int size) {
    int mid = 0;
    mosquitto_publish(m_client, &mid, m_topic.c_str(), size, data, 0, false);
    std::lock_guard lock(m_mutex);
    m_lastQueued = mid;
}

void MqttDevice::Flush() {
    std::unique_lock lock(m_mutex);
    // Messages leave in order, so the id of the last one stands for all. With nothing published
    // both ids are 0 and this returns at once.
    m_changed.wait_for(lock, std::chrono::seconds(5),
                       [this] { return m_lastSent == m_lastQueued; });
}
