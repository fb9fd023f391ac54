// The mouse on an XY chart on the run page, as on the time charts: the wheel zooms
// the X axis around the pointer, Ctrl+wheel the Y axis; dragging with the left
// button zooms into the rectangle drawn, with the right button it pans; a
// double-click returns to the chart's own range. Moving over the plot shows the
// readout of the nearest point. In edit mode none of this happens.
#pragma once

#include "chart/chart_zoom.h"
#include "xy_readout.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRubberBand>

class QMouseEvent;
class QWheelEvent;

namespace gaugix {

class TGXXYChart;
class XYPlot;

class XYChartGestures : public QObject {
    Q_OBJECT

public:
    // Watches the plot; the chart deletes it before the plot goes.
    XYChartGestures(TGXXYChart& chart, XYPlot* plot);
    ~XYChartGestures() override;

    XYReadout& Readout() const { return *m_readout; }
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Drag { None, Rectangle, Pan };
    bool wheel(QWheelEvent* event);
    bool press(QMouseEvent* event);
    bool move(QMouseEvent* event);
    bool release(QMouseEvent* event);
    void endDrag();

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
