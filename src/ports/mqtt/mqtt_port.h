// An MQTT broker as a port ("MQTT-Verbindung"): mapped topics set channels, an
// optional command topic carries protocol commands, and every command Gaugix sends
// is published on the send topic. Connect returns at once and the connection is
// made in the background, as for TCP: a broker that refuses, cannot be reached or
// does not answer within 5 s makes the port lost with the reason. A lost broker
// ends the connection, or with "Automatisch wieder verbinden" is reported and
// reconnected (the port's link is Interrupted meanwhile), with the subscriptions
// made anew. A publish the broker connection could not take is reported as a loss.
#pragma once

#include "mqtt_link.h"
#include "mqtt_settings.h"
#include "ports/port.h"
#include "project/file_object.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <string>

namespace gaugix {

class TMqttPort : public TGXPort, public FileObject {
public:
    TMqttPort(PortList& list, const PortEnvironment& environment);
    ~TMqttPort() override;

    // GUI thread.
    void Connect() override;
    void Disconnect() override;
    void StartReceiving() override;
    bool IsLost() const override { return m_lost.load(); }
    void Send(std::string_view text) override;
    PortLink Link() const override;
    std::string Name() const override;

    // The first answer of a broker is waited for this long (tests wait less).
    static constexpr int kOpenTimeoutMs = 5000;
    void SetOpenTimeoutMs(int ms) { m_openTimer.setInterval(ms); }

    // Settings take effect at the next Connect.
    const MqttSettings& Settings() const { return m_settings; }
    const std::string& Host() const { return m_settings.Host; }
    void SetHost(const std::string& host) { m_settings.Host = host; }
    const std::string& BrokerPort() const { return m_settings.Port; }
    void SetBrokerPort(const std::string& port) { m_settings.Port = port; }
    const std::string& ClientId() const { return m_settings.ClientId; }
    void SetClientId(const std::string& id) { m_settings.ClientId = id; }
    const std::string& User() const { return m_settings.User; }
    void SetUser(const std::string& user) { m_settings.User = user; }
    const std::string& Map() const { return m_settings.Map; }
    void SetMap(const std::string& map) { m_settings.Map = map; }
    // A topic with "+" or "#" is not taken: the port keeps its topic and Refused
    // says why.
    const std::string& CommandTopic() const { return m_settings.CommandTopic; }
    void SetCommandTopic(const std::string& topic);
    const std::string& SendTopic() const { return m_settings.SendTopic; }
    void SetSendTopic(const std::string& topic);
    int32_t Qos() const { return m_settings.Qos; }
    // Only 0 and 1; anything else keeps the QoS as it was.
    void SetQos(int32_t qos) {
        if (qos == 0 || qos == 1)
            m_settings.Qos = qos;
    }
    const std::string& CaFile() const { return m_settings.CaFile; }
    void SetCaFile(const std::string& file) { m_settings.CaFile = file; }
    bool AutoReconnect() const { return m_settings.AutoReconnect; }
    void SetAutoReconnect(bool on) { m_settings.AutoReconnect = on; }

    // Whether the broker connection stands right now (false while reconnecting).
    bool BrokerUp() const { return m_link != nullptr && m_link->Up(); }

    static inline TFLSet* ClassFileSet = nullptr;

private:
    // GUI thread: the reason shown while the broker is away and libmosquitto
    // reconnects, cleared when it is back.
    void linkChanged();
    void openTimedOut();
    // A mapped payload too long for a command was dropped: told once per connection.
    void tooLong(const std::string& topic);
    // refusedText: the German "… „%1“ nicht übernommen: %2" for this topic.
    void takeTopic(std::string& setting, const std::string& topic, const char* refusedText);
    std::string lostText() const;

    MqttSettings m_settings;
    std::unique_ptr<MqttLink> m_link;
    std::atomic<bool> m_lost{false}; // lost, and not to be reconnected
    std::string m_sendFailure;       // why a publish failed, the reason of the loss
    QObject m_gui;                   // the network thread's notes reach the GUI thread through it
    QTimer m_openTimer;
};

} // namespace gaugix
