/*
 * Drives the retry of a connection that ended by itself, from a timer that runs while the user
 * wants to be connected. UserConnected starts it, Lost or Tick notices the loss and sets
 * m_retrying, and Tick then probes the serial devices and counts pauses for TCP ports until it may
 * call Connect. The view gets the status and the reason for the wait. m_wanted gates the work:
 * while it is false, Lost does nothing and Tick just resets its state.
 */
#include "reconnect_watch.h"

#include "connect_failure.h"
#include "protocol/connection_observer.h"
#include "serial/com_port.h"
#include "tcp/tcp_port.h"
#include "ui/app_context.h"

#include <algorithm>

namespace gaugix {

ReconnectWatch::ReconnectWatch(QObject* parent, AppContext& context, ConnectionObserver& view)
    : QObject(parent), m_context(context), m_view(view) {
    Probe = ProbeDevice;
    m_timer.setInterval(kRetryInterval);
    connect(&m_timer, &QTimer::timeout, this, &ReconnectWatch::Tick);
}

void ReconnectWatch::UserConnected(bool connected) {
    m_wanted = connected;
    m_retrying = false;
    if (connected)
        m_timer.start();
    else
        m_timer.stop();
}

// Tick calls this too, to stop the watch after an end that is not to be retried. m_retrying is
// false then, so the status is left as it is.
void ReconnectWatch::UserDisconnected() {
    const bool wasRetrying = m_retrying;
    m_wanted = false;
    m_retrying = false;
    m_timer.stop();
    // No connection stood to end: the status still says a reconnect is under way.
    if (wasRetrying && !m_context.Terminal.Connected.load())
        m_view.ShowStatus(kStatusDisconnected, kStatusDisconnectedColour);
}

void ReconnectWatch::Lost() {
    if (!m_wanted || !lostWithOption())
        return;
    m_retrying = true;
    showInterrupted();
}

void ReconnectWatch::showInterrupted() {
    m_view.ShowStatus(kStatusInterrupted, kStatusInterruptedColour);
}

bool ReconnectWatch::lostWithOption() const {
    const auto& ports = m_context.Ports.Ports();
    return std::any_of(ports.begin(), ports.end(), [](TGXPort* port) {
        if (const auto* tcp = dynamic_cast<const TTCPPort*>(port))
            return tcp->AutoReconnect() && tcp->EndedLost();
        const auto* serial = dynamic_cast<const TComPort*>(port);
        return serial != nullptr && serial->AutoReconnect() && serial->EndedLost();
    });
}

void ReconnectWatch::Tick() {
    if (!m_wanted || m_context.Terminal.Connected.load()) {
        m_retrying = false;
        const auto& ports = m_context.Ports.Ports();
        // While a TCP port is still connecting the attempt count stays, so a try that fails after
        // all does not fall back to the shortest pause.
        if (std::none_of(ports.begin(), ports.end(), [](TGXPort* p) {
                auto* tcp = dynamic_cast<TTCPPort*>(p);
                return tcp != nullptr && tcp->IsConnecting();
            }))
            m_networkAttempt = 0;
        m_networkWaited = 0;
        return;
    }
    // The connection has ended by itself: was it a device that asked for retries?
    bool allBack = true;
    bool lostWithOption = false;
    std::string otherDevice;
    bool networkLost = false;
    for (TGXPort* port : m_context.Ports.Ports()) {
        if (!port->Active())
            continue; // not connected, so nothing to wait for
        if (auto* tcp = dynamic_cast<TTCPPort*>(port)) {
            if (tcp->AutoReconnect() && tcp->EndedLost())
                networkLost = lostWithOption = true;
            // A TCP port never clears allBack: it has no device to probe and delays the reconnect
            // through its pause alone.
            continue;
        }
        auto* serial = dynamic_cast<TComPort*>(port);
        if (serial == nullptr || !serial->AutoReconnect())
            continue;
        if (serial->EndedLost())
            lostWithOption = true;
        // Links are followed anew on every look.
        const DeviceIdentity now = Probe(serial->PortName());
        if (IsSameDevice(serial->ConnectedDevice(), now))
            continue;
        // One missing or different device holds back the reconnect of all ports, even when its own
        // port was not the one lost.
        allBack = false;
        if (now.Present && otherDevice.empty())
            otherDevice = SerialOtherDeviceText(serial->PortName());
    }
    if (lostWithOption && !m_retrying) {
        m_retrying = true;
        showInterrupted();
    }
    if (!m_retrying) {
        // Ended for another reason: nothing to come back to.
        UserDisconnected();
        return;
    }
    // With m_networkAttempt at 0 the pause is 1, and 1 < 1 is false, so the first look connects at
    // once. At 1 the pause is 2: the look that counts 1 waits, the next connects. Looks that find
    // a serial device missing are not counted.
    if (allBack && networkLost && ++m_networkWaited < NetworkPause(m_networkAttempt)) {
        m_view.ShowDisconnectReason(m_context.Ports.FailureReason());
        return;
    }
    if (allBack) {
        m_networkWaited = 0;
        if (networkLost)
            ++m_networkAttempt;
        if (!m_context.Terminal.Connect(true))
            showInterrupted(); // still waiting
        return;
    }
    m_view.ShowDisconnectReason(otherDevice.empty() ? m_context.Ports.FailureReason()
                                                    : otherDevice);
}

} // namespace gaugix
