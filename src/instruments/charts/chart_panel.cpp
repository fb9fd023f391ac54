#include "chart_panel.h"

#include "elements/colors.h"
#include "thinned_curves_item.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QImage>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {
constexpr int kMarkerSize = 2;
// A count typed far too big would only make labels overlap and drawing slow.
constexpr int kMaxShownDivisions = 100;

int tickCount(int32_t divisions) {
    return std::clamp(divisions, 1, kMaxShownDivisions) + 1;
}

void setUpAxis(QValueAxis* axis) {
    axis->setLabelsFont(QFont(QStringLiteral("Arial"), 10));
    QPen grid(ToQColor(ChartPanel::kGridColor));
    grid.setStyle(Qt::SolidLine);
    grid.setWidth(1);
    axis->setGridLinePen(grid);
    axis->setTickCount(tickCount(ChartPanel::kDefaultDivisions));
    axis->setMinorTickCount(0);
    axis->setTitleVisible(false);
    axis->setLabelFormat(QStringLiteral("%.6g"));
}
} // namespace

ChartPanel::ChartPanel(QWidget* parent, const std::vector<uint32_t>& curveColors)
    : m_curveColors(curveColors) {
    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->legend()->hide();
    m_chart->setDropShadowEnabled(false);
    // Axis labels with the system's decimal separator, like every number shown.
    m_chart->setLocalizeNumbers(true);
    m_chart->setLocale(QLocale::system());
    m_chart->setPlotAreaBackgroundVisible(true);
    SetAreaColor(kAreaColor);
    SetBackColor(kBackColor);

    m_axisX = new QValueAxis;
    m_axisY = new QValueAxis;
    setUpAxis(m_axisX);
    setUpAxis(m_axisY);
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);

    for (std::size_t i = 0; i < m_curveColors.size(); ++i) {
        auto* series = new QLineSeries;
        series->setPointsVisible(true);
        series->setMarkerSize(kMarkerSize);
        m_chart->addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
        m_series.push_back(series);
        SetCurveColor(static_cast<int>(i), m_curveColors[i]);
    }

    // The item lives as long as the chart, which may outlive this panel.
    m_thinned = new ThinnedCurvesItem(m_chart, m_axisX, m_axisY, m_series);
    for (QLineSeries* series : m_series)
        QObject::connect(series, &QLineSeries::visibleChanged, m_chart,
                         [item = m_thinned] { item->update(); });

    m_view = new QChartView(m_chart, parent);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setRenderHint(QPainter::Antialiasing, false);
    m_view->setStyleSheet(QStringLiteral("background: transparent"));
    m_view->show();

    m_curvesShown.resize(m_series.size());
    m_decimators.resize(m_series.size());
    QObject::connect(m_chart, &QChart::plotAreaChanged, m_chart,
                     [item = m_thinned] { item->PlotAreaChanged(); });
    // Queued: the plot area changes while the chart lays itself out.
    m_plotAreaWatch = QObject::connect(
        m_chart, &QChart::plotAreaChanged, m_chart, [this] { plotAreaChanged(); },
        Qt::QueuedConnection);
}

ChartPanel::~ChartPanel() {
    QObject::disconnect(m_plotAreaWatch);
}

void ChartPanel::SetAreaColor(uint32_t color) {
    m_chart->setBackgroundBrush(ToQColor(color));
    m_chart->setBackgroundPen(Qt::NoPen);
}

void ChartPanel::SetBackColor(uint32_t color) {
    m_backColor = color;
    m_chart->setPlotAreaBackgroundBrush(ToQColor(color));
    m_chart->setPlotAreaBackgroundPen(Qt::NoPen);
}

void ChartPanel::SetCurveColor(int curve, uint32_t color) {
    m_curveColors[curve] = color;
    QLineSeries* series = m_series[curve];
    QPen pen(ToQColor(color));
    pen.setWidth(1);
    series->setPen(pen);
    series->setBrush(ToQColor(color));
    series->setColor(ToQColor(color));
    // The dots as a ready image: drawing a marker shape per point costs ten times
    // as much as the whole rest of the chart.
    QImage dot(kMarkerSize, kMarkerSize, QImage::Format_ARGB32_Premultiplied);
    dot.fill(ToQColor(color));
    series->setLightMarker(dot);
    if (m_thinned != nullptr)
        m_thinned->update();
}

void ChartPanel::SetDivisionsX(int32_t count) {
    m_divisionsX = count;
    m_axisX->setTickCount(tickCount(count));
}

