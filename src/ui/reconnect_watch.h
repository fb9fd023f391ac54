// Reconnecting after a lost device, for serial ports with "Automatisch wieder
// verbinden" on. The connection ends as always when the device goes away; then,
// once a second and without a word, the watch looks for the device under the same
// name and connects all ports again when it is back. It gives up only when the user
// disconnects (or starts a new project).
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace gaugix {

struct AppContext;

class ReconnectWatch : public QObject {
public:
    static constexpr int kRetryInterval = 1000; // ms

    ReconnectWatch(QObject* parent, AppContext& context);

    // The user connected (and whether it worked) or disconnected.
    void UserConnected(bool connected);
    void UserDisconnected();
    bool Retrying() const { return m_retrying; }

    // Whether the device of a port name is present (tests may replace it).
    std::function<bool(const QString& portName)> DevicePresent;

    // One look: runs once a second.
    void Tick();

private:
    AppContext& m_context;
    QTimer m_timer;
    bool m_wanted = false;   // the user's last word was "Verbinden"
    bool m_retrying = false; // a device with the option went away meanwhile
};

} // namespace gaugix
