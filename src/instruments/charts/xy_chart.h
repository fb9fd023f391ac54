// The XY chart: up to four curves, each the X and the Y of two input expressions
// sampled together at the chart's period (on the time charts' sampling thread),
// drawn as the trail of the last N samples, as a line, dots or both, optionally
// fading with age. The axes show a fixed range or one fitted to the trail; on the
// run page the time charts' gestures zoom and pan, and the readout names the
// nearest point. Input X1 is the instrument's own; the other seven are engine-side
// inputs of their own that keep their latest value for the sampler.
#pragma once

#include "chart/chart_csv_export.h"
#include "elements/gx_element.h"
#include "sampling/hand_off_buffers.h"
#include "sampling/sampling_scheduler.h"
#include "xy/xy_raster.h"
#include "xy/xy_trail.h"
#include "xy/xy_zoom.h"

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

class QLabel;

namespace gaugix {

class ChartExportMenu;
class TFileLoad;
class TFLSet;
class XYChartGestures;
class XYPlot;

class TGXXYChart : public TGXElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXXYCHART";
    static constexpr int kCurves = XYTrail::kMaxCurves;
    static constexpr int kInputs = 2 * kCurves; // X1, Y1, X2, Y2, ...
    static constexpr uint32_t kBackgroundColor = 0xF0F0F0;
    static constexpr std::array<uint32_t, kCurves> kCurveColors = {0x1C46F0, 0x926221, 0x0F8815,
                                                                   0x4E34A7};
    static constexpr double kMinDutycycle = 0.01;
    static constexpr double kMaxDutycycle = 60.0;

    explicit TGXXYChart(ElementContext& context);
    ~TGXXYChart() override;

    static TGXXYChart* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    void CollectInputs(std::vector<ElementInput*>& inputs) override;
    // Waiting samples into the trail; the new part drawn.
    void UpdateDisplay() override;
    // "Werte löschen": the trail and the time start again, the zoom ends.
    void ResetValue() override;
    void StreamStart() override;
    void StreamStop() override;
    void UpdateCaption() override;
    void SourceChanged() override;
    void PanelResize() override;
    void SetBckGndColor(uint32_t color) override;
    void ShowCompileState() override;

    // Inputs count from 1: 2c-1 is curve c's X, 2c its Y.
    std::string GetInput(int input) const;
    void SetInput(int input, const std::string& source);
    const ElementInput& InputOf(int input) const;
    // Curves count from 1.
    bool GetActive(int curve) const { return m_active[curve - 1]; }
    void SetActive(int curve, bool active);
    uint32_t GetCurveColor(int curve) const { return m_colors[curve - 1]; }
    void SetCurveColor(int curve, uint32_t color);
    // The curves drawn, as bits from curve 1 up: active, with both inputs given.
    unsigned ShownCurves() const;

    double GetDutycycle() const { return m_dutycycle.load(); }
    // Limited to 0.01..60 s; taken at the next stream start.
    void SetDutycycle(double seconds);
    int32_t GetTrailLength() const { return m_trail.Length(); }
    // 1..1,000,000 samples.
    void SetTrailLength(int32_t samples);
    int32_t GetDrawing() const { return static_cast<int32_t>(m_drawing); }
    // 0 Linie, 1 Punkte, 2 Beides; another number is ignored.
    void SetDrawing(int32_t drawing);
    bool GetFade() const { return m_fade; }
    void SetFade(bool fade);
    bool GetAutoRange() const { return m_autoRange; }
    void SetAutoRange(bool automatic);
    double GetScaleXMin() const { return m_fixed.XMin; }
    void SetScaleXMin(double value);
    double GetScaleXMax() const { return m_fixed.XMax; }
    void SetScaleXMax(double value);
    double GetScaleYMin() const { return m_fixed.YMin; }
    void SetScaleYMin(double value);
    double GetScaleYMax() const { return m_fixed.YMax; }
    void SetScaleYMax(double value);
    int32_t GetDivisionsX() const;
    void SetDivisionsX(int32_t count);
    int32_t GetDivisionsY() const;
    void SetDivisionsY(int32_t count);
    uint32_t GetCurveBackColor() const;
    void SetCurveBackColor(uint32_t color);
    bool GetShowName() const { return m_showName; }
    void SetShowName(bool show);

    // The range the chart shows by itself: the fixed one, or with the automatic
    // range the trail's, rounded outwards to ticks.
    ChartRange OwnRange() const { return m_own; }
    // What is shown: a user's zoom, else the own range.
    ChartRange ShownRange() const { return m_zoom.Shown(m_own); }
    bool IsZoomed() const { return m_zoom.IsZoomed(); }
    void ZoomX(double factor, double around);
    void ZoomY(double factor, double around);
    void ZoomTo(const ChartRange& range);
    void Pan(double dx, double dy);
    void ReturnToOwnRange();
    // Gestures count on the run page only: in edit mode a click marks the instrument.
    bool TakesGestures() const;

    const XYTrail& Trail() const { return m_trail; }
    XYPlot& Plot() const { return *m_plot; }
    XYChartGestures& Gestures() const { return *m_gestures; }
    ChartExportMenu& ExportMenu() const { return *m_exportMenu; }
    QLabel* CaptionLabel() const { return m_captionLabel; }
    // What "Werte speichern…" writes: the time, then X and Y of each curve drawn.
    std::vector<CsvColumn> ExportColumns() const;

private:
    // Holds an input's latest number for the sampler; texts are no curve values.
    struct InputValueSink : ValueSink {
        void SetValue(double value) override { Value.store(value, std::memory_order_relaxed); }
        void SetText(std::string_view) override {}
        std::atomic<double> Value{0.0};
    };
    struct ExtraInput {
        ElementInput Input;
        InputValueSink Sink;
    };
    ExtraInput& extra(int input) { return m_extra[input - 2]; }
    const ExtraInput& extra(int input) const { return m_extra[input - 2]; }
    double inputValue(int input) const;
    // Sampling thread: every input's value at one firing.
    void takeSample(int64_t elapsedMs);
    // The own range anew (automatic), then the plot and the readout.
    void redraw();
    XYRaster::Curves rasterCurves() const;

    std::array<ExtraInput, kInputs - 1> m_extra;
    std::array<bool, kCurves> m_active{true, true, true, true};
    std::array<uint32_t, kCurves> m_colors = kCurveColors;
    XYTrail m_trail;
    XYDrawing m_drawing = XYDrawing::Line;
    bool m_fade = false;
    bool m_autoRange = false;
    bool m_showName = false;
    ChartRange m_fixed{0, 10, 0, 10};
    ChartRange m_own{0, 10, 0, 10};
    XYZoom m_zoom;
    std::atomic<double> m_dutycycle{0.2};
    int m_captionHeight = 0;
    XYPlot* m_plot = nullptr;
    QLabel* m_captionLabel = nullptr;
    XYChartGestures* m_gestures = nullptr;   // owned by the plot
    ChartExportMenu* m_exportMenu = nullptr; // a child of the chart
    HandOffBuffers<XYTrail::Sample> m_buffers;
    // Last member: the sampling thread reads the others through it, so it goes first.
    std::unique_ptr<SamplingTimer> m_timer;

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
