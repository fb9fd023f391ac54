// The mouse on a time chart on the run page: the wheel zooms the time axis around
// the pointer, Ctrl+wheel the value axis; dragging with the left button zooms into
// the rectangle drawn, with the right button it pans; a double-click returns to
// the live window. Moving over the chart shows the readout. In edit mode none of
// this happens (the edit panel takes the clicks there anyway).
#pragma once

#include "chart/chart_zoom.h"
#include "chart_gesture_filter.h"
#include "chart_readout.h"

#include <QPoint>
#include <QPointer>
#include <QRubberBand>

class QChartView;
class QMouseEvent;
class QWheelEvent;

namespace gaugix {

class TChartElement;

class ChartGestures : public ChartGestureFilter {
    Q_OBJECT

public:
    // One wheel notch shows this share of the span; the opposite way its inverse.
    static constexpr double kWheelStep = 0.8;
    // Pixels a rectangle needs in both directions before it zooms (less is a click).
    static constexpr int kMinRectangle = 5;

    // Watches the view's viewport; the view owns it. The chart deletes it first
    // when it goes, so no late event reaches a chart half torn down.
    ChartGestures(TChartElement& chart, QChartView* view);
    ~ChartGestures() override;

    ChartReadout& Readout() const { return *m_readout; }
    // After new points or a new range.
    void Refresh();

private:
    enum class Drag { None, Rectangle, Pan };
    bool takesGestures() const override;
    void returnToOwnRange() override;
    void fitReadout(const QRect& surface) override;
    void hideReadout() override;
    bool wheel(QWheelEvent* event) override;
    bool press(QMouseEvent* event) override;
    bool move(QMouseEvent* event) override;
    bool release(QMouseEvent* event) override;
    void endDrag() override;

    TChartElement& m_chart;
    QChartView* m_view;
    QPointer<ChartReadout> m_readout;
    QPointer<QRubberBand> m_rubberBand;
    Drag m_drag = Drag::None;
    QPoint m_dragStart;
    ChartRange m_panFrom; // what was shown when the right button went down
    double m_panTimePerPixel = 0;
    double m_panValuePerPixel = 0;
};

} // namespace gaugix
