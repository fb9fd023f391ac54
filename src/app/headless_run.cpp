#include "headless_run.h"

#include "instruments/recorders/recorder_element.h"
#include "mqtt/mqtt_password.h"
#include "ports/port.h"
#include "serial/com_port.h"
#include "tcp/tcp_port.h"
#include "text/file_error_text.h"
#include "ui/app_context.h"
#include "ui/file_error_texts.h"
#include "ui/main_form.h"
#include "ui/pages/sheet_select.h"
#include "ui/pages/tab_bar.h"
#include "ui/project/file_handling.h"
#include "ui/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gaugix {

namespace {

constexpr int kWatchInterval = 50; // ms
// A port that cannot connect is tried again after this many watch passes (1 s).
constexpr int kRetryPasses = 20;

int g_signalPipe[2] = {-1, -1};

// A signal handler may do next to nothing: it hands the signal to the event loop.
void onSignal(int signal) {
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

QString signalName(int signal) {
    return signal == SIGINT    ? QStringLiteral("SIGINT")
           : signal == SIGTERM ? QStringLiteral("SIGTERM")
                               : QCoreApplication::translate("gaugix::HeadlessRun", "ein Signal");
}

void say(const std::string& text) {
    std::fprintf(stderr, "gaugix: %s\n", text.c_str());
    std::fflush(stderr);
}

void say(const QString& text) {
    say(text.toStdString());
}

QString text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

HeadlessRun::HeadlessRun(TMainForm& window, AppContext& context, bool retry)
    : m_window(window), m_context(context), m_retry(retry) {
    m_watchTimer.setInterval(kWatchInterval);
    connect(&m_watchTimer, &QTimer::timeout, this, &HeadlessRun::watch);
}

int HeadlessRun::Exec(const QString& projectFile) {
    QStringList messages;
    bool opened = false;
    DialogHooks hooks;
    // No one to answer a dialog: what opening says ends the run, and what comes
    // later (a read error of a port) is told on stderr while the recording goes on.
    hooks.OpenFileName = [](QWidget*, const FileDialogSetup&) { return QString(); };
    hooks.SaveFileName = hooks.OpenFileName;
    hooks.Message = [&messages, &opened](QWidget*, const QString& text) {
        if (opened)
            say(text.toStdString());
        else
            messages << text;
    };
    StartUp::Run(m_window, m_context, hooks);
    // Nor anyone to type an MQTT password: only GAUGIX_MQTT_PASSWORD serves, and a
    // broker that wants one fails to connect with its reason.
    MqttPasswords::Ask = nullptr;
    // Restarted after a crash or at boot, the run must not overwrite what the last
    // one recorded: each recorder keeps an earlier file under a name with its time.
    m_context.Element.KeepEarlierRecordings = true;
    m_window.FileHandling->OpenProjectFile(projectFile);
    if (const std::string failure = projectFailure(projectFile, messages); !failure.empty()) {
        say(QDir::toNativeSeparators(projectFile).toStdString() + ": " + failure);
        return kProjectFailed;
    }
    opened = true;
    if (AfterOpen && !AfterOpen())
        return kWebFailed;
    // The run page, as for a user: entering it binds the instruments to their channels.
    m_window.TabBar->SetActive(TSheetSelect::PageRun);

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return kPortFailed;
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    connect(&notifier, &QSocketNotifier::activated, this, [this] {
        char signal = 0;
        [[maybe_unused]] const ssize_t got = ::read(g_signalPipe[0], &signal, 1);
        finish(0);
        say(QCoreApplication::translate("gaugix::HeadlessRun",
                                        "%1 erhalten: getrennt, Aufzeichnung beendet")
                .arg(signalName(signal)));
    });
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

std::string HeadlessRun::projectFailure(const QString& projectFile,
                                        const QStringList& messages) const {
    if (m_context.FileLoad.FileName.empty()) {
        // Opening's own message names neither the file nor the reason. Not waiting
        // for a writer, should the name be a pipe.
        const int fd =
            ::open(QFile::encodeName(projectFile).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return QCoreApplication::translate("gaugix::HeadlessRun", "nicht lesbar: %1")
                .arg(errno == ENOENT ? QCoreApplication::translate("gaugix::HeadlessRun",
                                                                   "Die Datei existiert nicht")
                                     : ShownFileError(FileErrorText(errno)))
                .toStdString();
        struct stat status {};
        const bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
        ::close(fd);
        if (!plain)
            return QCoreApplication::translate("gaugix::HeadlessRun", "nicht lesbar: %1")
                .arg(ShownFileError(FileErrorText(kNotAPlainFile)))
                .toStdString();
        if (messages.isEmpty() ||
            messages.front() ==
                QCoreApplication::translate("gaugix::TFileHandling", TFileHandling::kOpenError))
            return QCoreApplication::translate("gaugix::HeadlessRun", "keine Gaugix-Projektdatei")
                .toStdString();
        return messages.join(' ').toStdString();
    }
    if (!messages.isEmpty()) // one line: "...: a; b"
        return messages.join('\n')
            .replace(QStringLiteral(":\n"), QStringLiteral(": "))
            .replace('\n', QStringLiteral("; "))
            .toStdString();
    const auto& ports = m_context.Ports.Ports();
    if (std::none_of(ports.begin(), ports.end(),
                     [](const TGXPort* port) { return port->Active(); }))
        return (ports.empty() ? QCoreApplication::translate(
                                    "gaugix::HeadlessRun",
                                    "keine Schnittstelle im Projekt, es gibt nichts aufzuzeichnen")
                              : QCoreApplication::translate(
                                    "gaugix::HeadlessRun",
                                    "keine Schnittstelle eingeschaltet, es gibt nichts "
                                    "aufzuzeichnen"))
            .toStdString();
    return {};
}

void HeadlessRun::tryConnect() {
    m_sinceAttempt = 0;
    m_attemptUp = false;
    m_window.ButtonConnectClick();
    if (!m_context.Terminal.Connected.load())
        watch(); // failed at once: say why now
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
    tellPorts(connected);
    if (connected && m_context.Ports.Link() == PortLink::Up) {
        m_everUp = m_attemptUp = true;
        tellKeptRecordings();
    }
    if (!connected && (m_wasConnected || m_sinceAttempt == 0)) {
        // The ports' own lines told a loss; this is a try that never stood.
        if (!m_attemptUp) {
            const std::string reason = m_context.Ports.FailureReason();
            say(QCoreApplication::translate("gaugix::HeadlessRun", "nicht verbunden: %1")
                    .arg(reason.empty() ? QCoreApplication::translate("gaugix::HeadlessRun",
                                                                      "unbekannter Grund")
                                        : text(reason)));
        }
        ++m_sinceAttempt;
        // A port that never connected fails the start; later, a loss without
        // anyone to bring the connection back ends the recording.
        if (!m_retry && (!m_everUp || !reconnectChosen())) {
            finish(kPortFailed);
            return;
        }
    }
    m_wasConnected = connected;
    if (connected || (!m_retry && reconnectChosen()))
        return;
    // --retry: every second, unless the reconnect watch already tries.
    if (reconnectChosen() || ++m_sinceAttempt < kRetryPasses)
        return;
    tryConnect();
}

void HeadlessRun::tellPorts(bool connected) {
    const auto& ports = m_context.Ports.Ports();
    m_portLinks.resize(ports.size(), -1);
    m_portEverUp.resize(ports.size(), false);
    constexpr int kUp = static_cast<int>(PortLink::Up);
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const TGXPort* port = ports[i];
        const int link = connected && port->Connected ? static_cast<int>(port->Link()) : -1;
        const int before = std::exchange(m_portLinks[i], link);
        if (link == kUp && before != kUp) {
            say((m_portEverUp[i]
                     ? QCoreApplication::translate("gaugix::HeadlessRun", "wieder verbunden: %1")
                     : QCoreApplication::translate("gaugix::HeadlessRun", "verbunden: %1"))
                    .arg(text(port->Name())));
            m_portEverUp[i] = true;
        } else if (before == kUp && link != kUp) {
            // A port closed with another that was lost has no reason of its own.
            const std::string& reason = port->Failure;
            if (!reason.empty())
                say(QCoreApplication::translate("gaugix::HeadlessRun", "Verbindung verloren: %1")
                        .arg(text(reason)));
            else if (link == static_cast<int>(PortLink::Interrupted))
                say(QCoreApplication::translate("gaugix::HeadlessRun", "Verbindung verloren: %1")
                        .arg(text(port->Name()) + QStringLiteral(": ") +
                             QCoreApplication::translate("gaugix::HeadlessRun",
                                                         "Verbindung unterbrochen")));
            else
                say(QCoreApplication::translate("gaugix::HeadlessRun", "getrennt: %1")
                        .arg(text(port->Name())));
        }
    }
}

void HeadlessRun::tellKeptRecordings() {
    for (TGXElement* element : m_context.Elements.Elements)
        if (auto* recorder = dynamic_cast<TRecorderElement*>(element))
            if (const std::string kept = recorder->TakeKeptRecording(); !kept.empty())
                say(QCoreApplication::translate("gaugix::HeadlessRun",
                                                "frühere Aufzeichnung aufbewahrt als %1")
                        .arg(text(kept)));
}

void HeadlessRun::finish(int code) {
    m_watchTimer.stop();
    // Disconnecting stops every recorder, which writes out what it holds.
    m_window.ButtonDisconnectClick();
    QApplication::exit(code);
}

} // namespace gaugix
