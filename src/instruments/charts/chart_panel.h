// The plot of the time charts on Qt Charts: fixed axes with their fonts, grid and
// division counts, the colours, and one line series per curve. The chart holds only
// the points of the shown window (and one on each side), and of a window with two
// or more points per pixel column only each column's first and last and each of its
// halves' lowest and highest, which `ThinnedCurvesItem` draws in place of the series; every
// recorded point stays in the recording's point store, so drawing costs the same however long the
// recording runs and however long the window is.
#pragma once

#include "chart/chart_axes.h"
#include "chart/chart_recording.h"
#include "chart/chart_zoom.h"
#include "chart/point_decimator.h"
#include "chart/point_store.h"

#include <QList>
#include <QMetaObject>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <vector>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
class QWidget;

namespace gaugix {

class ThinnedCurvesItem;

class ChartPanel {
public:
    static constexpr uint32_t kAreaColor = 0xF0F0F0; // around the plot
    static constexpr uint32_t kBackColor = 0xFFFFFF; // the plot area
    static constexpr uint32_t kGridColor = 0x808080;
    static constexpr int kDefaultDivisions = 5;

    // A chart view as a child of `parent` with one series per colour, added in order.
    ChartPanel(QWidget* parent, const std::vector<uint32_t>& curveColors);
    ~ChartPanel();
    ChartPanel(const ChartPanel&) = delete;
    ChartPanel& operator=(const ChartPanel&) = delete;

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
    // The curve shows the stored points of any stretch of time t0..t1, thinned for
    // the plot's width as above: one replace, or the thinned points to the item
    // drawing them and an emptied series. The store must outlive the panel or
    // the next call, since a change of the plot's width hands the stretch anew.
    void ShowPoints(int curve, const PointStore& points, double t0, double t1);
    // The axes show the extent and every curve of the recording its points there.
    // A moving axis would lay out the old points once more, so the curves are
    // emptied first: each is laid out once.
    void ShowExtentAndPoints(const ChartAxes& axes, const ChartRecording& recording);
    // Points the chart holds for the curve (the visible ones and one each side), in
    // its series or, thinned, in the item that draws thinned curves.
    int ShownPointCount(int curve) const;
    // Pixel columns of the plot area (the view's width before the first layout).
    int PlotColumns() const;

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
    // What each curve shows, so a new plot width can hand it over again.
    struct Shown {
        const PointStore* Points = nullptr;
        double T0 = 0.0;
        double T1 = 0.0;
    };
    void plotAreaChanged();

    std::vector<Shown> m_curvesShown;
    QRectF m_areaShown; // the plot area at the last hand-over
    PointDecimator::Columns pixelColumns(double t0, double t1) const;
    QMetaObject::Connection m_plotAreaWatch;
    std::vector<PointDecimator> m_decimators; // one a curve: each keeps its columns
    ThinnedCurvesItem* m_thinned = nullptr;   // owned by the chart
    QList<QPointF> m_shown; // reused, so a flush allocates only when the plot widens
};

} // namespace gaugix
