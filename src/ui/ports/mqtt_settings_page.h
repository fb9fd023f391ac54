// The interface sheet's page for an MQTT port: broker, login, TLS, QoS, the
// "Empfangen" rows "Thema → Kanal" with the command topic, and the "Senden" topic.
// Text fields are written to the port when their editing is done, the rows and the
// choices at once; a text the project file could not hold, and a command or send
// topic with a wildcard, stays on light red (the topic's tool tip says why).
#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

namespace gaugix {

class TMqttPort;

class MqttSettingsPage : public QWidget {
public:
    // `written` runs after every change reached the port (the box's summary).
    MqttSettingsPage(QWidget* parent, std::function<void()> written);

    QLineEdit* EditHost = nullptr;
    QLineEdit* EditPort = nullptr;
    QLineEdit* EditClientId = nullptr;
    QLineEdit* EditUser = nullptr;
    QLineEdit* EditCaFile = nullptr;
    QComboBox* ComboBoxQos = nullptr;
    QCheckBox* CheckBoxReconnect = nullptr;
    QTableWidget* TableMap = nullptr; // "Thema", "Kanal"; the last row is empty for a new one
    QLineEdit* EditCommandTopic = nullptr;
    QLineEdit* EditSendTopic = nullptr;

    // The port edited from now on (none: the fields keep their texts, nothing is written).
    void SetPort(TMqttPort* port);
    TMqttPort* Port() const { return m_port; }
    // Writes the text fields (editing done, or text still being typed).
    void WriteFields();
    // Writes what was typed and not yet written.
    void Commit();

private:
    void fill();
    void fillRows();
    void writeRows();
    void writePendingRows();
    void keepEmptyLastRow();

    std::function<void()> m_written;
    TMqttPort* m_port = nullptr;
    bool m_typing = false;
    bool m_filling = false;
    bool m_rowsPending = false; // a cell changed; the map is written once its editor closed
};

} // namespace gaugix
