#include "mqtt_link.h"

#include "text/number_text.h"

#include <mosquitto.h>

#include <chrono>
#include <mutex>

namespace gaugix {

namespace {

void initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

// The broker's CONNACK codes (MQTT 3.1.1) in the user's words.
const char* connackReason(int rc) {
    switch (rc) {
    case 2:
        return "Client-ID abgelehnt";
    case 4:
    case 5:
        return "Anmeldung abgelehnt";
    default:
        return "Broker lehnt die Verbindung ab";
    }
}

} // namespace

MqttLink::MqttLink(const MqttSettings& settings, std::unique_ptr<MqttRouter> router)
    : m_settings(settings), m_router(std::move(router)) {
    initLibrary();
}

MqttLink::~MqttLink() {
    Close();
}

bool MqttLink::Open(const std::string& password, std::string& failure, bool& refusedLogin) {
    refusedLogin = false;
    const MqttSettings& s = m_settings;
    int32_t port = 0;
    if (!TextToInt(s.Port, port) || port < 1 || port > 65535) {
        failure = MqttFailureText(s, "keine gültige Portnummer");
        return false;
    }
    m_client = mosquitto_new(s.ClientId.empty() ? nullptr : s.ClientId.c_str(), true, this);
    if (m_client == nullptr) {
        failure = MqttFailureText(s, "Client-ID ungültig");
        return false;
    }
    mosquitto_int_option(m_client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    if (!s.User.empty())
        mosquitto_username_pw_set(m_client, s.User.c_str(), password.c_str());
    if (!s.CaFile.empty() && mosquitto_tls_set(m_client, s.CaFile.c_str(), nullptr, nullptr,
                                               nullptr, nullptr) != MOSQ_ERR_SUCCESS) {
        failure = MqttFailureText(s, "CA-Datei nicht lesbar: " + s.CaFile);
        Close();
        return false;
    }
    mosquitto_reconnect_delay_set(m_client, 1, 5, true);
    mosquitto_connect_callback_set(m_client, &MqttLink::onConnect);
    mosquitto_disconnect_callback_set(m_client, &MqttLink::onDisconnect);
    mosquitto_message_callback_set(m_client, &MqttLink::onMessage);

    const int rc = mosquitto_connect_async(m_client, s.Host.c_str(), port, kKeepAliveSeconds);
    if (rc == MOSQ_ERR_EAI) {
        failure = MqttFailureText(s, "Rechner unbekannt");
        Close();
        return false;
    }
    if (rc != MOSQ_ERR_SUCCESS) {
        failure = MqttFailureText(s, "Broker nicht erreichbar");
        Close();
        return false;
    }
    m_loopRunning = mosquitto_loop_start(m_client) == MOSQ_ERR_SUCCESS;
    int result = kPending;
    {
        std::unique_lock lock(m_openMutex);
        m_openAnswer.wait_for(lock, std::chrono::milliseconds(kOpenTimeoutMs),
                              [this] { return m_openResult != kPending; });
        result = m_openResult;
    }
    if (result == 0)
        return true;
    if (result == kPending)
        failure = MqttFailureText(s, "Broker antwortet nicht");
    else if (result == kUnreachable)
        failure = MqttFailureText(s, "Broker nicht erreichbar");
    else
        failure = MqttFailureText(s, connackReason(result));
    refusedLogin = result == 4 || result == 5;
    Close();
    return false;
}

void MqttLink::StartReceiving() {
    m_receiving.store(true);
    if (m_up.load())
        subscribe();
}

void MqttLink::subscribe() {
    const int qos = m_settings.Qos == 1 ? 1 : 0;
    for (const MqttMapRow& row : m_router->Rows())
        mosquitto_subscribe(m_client, nullptr, row.Filter.c_str(), qos);
    if (!m_router->CommandTopic().empty())
        mosquitto_subscribe(m_client, nullptr, m_router->CommandTopic().c_str(), qos);
}

void MqttLink::Publish(std::string_view text) {
    if (m_client == nullptr || m_settings.SendTopic.empty())
        return;
    // While the broker is away libmosquitto drops QoS 0 messages and queues QoS 1.
    mosquitto_publish(m_client, nullptr, m_settings.SendTopic.c_str(),
                      static_cast<int>(text.size()), text.data(), m_settings.Qos == 1 ? 1 : 0,
                      false);
}

void MqttLink::Close() {
    if (m_client == nullptr)
        return;
    m_closing.store(true);
    mosquitto_disconnect(m_client);
    if (m_loopRunning)
        mosquitto_loop_stop(m_client, false);
    m_loopRunning = false;
    mosquitto_destroy(m_client);
    m_client = nullptr;
    m_up.store(false);
}

void MqttLink::openAnswered(int result) {
    {
        std::lock_guard lock(m_openMutex);
        if (m_openResult != kPending)
            return;
        m_openResult = result;
    }
    m_openAnswer.notify_all();
}

void MqttLink::onConnect(mosquitto*, void* obj, int rc) {
    auto* link = static_cast<MqttLink*>(obj);
    if (rc != 0) {
        link->openAnswered(rc);
        return;
    }
    link->m_up.store(true);
    // A clean session forgets the subscriptions: a reconnect makes them anew.
    if (link->m_receiving.load())
        link->subscribe();
    bool first = false;
    {
        std::lock_guard lock(link->m_openMutex);
        first = link->m_openResult == kPending;
    }
    if (first)
        link->openAnswered(0);
    else if (link->OnChange)
        link->OnChange(true);
}

void MqttLink::onDisconnect(mosquitto*, void* obj, int rc) {
    auto* link = static_cast<MqttLink*>(obj);
    link->openAnswered(kUnreachable);
    const bool wasUp = link->m_up.exchange(false);
    if (rc == 0 || link->m_closing.load())
        return; // we hung up ourselves
    if (wasUp && link->OnChange)
        link->OnChange(false);
}

void MqttLink::onMessage(mosquitto*, void* obj, const mosquitto_message* message) {
    auto* link = static_cast<MqttLink*>(obj);
    if (!link->m_receiving.load() || message->topic == nullptr)
        return;
    link->m_router->Route(message->topic, message->payload,
                          static_cast<std::size_t>(message->payloadlen));
}

} // namespace gaugix