void ChartPanel::SetDivisionsY(int32_t count) {
    m_divisionsY = count;
    m_axisY->setTickCount(tickCount(count));
}

void ChartPanel::ShowExtent(const ChartAxes& axes) {
    m_axisX->setTickType(QValueAxis::TicksFixed);
    m_axisY->setTickType(QValueAxis::TicksFixed);
    m_axisX->setRange(axes.XMin(), axes.XMax());
    m_axisY->setRange(axes.YMin(), axes.YMax());
}

void ChartPanel::ShowZoomedExtent(const ChartRange& range) {
    auto roundTicks = [](QValueAxis* axis, double min, double max, int32_t divisions) {
        axis->setTickAnchor(0);
        axis->setTickInterval(
            RoundTickStep(max - min, std::clamp(divisions, 1, kMaxShownDivisions)));
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setRange(min, max);
    };
    roundTicks(m_axisX, range.XMin, range.XMax, m_divisionsX);
    roundTicks(m_axisY, range.YMin, range.YMax, m_divisionsY);
}

void ChartPanel::ShowPoints(int curve, const PointStore& points, const ChartAxes& axes) {
    ShowPoints(curve, points, axes.XMin(), axes.XMax());
}

void ChartPanel::ShowPoints(int curve, const PointStore& points, double t0, double t1) {
    m_areaShown = m_chart->plotArea();
    m_curvesShown[curve] = Shown{&points, t0, t1};
    PointDecimator& decimator = m_decimators[curve];
    const std::vector<ChartPoint>& decimated =
        decimator.Points(points, t0, t1, pixelColumns(t0, t1));
    if (decimator.Thinned()) {
        m_thinned->SetCurve(curve, decimated);
        if (m_series[curve]->count() > 0)
            m_series[curve]->clear();
        return;
    }
    m_thinned->ClearCurve(curve);
    m_shown.clear();
    for (const ChartPoint& point : decimated)
        m_shown.append(QPointF(point.X, point.Y));
    m_series[curve]->replace(m_shown);
}

void ChartPanel::ShowExtentAndPoints(const ChartAxes& axes, const ChartRecording& recording) {
    const bool moves = m_axisX->min() != axes.XMin() || m_axisX->max() != axes.XMax() ||
                       m_axisY->min() != axes.YMin() || m_axisY->max() != axes.YMax();
    const int curves = std::min(recording.Curves(), static_cast<int>(m_series.size()));
    if (moves)
        for (int curve = 0; curve < curves; ++curve)
            if (m_series[curve]->count() > 0)
                m_series[curve]->clear();
    ShowExtent(axes);
    for (int curve = 0; curve < curves; ++curve)
        ShowPoints(curve, recording.Points(curve), axes);
}

int ChartPanel::PlotColumns() const {
    qreal width = m_chart->plotArea().width();
    if (width < 1)
        width = m_view->width();
    return std::max(1, static_cast<int>(std::ceil(width)));
}

// The plot area starts and ends inside pixels, and Qt draws a steep line in the
// pixel column its x lies in: the columns that are thinned are the pixel columns
// the curves are drawn in (as the thinned curves' image has them), so each
// column's lowest and highest point land in the pixel column they stand for, and
// the extremes of its halves where their dots reach into the neighbours.
PointDecimator::Columns ChartPanel::pixelColumns(double t0, double t1) const {
    const QRectF area = m_chart->plotArea();
    if (area.width() < 1)
        return {t0, t1, PlotColumns(), true}; // not laid out yet
    const QRect pixels = ThinnedCurvesItem::PixelArea(area);
    const double left = pixels.left();
    const double count = pixels.width();
    const double perPixel = (t1 - t0) / area.width();
    const double start = t0 - (area.left() - left) * perPixel;
    return {start, start + count * perPixel, std::max(1, static_cast<int>(count)), true};
}

void ChartPanel::plotAreaChanged() {
    if (m_chart->plotArea() == m_areaShown)
        return;
    for (std::size_t curve = 0; curve < m_curvesShown.size(); ++curve) {
        const Shown shown = m_curvesShown[curve];
        if (shown.Points != nullptr)
            ShowPoints(static_cast<int>(curve), *shown.Points, shown.T0, shown.T1);
    }
}

int ChartPanel::ShownPointCount(int curve) const {
    return static_cast<int>(m_series[curve]->count()) + m_thinned->PointCount(curve);
}

} // namespace gaugix
