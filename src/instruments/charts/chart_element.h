// What the time chart and the four-curve chart share: the plot, the caption line,
// the sampling thread and the recording with its sampling period, axes, division
// counts and colours. The sampling thread reads the curves' values at every firing;
// the display tick moves the samples into the recording and shows the window.
#pragma once

#include "chart/chart_csv_export.h"
#include "chart/chart_recording.h"
#include "chart/chart_zoom.h"
#include "chart_panel.h"
#include "elements/gx_element.h"
#include "sampling/sampling_scheduler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;

namespace gaugix {

class ChartExportMenu;
class ChartGestures;

class TChartElement : public TGXElement {
    Q_OBJECT

public:
    static constexpr int kMaxUnitLength = 10;
    static constexpr uint32_t kBackgroundColor = 0xF0F0F0;

    ~TChartElement() override;

    // The flush: waiting samples into the curves, the time axis paged on. NeedsRedraw
    // stays set, so from the first value on every tick flushes.
    void UpdateDisplay() override;
    // "Werte löschen": points and time start again, the configured window shows.
    void ResetValue() override;
    void StreamStart() override;
    void StreamStop() override;
    void UpdateCaption() override;
    void SourceChanged() override;
    void PanelResize() override;
    void SetBckGndColor(uint32_t color) override;

    double GetDutycycle() const { return m_recording.Dutycycle(); }
    void SetDutycycle(double seconds);
    double GetScaleTMin() const { return m_recording.Axes.ScaleTMin(); }
    void SetScaleTMin(double seconds);
    double GetScaleTMax() const { return m_recording.Axes.ScaleTMax(); }
    void SetScaleTMax(double seconds);
    double GetScaleYMin() const { return m_recording.Axes.ScaleYMin(); }
    void SetScaleYMin(double value);
    double GetScaleYMax() const { return m_recording.Axes.ScaleYMax(); }
    void SetScaleYMax(double value);
    int32_t GetDivisionsX() const { return m_panel->DivisionsX(); }
    void SetDivisionsX(int32_t count);
    int32_t GetDivisionsY() const { return m_panel->DivisionsY(); }
    void SetDivisionsY(int32_t count);
    uint32_t GetCurveBackColor() const { return m_panel->BackColor(); }
    void SetCurveBackColor(uint32_t color);
    // Curves count from 1.
    uint32_t GetCurveColor(int curve) const { return m_panel->CurveColor(curve - 1); }
    void SetCurveColor(int curve, uint32_t color);
    std::string GetUnit() const { return m_unit; }
    void SetUnit(const std::string& unit);
    bool GetShowName() const { return m_showName; }
    void SetShowName(bool show);
    bool GetShowUnit() const { return m_showUnit; }
    void SetShowUnit(bool show);

    const ChartRecording& Recording() const { return m_recording; }
    ChartPanel& Panel() const { return *m_panel; }
    QLabel* CaptionLabel() const { return m_captionLabel; }
    int CaptionHeight() const { return m_captionHeight; }
    // The user's zoom on the run page (wheel, dragging, double-click: ChartGestures).
    // While zoomed the chart shows the zoomed range and holds still; recording goes
    // on and the time axis's pages are counted, to be made up on return.
    bool IsZoomed() const { return m_zoom.IsZoomed(); }
    ChartRange ShownRange() const { return m_zoom.Shown(m_recording.Axes); }
    void ZoomTime(double factor, double aroundTime);
    void ZoomValue(double factor, double aroundValue);
    void ZoomTo(const ChartRange& range);
    void Pan(double time, double value);
    // Back to the live window, the pages missed meanwhile made up at once.
    void ReturnToLive();
    // Gestures count on the run page only: in edit mode a click marks the instrument.
    bool TakesGestures() const;
    ChartGestures& Gestures() const { return *m_gestures; }
    // The run page's right-click menu: values as CSV, the picture.
    ChartExportMenu& ExportMenu() const { return *m_exportMenu; }
    // What "Werte speichern…" writes: the time, then each curve's values.
    std::vector<CsvColumn> ExportColumns() const;

protected:
    TChartElement(ElementContext& context, int kind, TFLSet* fileSet,
                  const std::vector<uint32_t>& curveColors);
    // Sampling thread: the values of the curves at this firing.
    virtual void ReadValues(ChartRecording::Values& values) const = 0;
    // The caption line's text, and whether a show flag asks for the line at all.
    virtual std::string CaptionText() const;
    virtual bool CaptionWanted() const { return m_showName || m_showUnit; }
    // Each curve's column name in the CSV file: its input.
    virtual std::string CurveName(int curve) const;
    // Shows the recorded points of the current window (or the zoomed range) in
    // every curve.
    void ShowWindow();
    // Takes the chart off the sampling thread. Each kind calls it first in its
    // destructor: the thread calls ReadValues, which must not outlive the kind's
    // own members.
    void StopSampling() { m_timer.reset(); }

private:
    // The axes and the curves after the shown range changed.
    void showRange();

    std::unique_ptr<ChartPanel> m_panel;
    QLabel* m_captionLabel = nullptr;
    ChartRecording m_recording;
    std::string m_unit;
    bool m_showName = false;
    bool m_showUnit = false;
    int m_captionHeight = 0;
    ChartZoom m_zoom;
    ChartGestures* m_gestures = nullptr;     // owned by the chart view
    ChartExportMenu* m_exportMenu = nullptr; // a child of the chart
    // Last member: the sampling thread reads the others through it, so it goes first.
    std::unique_ptr<SamplingTimer> m_timer;
};

} // namespace gaugix
