#include "connection_view.h"

#include "elements/gui_hand_over.h"
#include "elements/shape_widget.h"
#include "protocol/loop_wake.h"
#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/pages/console_sheet.h"
#include "ui/pages/terminal_sheet.h"
#include "ui/pages/tool_pages.h"

#include <QCoreApplication>
#include <QLabel>

namespace gaugix {

namespace {

// The 10 ms loop timer runs only while there is work: a receive thread's first
// raise of the loop's wake-up wakes the GUI thread through the hand-over, which
// starts the timer here; a tick that finds nothing raised stops it again. So an
// idle connection wakes the GUI thread for the display tick alone.
class LoopStarter : public QObject, public HandOverClient {
public:
    LoopStarter(QObject* parent, QTimer& loopTimer, const std::atomic<bool>& connected)
        : QObject(parent), m_loopTimer(loopTimer), m_connected(connected) {
        GuiHandOver& handOver = GuiHandOver::Instance();
        handOver.Register(this);
        LoopWake::Program().SetWaker(
            [](void* target) { static_cast<GuiHandOver*>(target)->Request(); }, &handOver);
    }
    ~LoopStarter() override {
        LoopWake::Program().SetWaker(nullptr, nullptr);
        GuiHandOver::Instance().Unregister(this);
    }
    void ServeHandOver() override {
        if (m_connected.load() && !m_loopTimer.isActive() && LoopWake::Program().Pending())
            m_loopTimer.start();
    }

private:
    QTimer& m_loopTimer;
    const std::atomic<bool>& m_connected;
};

// The engine's status texts, for the catalogue: they are translated when shown.
[[maybe_unused]] const char* const kStatusTexts[] = {
    QT_TRANSLATE_NOOP("gaugix::ConnectionView", "Verbinden..."),
    QT_TRANSLATE_NOOP("gaugix::ConnectionView", "Verbunden"),
    QT_TRANSLATE_NOOP("gaugix::ConnectionView", "Getrennt"),
    QT_TRANSLATE_NOOP("gaugix::ConnectionView", "Verbindung unterbrochen"),
};

} // namespace

ConnectionView::ConnectionView(TMainForm& form, AppContext& context)
    : QObject(&form), m_form(form), m_context(context) {
    m_displayTimer.setInterval(kDisplayInterval);
    connect(&m_displayTimer, &QTimer::timeout, this, [this] {
        m_context.Terminal.DisplayTick();
        if (DisplayTicked)
            DisplayTicked();
    });
    m_loopTimer.setInterval(kLoopInterval);
    connect(&m_loopTimer, &QTimer::timeout, this, [this] {
        // Nothing came since the last pass: rest until a receive thread raises work.
        // A raise after this take wakes the GUI thread again, and the hand-over is
        // served only after this tick, so none is missed.
        if (!LoopWake::Program().Take()) {
            m_loopTimer.stop();
            return;
        }
        m_context.Terminal.LoopPass();
        // The command list of the terminal page follows while connected.
        if (m_form.TerminalSheet != nullptr && m_form.TerminalSheet->isVisible())
            m_form.TerminalSheet->RefreshCommands();
    });
    new LoopStarter(this, m_loopTimer, m_context.Terminal.Connected);
}

void ConnectionView::ShowStatus(std::string_view text, uint32_t colour) {
    const std::string source(text);
    m_form.StatusLabel->setText(
        QCoreApplication::translate("gaugix::ConnectionView", source.c_str()));
    m_form.ConnectStatus3->SetBrushColor(colour);
}

void ConnectionView::ShowDisconnectReason(std::string_view reason) {
    const QString text = QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
    m_form.StatusLabel->setToolTip(text);
    m_form.ConnectStatus3->setToolTip(text);
    if (m_form.ConsoleSheet != nullptr)
        m_form.ConsoleSheet->ShowReason(text);
}

void ConnectionView::ConnectionEnded(bool lost) {
    if (Ended)
        Ended(lost);
}

void ConnectionView::ShowAlive(bool visible) {
    m_form.Alive->setVisible(visible);
}

void ConnectionView::ColourAlive(uint32_t colour) {
    m_form.Alive->SetBrushColor(colour);
}

void ConnectionView::ProcessPendingMessages() {
    // Paint "Verbinden..." before the ports are opened. User input waits: a click
    // now would run in the middle of the connect sequence.
    m_form.StatusLabel->repaint();
    m_form.ConnectStatus3->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ConnectionView::EnableDisplayTimer(bool enabled) {
    if (enabled)
        m_displayTimer.start();
    else
        m_displayTimer.stop();
}

void ConnectionView::EnableLoopTimer(bool enabled) {
    // Work raised before the connection was up is taken by the first tick.
    if (enabled)
        m_loopTimer.start();
    else
        m_loopTimer.stop();
}

void ConnectionView::StreamStart() {
    m_context.Elements.StreamStart();
}

void ConnectionView::StreamStop() {
    m_context.Elements.StreamStop();
}

void ConnectionView::HideCompileStateAll() {
    m_context.Elements.HideCompileStateAll();
}

void ConnectionView::ShowViewStates() {
    const bool connected = m_context.Terminal.Connected.load();
    m_form.Tools->StatusFrame->SetPenColor(m_context.Term.ShowState(connected));
    m_form.Tools->StatusFrame1->SetPenColor(m_context.Cons.ShowState(connected));
}

void ConnectionView::RedrawDisplayElements() {
    m_context.Elements.RedrawDisplayElements();
}

void ConnectionView::ShowRawLines(const std::vector<std::string>& lines) {
    if (m_form.TerminalSheet != nullptr)
        m_form.TerminalSheet->ShowRawLines(lines);
}

} // namespace gaugix
