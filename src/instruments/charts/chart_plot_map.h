// Pixels of a chart view's viewport against the time and value the chart shows:
// where the plot area lies, and which time and value a pixel stands for.
#pragma once

#include "chart/chart_zoom.h"

#include <QRectF>

class QChartView;

namespace gaugix {

class ChartPlotMap {
public:
    ChartPlotMap(const QChartView* view, const ChartRange& shown);

    // The plot area in viewport pixels.
    QRectF Plot() const { return m_plot; }
    bool Valid() const { return m_plot.width() > 0 && m_plot.height() > 0; }
    double TimeAt(double x) const;
    double ValueAt(double y) const;
    double XOf(double time) const;
    double YOf(double value) const;
    // Time and value of one pixel's width and height.
    double TimePerPixel() const { return (m_shown.XMax - m_shown.XMin) / m_plot.width(); }
    double ValuePerPixel() const { return (m_shown.YMax - m_shown.YMin) / m_plot.height(); }

private:
    QRectF m_plot;
    ChartRange m_shown;
};

} // namespace gaugix
