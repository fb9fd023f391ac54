// The plot of the time charts on Qt Charts: fixed axes with their fonts, grid and
// division counts, the colours, and one line series per curve. The chart holds only
// the points of the shown window (and one on each side); every recorded point stays
// in the recording's point store, so drawing costs the same however long the
// recording runs.
#pragma once

#include "chart/chart_axes.h"
#include "chart/chart_zoom.h"
#include "chart/point_store.h"

#include <QList>
#include <QPointF>

#include <cstdint>
#include <vector>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
class QWidget;

namespace gaugix {

class ChartPanel {
public:
    static constexpr uint32_t kAreaColor = 0xF0F0F0; // around the plot
    static constexpr uint32_t kBackColor = 0xFFFFFF; // the plot area
    static constexpr uint32_t kGridColor = 0x808080;
    static constexpr int kDefaultDivisions = 5;

    // A chart view as a child of `parent` with one series per colour, added in order.
    ChartPanel(QWidget* parent, const std::vector<uint32_t>& curveColors);

    QChartView* View() const { return m_view; }
    QChart* Chart() const { return m_chart; }
    QLineSeries* Series(int curve) const { return m_series[curve]; }
    QValueAxis* AxisX() const { return m_axisX; }
    QValueAxis* AxisY() const { return m_axisY; }

    void SetAreaColor(uint32_t color);
    uint32_t BackColor() const { return m_backColor; }
    void SetBackColor(uint32_t color);
    uint32_t CurveColor(int curve) const { return m_curveColors[curve]; }
    void SetCurveColor(int curve, uint32_t color);
    int32_t DivisionsX() const { return m_divisionsX; }
    int32_t DivisionsY() const { return m_divisionsY; }
    void SetDivisionsX(int32_t count);
    void SetDivisionsY(int32_t count);

    // The axes show the extent with the division counts' ticks, or a user's zoom
    // with ticks on round numbers (its ends seldom are).
    void ShowExtent(const ChartAxes& axes);
    void ShowZoomedExtent(const ChartRange& range);
    // The curve shows the stored points of the extent's time window: one replace.
    void ShowPoints(int curve, const PointStore& points, const ChartAxes& axes);
    // The same for any time range, up to the whole recording.
    void ShowTimeRange(int curve, const PointStore& points, double xMin, double xMax);
    // Points the chart holds for the curve (the visible ones and one each side).
    int ShownPointCount(int curve) const;

private:
    QChartView* m_view = nullptr;
    QChart* m_chart = nullptr;
    QValueAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    std::vector<QLineSeries*> m_series;
    std::vector<uint32_t> m_curveColors;
    uint32_t m_backColor = kBackColor;
    int32_t m_divisionsX = kDefaultDivisions;
    int32_t m_divisionsY = kDefaultDivisions;
    QList<QPointF> m_shown; // reused, so a flush allocates only when the window grows
};

} // namespace gaugix
