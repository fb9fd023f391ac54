// The axes of a time chart: the configured time window and value range, and the
// extent actually shown. The time axis advances page by page while recording: it
// stays put until the running time passes its right end, then jumps by one full
// window. The value axis never moves by itself.
#pragma once

namespace gaugix {

class ChartAxes {
public:
    double ScaleTMin() const { return m_tMin; }
    double ScaleTMax() const { return m_tMax; }
    double ScaleYMin() const { return m_yMin; }
    double ScaleYMax() const { return m_yMax; }
    double TimeWindow() const { return m_timeWindow; }
    double ValueRange() const { return m_valueRange; }

    // An end set on the wrong side of the other end first moves the other end so
    // the window keeps its width. Each setter shows the configured window at once.
    void SetScaleTMin(double m);
    void SetScaleTMax(double m);
    void SetScaleYMin(double m);
    void SetScaleYMax(double m);

    // The shown extent.
    double XMin() const { return m_xMin; }
    double XMax() const { return m_xMax; }
    double YMin() const { return m_yMin; }
    double YMax() const { return m_yMax; }
    double PendingShift() const { return m_pendingShift; }

    // After a flush: pages the time axis on once `elapsed` passed its right end, at
    // most one page a call. While the user has zoomed the chart the pages are only
    // counted and made up at the first call after the zoom ends. True when the
    // extent moved.
    bool Scroll(double elapsed, bool zoomed);
    // Back to the configured window.
    void ResetExtent();

private:
    double m_tMin = 0.0;
    double m_tMax = 20.0;
    double m_timeWindow = 20.0;
    double m_yMin = 0.0;
    double m_yMax = 10.0;
    double m_valueRange = 10.0;
    double m_xMin = 0.0;
    double m_xMax = 20.0;
    double m_pendingShift = 0.0;
};

} // namespace gaugix
