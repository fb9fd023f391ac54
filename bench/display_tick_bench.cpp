// The GUI thread's share of showing values: one display tick over 100 changed
// instruments of mixed kinds (analog displays, LEDs, numeric displays) with the
// painting it causes, and the repaint of one analog display. Runs on the
// offscreen platform, so painting is real raster work into the backing store.
#include "elements/element_context.h"
#include "elements/element_list.h"
#include "elements/gui_hand_over.h"
#include "instruments/displays/analog_display.h"
#include "instruments/displays/analog_gauge.h"
#include "instruments/displays/led.h"
#include "instruments/displays/numeric_display.h"
#include "protocol/terminal.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

namespace {
using namespace gaugix;

// 100 instruments on a shown canvas, a third of each kind, in a 10 x 10 grid.
struct Dashboard {
    Dashboard() {
        canvas.resize(2100, 900);
        context.Terminal = &terminal;
        context.Elements = &elements;
        context.Canvas = &canvas;
        for (int i = 0; i < 100; ++i) {
            TGXElement* element = nullptr;
            switch (i % 3) {
            case 0:
                element = TGXAnalogDisp::CreateOnCanvas(context);
                break;
            case 1:
                element = TGXled::CreateOnCanvas(context);
                break;
            default:
                element = TGXNumericDisp::CreateOnCanvas(context);
                break;
            }
            element->move((i % 10) * 210, (i / 10) * 85);
        }
        elements.RebuildDisplayList();
        canvas.show();
        QApplication::processEvents();
    }

    ~Dashboard() { elements.DestroyAll(); }

    // What the receive threads do between two ticks: a new value everywhere.
    void ReceiveValues(double value) {
        std::thread receiver([this, value] {
            for (TGXElement* element : elements.Elements)
                element->SetValue(value);
        });
        receiver.join();
    }

    TTerminal terminal;
    ElementList elements;
    ElementContext context;
    QWidget canvas;
};

// Argument 1: with the painting the tick causes; 0: the tick's own work only.
void DisplayTick100Mixed(benchmark::State& state) {
    const bool paint = state.range(0) != 0;
    Dashboard dashboard;
    double value = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        value = value >= 9.0 ? 0.0 : value + 1.0;
        dashboard.ReceiveValues(value);
        state.ResumeTiming();
        // The tick itself, the LEDs' hand-over, then the paint it all causes.
        dashboard.elements.RedrawDisplayElements();
        GuiHandOver::Instance().ServePending();
        if (!paint)
            state.PauseTiming();
        QApplication::processEvents();
        if (!paint)
            state.ResumeTiming();
    }
    state.SetLabel(paint ? "34 analog, 33 LED, 33 numeric, painted" : "tick and hand-over only");
}
BENCHMARK(DisplayTick100Mixed)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void AnalogDisplayRepaint(benchmark::State& state) {
    QWidget canvas;
    canvas.resize(400, 200);
    TTerminal terminal;
    ElementList elements;
    ElementContext context{&terminal, &elements, &canvas, nullptr, nullptr};
    auto* display = TGXAnalogDisp::CreateOnCanvas(context);
    display->SetScaleLabeling(true);
    canvas.show();
    QApplication::processEvents();
    double value = 0.0;
    for (auto _ : state) {
        value = value >= 100.0 ? 0.0 : value + 7.0;
        display->Gauge()->SetGaugeValue(value);
        display->Gauge()->repaint(); // paints and flushes now
    }
    elements.DestroyAll();
}
BENCHMARK(AnalogDisplayRepaint)->Unit(benchmark::kMicrosecond);

// The drawing alone, into an image of the default gauge's size.
void AnalogGaugeRender(benchmark::State& state) {
    QWidget parent;
    TAnalogDisp gauge(&parent);
    gauge.resize(188, 28);
    gauge.Scale = GaugeScale{0, 100, 50, 4, 5, 3.0, 2.0};
    QImage image(188, 28, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        gauge.Render(painter);
    }
}
BENCHMARK(AnalogGaugeRender)->Unit(benchmark::kMicrosecond);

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
