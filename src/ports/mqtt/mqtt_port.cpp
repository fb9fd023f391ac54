/*
 * Drives an MQTT port from the GUI thread on top of MqttLink, whose threads report back here.
 * Connect finds the password, builds router and link and starts a timer for the broker's first
 * answer. From then on the link's events arrive twice: OnChange sets m_lost at once in the foreign
 * thread, and linkChanged later updates Failure in the GUI thread. m_lost marks a connection that
 * is to end; Disconnect then turns the cause into the final Failure text. LoopWake is raised so
 * that the connected loop notices changes.
 */
#include "mqtt_port.h"

#include "connect_failure.h"
#include "mqtt_password.h"
#include "mqtt_router.h"
#include "protocol/loop_wake.h"

#include <QCoreApplication>

#include <mosquitto.h>

namespace gaugix {

namespace {

std::string publishFailureText(int rc) {
    switch (rc) {
    case MOSQ_ERR_NO_CONN:
    case MOSQ_ERR_CONN_LOST:
        return PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons",
                                            "Senden fehlgeschlagen, keine Verbindung zum Broker"));
    // An invalid argument is put down to the send topic, the part of the message that comes from
    // the user's settings.
    case MOSQ_ERR_INVAL:
    case MOSQ_ERR_MALFORMED_UTF8:
        return PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons",
                                            "Senden fehlgeschlagen, das Sendethema ist ungültig"));
    case MOSQ_ERR_PAYLOAD_SIZE:
    case MOSQ_ERR_OVERSIZE_PACKET:
        return PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons",
                                            "Senden fehlgeschlagen, die Nachricht ist zu groß"));
    case MOSQ_ERR_NOMEM:
        return PortReason(
            QT_TRANSLATE_NOOP("gaugix::PortReasons", "Senden fehlgeschlagen, kein Speicher"));
    default:
        return QCoreApplication::translate("gaugix::PortReasons",
                                           "Senden fehlgeschlagen (Fehler %1)")
            .arg(rc)
            .toStdString();
    }
}

} // namespace

TMqttPort::TMqttPort(PortList& list, const PortEnvironment& environment)
    : TGXPort(list, environment) {
    FileSet = ClassFileSet;
    m_settings.ClientId = NewMqttClientId();
    m_openTimer.setSingleShot(true);
    // A coarse timer may fire 5 % early; a broker is given its whole time.
    m_openTimer.setTimerType(Qt::PreciseTimer);
    m_openTimer.setInterval(kOpenTimeoutMs);
    // With m_gui as context, the timeout is handled in that object's thread.
    QObject::connect(&m_openTimer, &QTimer::timeout, &m_gui, [this] { openTimedOut(); });
}

TMqttPort::~TMqttPort() {
    Disconnect();
}

std::string TMqttPort::Name() const {
    return MqttPortName(m_settings);
}

void TMqttPort::SetCommandTopic(const std::string& topic) {
    takeTopic(m_settings.CommandTopic, topic,
              QT_TRANSLATE_NOOP("gaugix::PortReasons", "Befehlsthema „%1“ nicht übernommen: %2"));
}

void TMqttPort::SetSendTopic(const std::string& topic) {
    takeTopic(m_settings.SendTopic, topic,
              QT_TRANSLATE_NOOP("gaugix::PortReasons", "Sendethema „%1“ nicht übernommen: %2"));
}

// A refused topic leaves the old setting in place and adds a line to Refused, so two refused
// topics give two lines.
void TMqttPort::takeTopic(std::string& setting, const std::string& topic, const char* refusedText) {
    const std::string refusal = MqttTopicRefusal(topic);
    if (refusal.empty()) {
        setting = topic;
        return;
    }
    if (!Refused.empty())
        Refused += '\n';
    // Both placeholders are filled in a single arg call, so a "%2" inside the topic is not taken
    // for the second placeholder.
    const QString text = QCoreApplication::translate(kPortReasonContext, refusedText)
                             .arg(QString::fromStdString(topic), QString::fromStdString(refusal));
    Refused += MqttFailureText(m_settings, text.toStdString());
}

