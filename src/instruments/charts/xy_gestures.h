// The mouse on an XY chart on the run page, as on the time charts: the wheel zooms
// the X axis around the pointer, Ctrl+wheel the Y axis; dragging with the left
// button zooms into the rectangle drawn, with the right button it pans; a
// double-click returns to the chart's own range. Moving over the plot shows the
// readout of the nearest point. In edit mode none of this happens.
#pragma once

#include "chart/chart_zoom.h"
#include "chart_gesture_filter.h"
#include "xy_readout.h"

#include <QPoint>
#include <QPointer>
#include <QRubberBand>

class QMouseEvent;
class QWheelEvent;

namespace gaugix {

class TGXXYChart;
class XYPlot;

class XYChartGestures : public ChartGestureFilter {
    Q_OBJECT

public:
    // Watches the plot; the chart deletes it before the plot goes.
    XYChartGestures(TGXXYChart& chart, XYPlot* plot);
    ~XYChartGestures() override;

    XYReadout& Readout() const { return *m_readout; }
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

    TGXXYChart& m_chart;
    QPointer<XYPlot> m_plot;
    QPointer<XYReadout> m_readout;
    QPointer<QRubberBand> m_rubberBand;
    Drag m_drag = Drag::None;
    QPoint m_dragStart;
    ChartRange m_panFrom;
    double m_panXPerPixel = 0;
    double m_panYPerPixel = 0;
};

} // namespace gaugix
