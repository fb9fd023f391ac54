// Opening a project of mixed instruments through the main window, as "Öffnen" does:
// the file is read, every instrument is created with all its keys, and the window
// shows the edit page once. The old project is cleared outside the timing. The same
// for a project of as many port sections as a project may hold, "Neu" clearing them,
// and a file of a million port sections refused.
#include "elements/gx_element.h"
#include "instruments/instrument_kinds.h"
#include "port_file_sets.h"
#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/project/file_handling.h"
#include "ui/startup.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
using namespace gaugix;

class Window {
public:
    Window() {
        DialogHooks hooks;
        hooks.OpenFileName = [this](QWidget*, const FileDialogSetup&) { return Answer; };
        hooks.SaveFileName = [this](QWidget*, const FileDialogSetup&) { return Answer; };
        hooks.Message = [](QWidget*, const QString&) {};
        StartUp::Run(Form, Context, hooks);
        Form.show();
        QApplication::processEvents();
    }

    AppContext Context; // outlives the window, as in the program
    TMainForm Form{Context};
    QString Answer;
};

// Made on first use and gone before the application is: a window outliving
// QApplication crashes on the way out.
std::unique_ptr<Window> g_window;

Window& window() {
    if (!g_window)
        g_window = std::make_unique<Window>();
    return *g_window;
}

// The saved sections of one instrument of every kind, each a text of lines.
std::vector<std::string> sampleSections(Window& w, const QString& path) {
    w.Form.NewClick();
    for (int kind : {kNumericDisplay, kRemoteLabel, kFileRecorder}) {
        if (TGXElement* element = CreateInstrument(kind, w.Context.Element)) {
            element->SetDenom("Anzeige");
            element->show();
        }
    }
    w.Answer = path;
    w.Form.SaveAsClick();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::istringstream in(file.readAll().toStdString());
    std::vector<std::string> sections;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("GX", 0) == 0)
            sections.push_back({});
        if (!sections.empty())
            sections.back() += line + "\r\n";
    }
    return sections;
}

// count instruments, the kinds taking turns, each at its own place with its own
// name and channel; ports are kept as saved.
std::string projectText(const std::vector<std::string>& sections, int count) {
    std::string text;
    std::vector<std::string> instruments;
    for (const std::string& section : sections)
        (section.find("\nposition ") == std::string::npos ? text : instruments.emplace_back()) +=
            section;
    if (instruments.empty())
        return text;
    for (int i = 0; i < count; ++i) {
        std::istringstream in(instruments[static_cast<std::size_t>(i) % instruments.size()]);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("position ", 0) == 0)
                line = "position " + std::to_string(i % 40 * 210) + " " +
                       std::to_string(i / 40 % 150 * 60) + "\r";
            else if (line.rfind("denom ", 0) == 0)
                line = "denom Anzeige " + std::to_string(i) + "\r";
            else if (line.rfind("source ", 0) == 0)
                line = "source #" + std::to_string(i % 999 + 1) + "\r";
            text += line + "\n";
        }
    }
    return text;
}

void OpenProject(benchmark::State& state) {
    Window& w = window();
    QTemporaryDir dir;
    const int count = static_cast<int>(state.range(0));
    const std::string text = projectText(sampleSections(w, dir.filePath("sample.gaux")), count);
    const QString path = dir.filePath("project.gaux");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        state.SkipWithError("cannot write the project");
        return;
    }
    file.close();

    for (auto _ : state) {
        state.PauseTiming();
        w.Form.NewClick();
        QApplication::processEvents();
        w.Answer = path;
        state.ResumeTiming();
        w.Form.OpenClick();
        QApplication::processEvents(); // laid out and painted once
    }
    if (static_cast<int>(w.Context.Elements.Elements.size()) != count)
        state.SkipWithError("not every instrument was loaded");
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["bytes"] = static_cast<double>(text.size());
    w.Form.NewClick();
}
BENCHMARK(OpenProject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// count UDP port sections, each with its own local port.
std::string portSectionsText(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "GXUDPPORT\r\nip \"127.0.0.1\"\r\nport \"" + std::to_string(20000 + i % 40000) +
                "\"\r\nclientIp \"127.0.0.1\"\r\nclientPort \"15005\"\r\n";
    return text;
}

bool writeFile(const QString& path, const std::string& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
}

// Opening a project of many port sections: each gets its box on the interface sheet.
// With `clear` set, what is timed is "Neu" removing them again.
void portSections(benchmark::State& state, bool clear) {
    Window& w = window();
    QTemporaryDir dir;
    const int count = static_cast<int>(state.range(0));
    const QString path = dir.filePath("ports.gaux");
    if (!writeFile(path, portSectionsText(count))) {
        state.SkipWithError("cannot write the project");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        w.Form.NewClick();
        QApplication::processEvents();
        w.Answer = path;
        if (!clear)
            state.ResumeTiming();
        w.Form.OpenClick();
        QApplication::processEvents();
        if (clear)
            state.ResumeTiming();
        else
            state.PauseTiming();
        if (w.Context.Ports.Count() != count)
            state.SkipWithError("not every port was loaded");
        w.Form.NewClick();
        QApplication::processEvents();
        if (!clear)
            state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void OpenPortSections(benchmark::State& state) {
    portSections(state, false);
}
void ClearPortSections(benchmark::State& state) {
    portSections(state, true);
}
BENCHMARK(OpenPortSections)
    ->Arg(static_cast<int64_t>(kMaxPorts))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ClearPortSections)
    ->Arg(static_cast<int64_t>(kMaxPorts))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A file of far more port sections than a project may hold (a million, 83 MB):
// refused with its message after one pass over the text, nothing made.
void RefusePortSections(benchmark::State& state) {
    Window& w = window();
    QTemporaryDir dir;
    const int count = static_cast<int>(state.range(0));
    const QString path = dir.filePath("ports.gaux");
    const std::string text = portSectionsText(count);
    if (!writeFile(path, text)) {
        state.SkipWithError("cannot write the project");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        w.Form.NewClick();
        QApplication::processEvents();
        w.Answer = path;
        state.ResumeTiming();
        w.Form.OpenClick();
        QApplication::processEvents();
    }
    if (w.Context.Ports.Count() != 0 || !w.Context.FileLoad.FileName.empty())
        state.SkipWithError("the file was not refused");
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(RefusePortSections)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless told otherwise (QT_QPA_PLATFORM=xcb under Xvfb shows what a
    // real window costs).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
    return 0;
}