// Connected set here means that the settings were accepted and connecting has begun, not that the
// broker has answered; Link reports Opening until it does.
void TMqttPort::Connect() {
    if (Connected)
        return;
    Failure.clear();
    m_lost.store(false);
    m_sendFailure.clear();
    std::string password;
    if (!MqttPasswords::Find(m_settings, password)) {
        Failure = MqttFailureText(
            m_settings,
            PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons", "kein Passwort angegeben")));
        return;
    }
    auto router =
        std::make_unique<MqttRouter>(*m_environment.Terminal, m_environment.Echo, &IsTerminalPort,
                                     ParseMqttMap(m_settings.Map), m_settings.CommandTopic);
    // Network thread, once per connection: the topic reaches the GUI thread by copy.
    router->OnTooLong = [this](const char* topic) {
        QMetaObject::invokeMethod(
            &m_gui, [this, name = std::string(topic)] { tooLong(name); }, Qt::QueuedConnection);
    };
    m_link = std::make_unique<MqttLink>(m_settings, std::move(router));
    // Read in the opener or network thread: the link and the setting as at connect.
    m_link->OnChange = [this, link = m_link.get(), reconnect = m_settings.AutoReconnect] {
        const MqttLink::Answer answer = link->FirstAnswer();
        if (answer != MqttLink::Answer::Pending && answer != MqttLink::Answer::Accepted)
            m_lost.store(true); // never connected: nothing to reconnect to
        else if (answer == MqttLink::Answer::Accepted && !link->Up() && !reconnect)
            m_lost.store(true);
        // The connected loop ends the connection or shows the new state.
        LoopWake::Program().Raise();
        // Dropped when the port is gone before the GUI thread gets to it.
        QMetaObject::invokeMethod(
            &m_gui, [this] { linkChanged(); }, Qt::QueuedConnection);
    };
    Connected = m_link->Open(password, Failure);
    if (!Connected)
        m_link.reset();
    else
        m_openTimer.start();
}

void TMqttPort::StartReceiving() {
    if (Connected && m_link != nullptr)
        m_link->StartReceiving();
}

PortLink TMqttPort::Link() const {
    // The first answer remains Accepted through later drops, so a lost connection shows as
    // Interrupted and does not fall back to Opening.
    if (m_link == nullptr || m_link->FirstAnswer() != MqttLink::Answer::Accepted)
        return PortLink::Opening;
    return m_link->Up() ? PortLink::Up : PortLink::Interrupted;
}

void TMqttPort::Disconnect() {
    m_openTimer.stop();
    // After a failed Connect there is no link, and the Failure it set stays for the user to read.
    if (m_link == nullptr)
        return;
    Connected = false;
    // The cause is read while the link still exists. A send failure goes first, because the broker
    // connection may still stand then and WhyDown would wrongly speak of a lost one.
    const bool lost = m_lost.load();
    const std::string why = !m_sendFailure.empty() ? m_sendFailure : m_link->WhyDown();
    const bool refusedLogin = m_link->RefusedLogin();
    m_link->Close();
    m_link.reset();
    // A loss stays the reason the connection ended; "Trennen" leaves none.
    Failure = lost ? MqttFailureText(m_settings, why) : std::string();
    if (lost && refusedLogin)
        MqttPasswords::Forget(m_settings); // asked again next time
    // Reset after Close, when none of the link's threads is left to set it again.
    m_lost.store(false);
}

void TMqttPort::Send(std::string_view text) {
    if (!Connected || m_link == nullptr)
        return;
    const int rc = m_link->Publish(text);
    // While the broker is away (or not yet there) the status says so already.
    if (rc == MOSQ_ERR_SUCCESS || !m_link->Up())
        return;
    // The broker connection stands and still the message went nowhere: a loss, so
    // that commands are never dropped without a word.
    m_sendFailure = publishFailureText(rc);
    // With AutoReconnect the port stays connected and just shows the reason; without it the failed
    // message ends the connection.
    if (m_settings.AutoReconnect)
        Failure = MqttFailureText(m_settings, m_sendFailure);
    else
        m_lost.store(true);
    LoopWake::Program().Raise();
}

// Reads the state as it is now, not as it was when the call was queued, since the link may have
// changed again or be gone. Once m_lost is set, the reason is left to Disconnect.
void TMqttPort::linkChanged() {
    if (m_link == nullptr || m_lost.load())
        return;
    if (m_link->FirstAnswer() == MqttLink::Answer::Accepted) {
        m_openTimer.stop();
        // A standing connection clears whatever Failure showed before, including a notice from
        // tooLong.
        Failure = m_link->Up() ? std::string()
                               : QCoreApplication::translate("gaugix::PortReasons",
                                                             "%1, neuer Versuch läuft")
                                     .arg(QString::fromStdString(lostText()))
                                     .toStdString();
    }
    LoopWake::Program().Raise(); // the connected loop shows the changed reason
}

void TMqttPort::openTimedOut() {
    // The answer may have come just as the timer fired, so it is checked again before the
    // connection is given up.
    if (m_link == nullptr || m_link->FirstAnswer() != MqttLink::Answer::Pending)
        return;
    m_lost.store(true); // the link's reason: "Broker antwortet nicht"
    LoopWake::Program().Raise();
}

void TMqttPort::tooLong(const std::string& topic) {
    if (m_link == nullptr || m_lost.load())
        return;
    const QString text =
        QCoreApplication::translate("gaugix::PortReasons",
                                    "Nachricht auf „%1“ zu lang für einen "
                                    "Befehl (höchstens %2 Zeichen), nicht gelesen")
            .arg(QString::fromStdString(topic), QString::number(kMaxCommandLength));
    // This is a notice and not a loss: m_lost stays unset and the port goes on receiving.
    Failure = MqttFailureText(m_settings, text.toStdString());
    LoopWake::Program().Raise();
}

std::string TMqttPort::lostText() const {
    return MqttFailureText(
        m_settings,
        PortReason(QT_TRANSLATE_NOOP("gaugix::PortReasons", "Verbindung zum Broker verloren")));
}

} // namespace gaugix
