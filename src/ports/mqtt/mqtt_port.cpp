#include "mqtt_port.h"

#include "mqtt_password.h"
#include "mqtt_router.h"
#include "protocol/loop_wake.h"

namespace gaugix {

TMqttPort::TMqttPort(PortList& list, const PortEnvironment& environment)
    : TGXPort(list, environment) {
    FileSet = ClassFileSet;
    m_settings.ClientId = NewMqttClientId();
}

TMqttPort::~TMqttPort() {
    Disconnect();
}

void TMqttPort::Connect() {
    if (Connected)
        return;
    Failure.clear();
    m_lost.store(false);
    std::string password;
    if (!MqttPasswords::Find(m_settings, password)) {
        Failure = MqttFailureText(m_settings, "kein Passwort angegeben");
        return;
    }
    auto router =
        std::make_unique<MqttRouter>(*m_environment.Terminal, m_environment.Echo, &IsTerminalPort,
                                     ParseMqttMap(m_settings.Map), m_settings.CommandTopic);
    m_link = std::make_unique<MqttLink>(m_settings, std::move(router));
    // Read in the network thread: the setting as it was at connect.
    m_link->OnChange = [this, reconnect = m_settings.AutoReconnect](bool up) {
        if (!up && !reconnect)
            m_lost.store(true);
        // The connected loop ends the connection or shows the new reason.
        LoopWake::Program().Raise();
        // Dropped when the port is gone before the GUI thread gets to it.
        QMetaObject::invokeMethod(
            &m_gui, [this] { linkChanged(); }, Qt::QueuedConnection);
    };
    bool refusedLogin = false;
    Connected = m_link->Open(password, Failure, refusedLogin);
    if (!Connected) {
        m_link.reset();
        if (refusedLogin)
            MqttPasswords::Forget(m_settings); // asked again next time
    }
}

void TMqttPort::StartReceiving() {
    if (Connected && m_link != nullptr)
        m_link->StartReceiving();
}

void TMqttPort::Disconnect() {
    if (m_link == nullptr)
        return;
    Connected = false;
    m_link->Close();
    m_link.reset();
    // A loss stays the reason the connection ended; "Trennen" leaves none.
    Failure = m_lost.load() ? lostText() : std::string();
    m_lost.store(false);
}

void TMqttPort::Send(std::string_view text) {
    if (Connected && m_link != nullptr)
        m_link->Publish(text);
}

void TMqttPort::linkChanged() {
    if (m_link == nullptr || m_lost.load())
        return;
    Failure = m_link->Up() ? std::string() : lostText() + ", neuer Versuch läuft";
    LoopWake::Program().Raise(); // the connected loop shows the changed reason
}

std::string TMqttPort::lostText() const {
    return MqttFailureText(m_settings, "Verbindung zum Broker verloren");
}

} // namespace gaugix
