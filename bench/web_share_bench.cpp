// The shared dashboard's cost: 100 instruments (analog and numeric displays)
// changing at every tick, watched by 1, 10 and 30 viewers.
//   WebShareTick       the time the tick adds to the GUI thread (render the canvas,
//                      compare each instrument, hand the frame over); counters: the
//                      encoding time per tick in the server thread, the bytes a viewer
//                      receives per second, and the program's CPU (all threads but the
//                      viewers') in per cent of one core at one tick per 400 ms.
//   EncodeChanged100   the PNG encoding of 100 changed instruments alone.
//   EncodeChanged100QImageWriter  the same through Qt's PNG writer at zlib's
//                      fastest level, as the share first did, for comparison.
// Runs on the offscreen platform; the viewers are WebSocket clients in a thread of
// their own on 127.0.0.1.
#include "elements/element_context.h"
#include "elements/element_list.h"
#include "instruments/displays/analog_display.h"
#include "instruments/displays/numeric_display.h"
#include "ports/port_list.h"
#include "protocol/terminal.h"
#include "web/web_server.h"
#include "web/web_share.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageWriter>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {
using namespace gaugix;

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Dashboard {
    Dashboard() {
        canvas.resize(2100, 900);
        context.Terminal = &terminal;
        context.Elements = &elements;
        context.Canvas = &canvas;
        for (int i = 0; i < 100; ++i) {
            TGXElement* element =
                i % 2 == 0 ? static_cast<TGXElement*>(TGXAnalogDisp::CreateOnCanvas(context))
                           : TGXNumericDisp::CreateOnCanvas(context);
            element->move((i % 10) * 210, (i / 10) * 85);
        }
        elements.RebuildDisplayList();
        canvas.show();
        QApplication::processEvents();
    }
    ~Dashboard() { elements.DestroyAll(); }

    void ReceiveValues(double value) {
        std::thread receiver([this, value] {
            for (TGXElement* element : elements.Elements)
                element->SetValue(value);
        });
        receiver.join();
        elements.RedrawDisplayElements();
        QApplication::processEvents();
    }

    TTerminal terminal;
    PortList ports;
    ElementList elements;
    ElementContext context;
    QWidget canvas;
};

// The viewers: WebSocket clients in their own thread, counting what they get and
// the CPU time of their thread, which the program's share leaves out.
class Viewers {
public:
    Viewers(quint16 port, int count) {
        m_thread.start();
        m_anchor = new QObject;
        m_anchor->moveToThread(&m_thread);
        QMetaObject::invokeMethod(m_anchor, [this, port, count] {
            for (int i = 0; i < count; ++i) {
                auto* socket =
                    new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, m_anchor);
                QObject::connect(socket, &QWebSocket::binaryMessageReceived,
                                 [this](const QByteArray& message) {
                                     Bytes += message.size();
                                     ++Messages;
                                 });
                QObject::connect(socket, &QWebSocket::connected, [this] { ++Connected; });
                socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
            }
        });
    }
    ~Viewers() {
        QMetaObject::invokeMethod(m_anchor, [this] {
            CpuSeconds = cpuSeconds(RUSAGE_THREAD);
            delete m_anchor;
            QThread::currentThread()->quit();
        });
        m_thread.wait();
    }
    double ThreadCpu() {
        std::atomic<double> seconds{-1};
        QMetaObject::invokeMethod(m_anchor, [&seconds] { seconds = cpuSeconds(RUSAGE_THREAD); });
        while (seconds.load() < 0)
            QThread::usleep(100);
        return seconds.load();
    }

    std::atomic<long long> Bytes{0};
    std::atomic<long long> Messages{0};
    std::atomic<int> Connected{0};
    double CpuSeconds = 0;

private:
    QThread m_thread;
    QObject* m_anchor = nullptr;
};

