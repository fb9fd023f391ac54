#include "headless_run.h"

#include "instruments/recorders/file_recorder.h"
#include "mqtt/mqtt_password.h"
#include "serial/com_port.h"
#include "tcp/tcp_port.h"
#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/pages/sheet_select.h"
#include "ui/pages/tab_bar.h"
#include "ui/project/file_handling.h"
#include "ui/startup.h"

#include <QApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gaugix {

namespace {

constexpr int kWatchInterval = 50; // ms
// A port that cannot connect is tried again after this many watch passes (1 s).
constexpr int kRetryPasses = 20;

int g_signalPipe[2] = {-1, -1};

// A signal handler may do next to nothing: it hands the signal to the event loop.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

void say(const std::string& text) {
    std::fprintf(stderr, "gaugix: %s\n", text.c_str());
    std::fflush(stderr);
}

} // namespace

HeadlessRun::HeadlessRun(TMainForm& window, AppContext& context, bool retry)
    : m_window(window), m_context(context), m_retry(retry) {
    m_watchTimer.setInterval(kWatchInterval);
    connect(&m_watchTimer, &QTimer::timeout, this, &HeadlessRun::watch);
}

int HeadlessRun::Exec(const QString& projectFile) {
    bool failed = false;
    DialogHooks hooks;
    // No one to answer a dialog: messages go to stderr, and a failed open ends the run.
    hooks.OpenFileName = [](QWidget*, const FileDialogSetup&) { return QString(); };
    hooks.SaveFileName = hooks.OpenFileName;
    hooks.Message = [&failed](QWidget*, const QString& text) {
        say(text.toStdString());
        failed = true;
    };
    StartUp::Run(m_window, m_context, hooks);
    // Nor anyone to type an MQTT password: only GAUGIX_MQTT_PASSWORD serves, and a
    // broker that wants one fails to connect with its reason.
    MqttPasswords::Ask = nullptr;
    // Restarted after a crash or at boot, the run must not overwrite what the last
    // one recorded: each recorder keeps an earlier file under a name with its time.
    m_context.Element.KeepEarlierRecordings = true;
    m_window.FileHandling->OpenProjectFile(projectFile);
    if (failed || m_context.FileLoad.FileName.empty())
        return kProjectFailed;
    // The run page, as for a user: entering it binds the instruments to their channels.
    m_window.TabBar->SetActive(TSheetSelect::PageRun);
    // From here on a message (a read error of a port) is told on stderr and the
    // recording goes on.

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return kPortFailed;
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    connect(&notifier, &QSocketNotifier::activated, this, [this] { finish(0); });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // Inside the event loop, so a failure at once can end it.
    QTimer::singleShot(0, this, [this] {
        tryConnect();
        m_watchTimer.start();
    });
    const int code = QApplication::exec();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    ::close(g_signalPipe[0]);
    ::close(g_signalPipe[1]);
    return code;
}

void HeadlessRun::tryConnect() {
    m_sinceAttempt = 0;
    m_window.ButtonConnectClick();
    if (!m_context.Terminal.Connected.load())
        watch(); // failed at once: say why now
}

bool HeadlessRun::establishing() const {
    const auto& ports = m_context.Ports.Ports();
    return std::any_of(ports.begin(), ports.end(), [](TGXPort* port) {
        const auto* tcp = dynamic_cast<const TTCPPort*>(port);
        return tcp != nullptr && tcp->IsConnecting();
    });
}

// A port that went away and asked to be connected again: the window's reconnect
// watch takes care of it, as it does with a window.
bool HeadlessRun::reconnectChosen() const {
    for (TGXPort* port : m_context.Ports.Ports()) {
        if (const auto* com = dynamic_cast<const TComPort*>(port);
            com != nullptr && com->AutoReconnect() && com->EndedLost())
            return true;
        if (const auto* tcp = dynamic_cast<const TTCPPort*>(port);
            tcp != nullptr && tcp->AutoReconnect() && tcp->EndedLost())
            return true;
    }
    return false;
}

void HeadlessRun::watch() {
    const bool connected = m_context.Terminal.Connected.load();
    const bool up = connected && !establishing();
    if (up && !m_up) {
        say(m_everUp ? "wieder verbunden" : "verbunden");
        m_everUp = true;
        tellKeptRecordings();
    }
    if (!connected && (m_up || m_sinceAttempt == 0)) {
        const std::string reason = m_context.Ports.FailureReason();
        say((m_up ? "Verbindung verloren: " : "nicht verbunden: ") +
            (reason.empty() ? std::string("unbekannter Grund") : reason));
        ++m_sinceAttempt;
        // A port that never connected fails the start; later, a loss without
        // anyone to bring the connection back ends the recording.
        if (!m_retry && (!m_everUp || !reconnectChosen())) {
            finish(kPortFailed);
            return;
        }
    }
    m_up = up;
    if (connected || (!m_retry && reconnectChosen()))
        return;
    // --retry: every second, unless the reconnect watch already tries.
    if (reconnectChosen() || ++m_sinceAttempt < kRetryPasses)
        return;
    tryConnect();
}

void HeadlessRun::tellKeptRecordings() {
    for (TGXElement* element : m_context.Elements.Elements)
        if (auto* recorder = dynamic_cast<TGXFileRec*>(element))
            if (const std::string kept = recorder->TakeKeptRecording(); !kept.empty())
                say("frühere Aufzeichnung aufbewahrt als " + kept);
}

void HeadlessRun::finish(int code) {
    m_watchTimer.stop();
    // Disconnecting stops every recorder, which writes out what it holds.
    m_window.ButtonDisconnectClick();
    QApplication::exit(code);
}

} // namespace gaugix
