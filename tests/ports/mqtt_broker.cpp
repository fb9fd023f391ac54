/*
 * Runs a real mosquitto process on a loopback port and a libmosquitto client that talks to it.
 * Start picks the port and writes the configuration; launch runs the process on both and waits
 * until it accepts connections, so Restart only needs Stop and launch. On the client side the
 * callbacks run on libmosquitto's network thread, which Connect starts, and leave their results in
 * members that the test thread reads under m_mutex. Connect and Subscribe block by polling those
 * members.
 */
#include "mqtt_broker.h"

#include "dies_with_test.h"
#include "port_test_support.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <mosquitto.h>

namespace gaugix::test {

namespace {

// Listening on port 0 lets the system choose; the server closes on return, which releases the
// number for mosquitto to bind. 0 means that no port was found.
quint16 freeTcpPort() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

bool accepts(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

} // namespace

MqttBroker::~MqttBroker() {
    Stop();
}

bool MqttBroker::Start(const std::string& extraConfig) {
    m_port = freeTcpPort();
    if (m_port == 0 || !m_dir.isValid())
        return false;
    QFile config(m_dir.filePath(QStringLiteral("mosquitto.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    const std::string text =
        "listener " + std::to_string(m_port) +
        " 127.0.0.1\n"
        "persistence false\n" +
        (extraConfig.empty() ? std::string("allow_anonymous true\n") : extraConfig + "\n");
    config.write(text.data(), static_cast<qint64>(text.size()));
    // Closing flushes the text to disk before mosquitto reads it.
    config.close();
    return launch();
}

bool MqttBroker::launch() {
    DiesWithTest(m_process);
    // mosquitto logs every connection; the test has nothing to learn from that.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("mosquitto"),
                    {QStringLiteral("-c"), m_dir.filePath(QStringLiteral("mosquitto.conf"))});
    if (!m_process.waitForStarted(5000))
        return false;
    // A started process is not yet a listening one, so connect until the port answers.
    return WaitUntil([this] { return accepts(m_port); });
}

void MqttBroker::Stop() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A polite end first, a kill after five seconds. The last wait reaps a killed process, so that
    // launch can reuse m_process and the port.
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

bool MqttBroker::Restart() {
    Stop();
    return launch();
}

MqttTestClient::MqttTestClient() {
    mosquitto_lib_init();
    // A null id needs a clean session, and libmosquitto then makes up an id. The callbacks get
    // `this` back as `self`, so the object must stay at its address.
    m_client = mosquitto_new(nullptr, true, this);
    mosquitto_connect_callback_set(m_client, [](mosquitto*, void* self, int rc) {
        auto* client = static_cast<MqttTestClient*>(self);
        std::lock_guard lock(client->m_mutex);
        client->m_connected = rc == 0;
    });
    mosquitto_subscribe_callback_set(m_client, [](mosquitto*, void* self, int, int, const int*) {
        auto* client = static_cast<MqttTestClient*>(self);
        std::lock_guard lock(client->m_mutex);
        ++client->m_subscribed;
    });
    mosquitto_message_callback_set(m_client, [](mosquitto*, void* self,
                                                const mosquitto_message* message) {
        auto* client = static_cast<MqttTestClient*>(self);
        std::lock_guard lock(client->m_mutex);
        client->m_received.emplace_back(message->topic,
                                        std::string(static_cast<const char*>(message->payload),
                                                    static_cast<std::size_t>(message->payloadlen)));
    });
}

MqttTestClient::~MqttTestClient() {
    // The order matters: without the disconnect, the unforced loop_stop would wait for a network
    // thread that keeps running, and destroy must not come before that thread has ended.
    mosquitto_disconnect(m_client);
    mosquitto_loop_stop(m_client, false);
    mosquitto_destroy(m_client);
}

bool MqttTestClient::Connect(quint16 port) {
    if (mosquitto_connect(m_client, "127.0.0.1", port, 10) != MOSQ_ERR_SUCCESS ||
        mosquitto_loop_start(m_client) != MOSQ_ERR_SUCCESS)
        return false;
    return WaitUntil([this] {
        std::lock_guard lock(m_mutex);
        return m_connected;
    });
}

bool MqttTestClient::Subscribe(const std::string& filter, int qos) {
    // Counted before the request, as the confirmation may arrive at once on the network thread.
    // With one earlier subscription `before` is 1, and only a count of 2 ends the wait.
    int before = 0;
    {
        std::lock_guard lock(m_mutex);
        before = m_subscribed;
    }
    if (mosquitto_subscribe(m_client, nullptr, filter.c_str(), qos) != MOSQ_ERR_SUCCESS)
        return false;
    return WaitUntil([this, before] {
        std::lock_guard lock(m_mutex);
        return m_subscribed > before;
    });
}

// True means that libmosquitto took the message, not that the broker or a subscriber has it.
bool MqttTestClient::Publish(const std::string& topic, const std::string& payload, int qos) {
    return mosquitto_publish(m_client, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                             payload.data(), qos, false) == MOSQ_ERR_SUCCESS;
}

std::vector<std::pair<std::string, std::string>> MqttTestClient::Received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

} // namespace gaugix::test
