// Reconnecting after a lost device, for serial ports with "Automatisch wieder
// verbinden" on. The connection ends as always when the device goes away; then,
// once a second and without a word, the watch looks for the device under the same
// name and connects all ports again when it is back. Only the lost device counts:
// where the system reports an identity it must match, and a link left dangling by
// the device must not lead to whatever takes its number next (another program's
// pty). The watch gives up only when the user disconnects (or starts a new project).
// A TCP port with the option has nothing to look for: the watch simply connects
// again, after pauses that grow to 5 s while the device stays away. While it waits,
// and until the connection it makes stands, the status reads "Verbindung
// unterbrochen".
#pragma once

#include "serial/device_identity.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <string>

namespace gaugix {

struct AppContext;
class ConnectionObserver;

class ReconnectWatch : public QObject {
public:
    static constexpr int kRetryInterval = 1000; // ms

    // view shows why the ports stay disconnected while the watch waits.
    ReconnectWatch(QObject* parent, AppContext& context, ConnectionObserver& view);

    // The user connected (and whether it worked) or disconnected.
    void UserConnected(bool connected);
    void UserDisconnected();
    // A port went away and the connection ended: retried at once when a port with
    // the option is among the lost.
    void Lost();
    bool Retrying() const { return m_retrying; }
    // Looks to wait before the next try of a network port: 1, 2, 4, then 5 s.
    static int NetworkPause(int attempt) { return attempt >= 3 ? 5 : 1 << attempt; }

    // What a port name leads to now (tests may replace it).
    std::function<DeviceIdentity(const std::string& portName)> Probe;

    // One look: runs once a second.
    void Tick();

private:
    bool lostWithOption() const;
    void showInterrupted();

    AppContext& m_context;
    ConnectionObserver& m_view;
    QTimer m_timer;
    bool m_wanted = false;    // the user's last word was "Verbinden"
    bool m_retrying = false;  // a device with the option went away meanwhile
    int m_networkAttempt = 0; // tries since a network port last stood
    int m_networkWaited = 0;  // looks since the last try
};

} // namespace gaugix
