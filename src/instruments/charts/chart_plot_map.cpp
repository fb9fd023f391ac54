/*
 * Converts between viewport pixels and the shown time and value by linear scaling over a plot
 * rectangle taken once, so a map goes stale when the layout or range changes.
 */
#include "chart_plot_map.h"

#include <QChart>
#include <QChartView>

namespace gaugix {

ChartPlotMap::ChartPlotMap(const QChartView* view, const ChartRange& shown) : m_shown(shown) {
    const QChart* chart = view->chart();
    // Not mapFromScene: it rounds to whole pixels.
    m_plot = view->viewportTransform().mapRect(chart->mapRectToScene(chart->plotArea()));
}

double ChartPlotMap::TimeAt(double x) const {
    return m_shown.XMin + (x - m_plot.left()) * TimePerPixel();
}

// Pixel y grows downwards, so values count up from the bottom edge.
double ChartPlotMap::ValueAt(double y) const {
    return m_shown.YMin + (m_plot.bottom() - y) * ValuePerPixel();
}

double ChartPlotMap::XOf(double time) const {
    return m_plot.left() + (time - m_shown.XMin) / TimePerPixel();
}

double ChartPlotMap::YOf(double value) const {
    return m_plot.bottom() - (value - m_shown.YMin) / ValuePerPixel();
}

} // namespace gaugix