void WebShareTick(benchmark::State& state) {
    const int viewerCount = static_cast<int>(state.range(0));
    Dashboard dashboard;
    WebShareSources sources;
    sources.Canvas = &dashboard.canvas;
    sources.Elements = &dashboard.elements;
    sources.Terminal = &dashboard.terminal;
    sources.Ports = &dashboard.ports;
    WebShare share(sources);
    WebOptions options;
    options.Keys = {NewWebKey(), NewWebKey()};
    if (!share.Start(options).isEmpty()) {
        state.SkipWithError("no server");
        return;
    }
    Viewers viewers(share.Port(), viewerCount);
    QElapsedTimer wait;
    wait.start();
    while ((viewers.Connected.load() < viewerCount || share.Viewers() < viewerCount) &&
           wait.elapsed() < 10'000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    double value = 0.0;
    long long bytesBefore = viewers.Bytes.load();
    const double cpuBefore = cpuSeconds(RUSAGE_SELF) - viewers.ThreadCpu();
    qint64 ticks = 0;
    std::vector<double> delays;
    for (auto _ : state) {
        state.PauseTiming();
        value = value >= 90.0 ? 0.0 : value + 7.0;
        dashboard.ReceiveValues(value);
        const long long expected = viewers.Messages.load() + 100LL * viewerCount;
        QElapsedTimer sent;
        sent.start();
        state.ResumeTiming();
        share.Tick();
        state.PauseTiming();
        // Until every viewer has the tick's 100 pictures: the delay the share adds
        // after the display tick drew the values.
        while (viewers.Messages.load() < expected && sent.elapsed() < WebShare::kTickMs - 50) {
            QApplication::processEvents();
            QThread::msleep(1);
        }
        delays.push_back(static_cast<double>(sent.nsecsElapsed()) / 1e6);
        // The rest of the 400 ms, as the program's timer paces it.
        QEventLoop rest;
        QTimer::singleShot(std::max<qint64>(1, WebShare::kTickMs - 40 - sent.elapsed()), &rest,
                           &QEventLoop::quit);
        rest.exec();
        ++ticks;
        state.ResumeTiming();
    }
    QThread::msleep(200);
    const double cpu = cpuSeconds(RUSAGE_SELF) - viewers.ThreadCpu() - cpuBefore;
    const double seconds = static_cast<double>(ticks) * WebShare::kTickMs / 1000.0;
    state.counters["viewer_bytes_per_s"] =
        static_cast<double>(viewers.Bytes.load() - bytesBefore) / viewerCount / seconds;
    state.counters["cpu_percent_at_400ms"] = 100.0 * cpu / seconds;
    state.counters["viewers"] = share.Viewers();
    std::sort(delays.begin(), delays.end());
    // From the tick to the last viewer holding all its pictures; a value waits for
    // the display tick (0 to 400 ms) and the share's tick (0 to 400 ms) before that.
    state.counters["share_delay_median_ms"] = delays.empty() ? 0.0 : delays[delays.size() / 2];
}
BENCHMARK(WebShareTick)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(25);

struct ChangedInstruments {
    ChangedInstruments() : canvas(dashboard.canvas.size(), QImage::Format_RGB32) {
        dashboard.canvas.render(&canvas);
        for (TGXElement* element : dashboard.elements.Elements)
            rects << element->geometry();
    }
    Dashboard dashboard;
    QImage canvas;
    QList<QRect> rects;
};

void EncodeChanged100(benchmark::State& state) {
    ChangedInstruments changed;
    long long bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const QRect& rect : changed.rects)
            bytes += WebServer::TileMessage(changed.canvas, rect).size();
    }
    state.counters["bytes_per_tick"] = static_cast<double>(bytes);
}
BENCHMARK(EncodeChanged100)->Unit(benchmark::kMillisecond);

void EncodeChanged100QImageWriter(benchmark::State& state) {
    ChangedInstruments changed;
    long long bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const QRect& rect : changed.rects) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "PNG");
            writer.setQuality(80); // zlib level 1
            writer.write(changed.canvas.copy(rect));
            bytes += png.size();
        }
    }
    state.counters["bytes_per_tick"] = static_cast<double>(bytes);
}
BENCHMARK(EncodeChanged100QImageWriter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
