// What the terminal's connect and disconnect sequence shows and drives in the main
// window: the status text and colour, the heartbeat dot, the 400 ms display timer,
// the 10 ms connected loop, the instruments and the terminal and console views.
#pragma once

#include "protocol/connection_observer.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace gaugix {

struct AppContext;
class TMainForm;

class ConnectionView : public QObject, public ConnectionObserver {
public:
    static constexpr int kDisplayInterval = 400; // ms
    static constexpr int kLoopInterval = 10;     // ms

    ConnectionView(TMainForm& form, AppContext& context);

    void ShowStatus(std::string_view text, uint32_t colour) override;
    void ShowAlive(bool visible) override;
    void ColourAlive(uint32_t colour) override;
    void ProcessPendingMessages() override;
    void EnableDisplayTimer(bool enabled) override;
    void EnableLoopTimer(bool enabled) override;
    void StreamStart() override;
    void StreamStop() override;
    void HideCompileStateAll() override;
    void ShowViewStates() override;
    void RedrawDisplayElements() override;
    void ShowRawLines(const std::vector<std::string>& lines) override;
    // The status box's tooltip and the console page's reason line.
    void ShowDisconnectReason(std::string_view reason) override;
    void ConnectionEnded(bool lost) override;

    // Told when a connection ended (the reconnect watch).
    std::function<void(bool lost)> Ended;
    // Told after each display tick drew the values (the shared dashboard follows).
    std::function<void()> DisplayTicked;

    bool DisplayTimerActive() const { return m_displayTimer.isActive(); }
    bool LoopTimerActive() const { return m_loopTimer.isActive(); }

private:
    TMainForm& m_form;
    AppContext& m_context;
    QTimer m_displayTimer;
    QTimer m_loopTimer;
};

} // namespace gaugix
