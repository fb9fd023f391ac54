/*
 * Holds one connection to an MQTT broker and passes received messages to the router. Open checks
 * the settings and starts an opener thread, which begins the connect and then starts
 * libmosquitto's network thread; the callbacks run there. The threads share atomics: m_answer
 * keeps the first outcome for good, m_up follows the connection as it comes and goes, and
 * m_receiving and m_closing carry the owner's wishes. OnChange must be set before Open, as the
 * opener may call it at once. A closed link cannot be used again, because m_closing is not reset.
 */
#include "mqtt_link.h"

#include "connect_failure.h"
#include "text/number_text.h"

#include <QCoreApplication>

#include <mosquitto.h>

#include <mutex>

namespace gaugix {

namespace {

// mosquitto_lib_init must run before other libmosquitto calls and is not thread-safe, so it is
// done once, however many links there are.
void initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

// The broker's CONNACK codes (MQTT 3.1.1) in the user's words.
std::string connackReason(int rc) {
    switch (rc) {
    case 2:
        return PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons", "Client-ID abgelehnt"));
    case 4:
    case 5:
        return PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons", "Anmeldung abgelehnt"));
    default:
        return PortReason(
            QT_TRANSLATE_NOOP("gaugix::PortReasons", "Broker lehnt die Verbindung ab"));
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

bool MqttLink::Open(const std::string& password, std::string& failure) {
    const MqttSettings& s = m_settings;
    int32_t port = 0;
    // Checked before a client exists, so this return has nothing to free. 0 and 65536 are both
    // refused.
    if (!TextToInt(s.Port, port) || port < 1 || port > 65535) {
        failure = MqttFailureText(
            s, PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons", "keine gültige Portnummer")));
        return false;
    }
    // A null client ID makes libmosquitto generate one, which it allows just with a clean session,
    // the true here. The last argument comes back to the callbacks as obj.
    m_client = mosquitto_new(s.ClientId.empty() ? nullptr : s.ClientId.c_str(), true, this);
    if (m_client == nullptr) {
        failure = MqttFailureText(
            s, PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons", "Client-ID ungültig")));
        return false;
    }
    mosquitto_int_option(m_client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    if (!s.User.empty())
        mosquitto_username_pw_set(m_client, s.User.c_str(), password.c_str());
    // Without a CA file the connection is made without TLS. The null arguments mean that no client
    // certificate is presented.
    if (!s.CaFile.empty() && mosquitto_tls_set(m_client, s.CaFile.c_str(), nullptr, nullptr,
                                               nullptr, nullptr) != MOSQ_ERR_SUCCESS) {
        failure = MqttFailureText(
            s, QCoreApplication::translate("gaugix::PortReasons", "CA-Datei nicht lesbar: %1")
                   .arg(QString::fromStdString(s.CaFile))
                   .toStdString());
        Close();
        return false;
    }
    mosquitto_reconnect_delay_set(m_client, 1, 5, true);
    // The callbacks are set before the opener starts, so that no early event from the network
    // thread is missed.
    mosquitto_connect_callback_set(m_client, &MqttLink::onConnect);
    mosquitto_disconnect_callback_set(m_client, &MqttLink::onDisconnect);
    mosquitto_message_callback_set(m_client, &MqttLink::onMessage);

    // The name lookup inside mosquitto_connect_async may take seconds: not here.
    m_opener = std::thread([this, port] {
        const int rc =
            mosquitto_connect_async(m_client, m_settings.Host.c_str(), port, kKeepAliveSeconds);
        // The network thread is not started after such a failure, so nothing retries and this
        // answer is final.
        if (rc != MOSQ_ERR_SUCCESS) {
            answered(rc == MOSQ_ERR_EAI ? Answer::UnknownHost : Answer::Unreachable);
            return;
        }
        // If Close has begun meanwhile, no network thread is started that it would then have to
        // stop.
        if (!m_closing.load())
            m_loopRunning = mosquitto_loop_start(m_client) == MOSQ_ERR_SUCCESS;
    });
    return true;
}

void MqttLink::StartReceiving() {
    // The flag is set before m_up is read, while onConnect sets m_up before it reads the flag.
    // Whichever runs second sees the other's value, so the subscriptions are not missed; if both
    // subscribe, the broker just replaces the same ones.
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

int MqttLink::Publish(std::string_view text) {
    // Having no send topic counts as success, so the caller reports no failure.
    if (m_client == nullptr || m_settings.SendTopic.empty())
        return MOSQ_ERR_SUCCESS;
    // Not while the opener may still be inside mosquitto_connect_async.
    if (m_answer.load() != Answer::Accepted)
        return MOSQ_ERR_NO_CONN;
    // While the broker is away libmosquitto drops QoS 0 messages and queues QoS 1.
    return mosquitto_publish(m_client, nullptr, m_settings.SendTopic.c_str(),
                             static_cast<int>(text.size()), text.data(),
                             m_settings.Qos == 1 ? 1 : 0, false);
}

void MqttLink::Close() {
    if (m_client == nullptr)
        return;
    // The order matters. The flag silences OnChange and keeps the opener from starting the loop;
    // the join ends its use of m_client and makes m_loopRunning readable. mosquitto_disconnect
    // then lets the network thread finish by itself, which mosquitto_loop_stop without force waits
    // for. The join may last as long as a name lookup still under way.
    m_closing.store(true);
    if (m_opener.joinable())
        m_opener.join();
    mosquitto_disconnect(m_client);
    if (m_loopRunning)
        mosquitto_loop_stop(m_client, false);
    m_loopRunning = false;
    mosquitto_destroy(m_client);
    m_client = nullptr;
    m_up.store(false);
}

bool MqttLink::RefusedLogin() const {
    const int code = m_refusal.load();
    return m_answer.load() == Answer::Refused && (code == 4 || code == 5);
}

std::string MqttLink::WhyDown() const {
    switch (m_answer.load()) {
    case Answer::Pending:
        return PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons", "Broker antwortet nicht"));
    case Answer::Refused:
        return connackReason(m_refusal.load());
    case Answer::Unreachable:
        return PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons", "Broker nicht erreichbar"));
    case Answer::UnknownHost:
        return PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons", "Rechner unbekannt"));
    case Answer::Accepted:
        break;
    }
    return PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons", "Verbindung zum Broker verloren"));
}

void MqttLink::answered(Answer answer, int refusal) {
    // The code is stored before the answer, so a thread that reads Refused also finds its code.
    m_refusal.store(refusal);
    Answer pending = Answer::Pending;
    // The exchange succeeds just for the first answer. A refusal during a later reconnect leaves
    // Accepted standing and raises no OnChange.
    if (m_answer.compare_exchange_strong(pending, answer))
        changed();
}

void MqttLink::changed() {
    if (!m_closing.load() && OnChange)
        OnChange();
}

void MqttLink::onConnect(mosquitto*, void* obj, int rc) {
    auto* link = static_cast<MqttLink*>(obj);
    if (rc != 0) {
        // Later refusals leave the link down while libmosquitto tries on.
        link->answered(Answer::Refused, rc);
        return;
    }
    link->m_up.store(true);
    // A clean session forgets the subscriptions: a reconnect makes them anew.
    if (link->m_receiving.load())
        link->subscribe();
    if (link->m_answer.load() == Answer::Pending)
        link->answered(Answer::Accepted);
    else
        link->changed();
}

void MqttLink::onDisconnect(mosquitto*, void* obj, int rc) {
    auto* link = static_cast<MqttLink*>(obj);
    // The old value tells a real loss from a failed retry: with m_up already false, further
    // failures are not reported again.
    const bool wasUp = link->m_up.exchange(false);
    if (rc == 0 || link->m_closing.load())
        return; // we hung up ourselves
    if (link->m_answer.load() == Answer::Pending)
        link->answered(Answer::Unreachable);
    else if (wasUp)
        link->changed();
}

void MqttLink::onMessage(mosquitto*, void* obj, const mosquitto_message* message) {
    auto* link = static_cast<MqttLink*>(obj);
    // Messages arriving before StartReceiving are dropped, not kept for later.
    if (!link->m_receiving.load() || message->topic == nullptr)
        return;
    link->m_router->Route(message->topic, message->payload,
                          static_cast<std::size_t>(message->payloadlen));
}

} // namespace gaugix
