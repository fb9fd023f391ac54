/*
 * Keeps a copy of the points of each curve and lays one cached image of them over the chart.
 * Setting or clearing a curve raises a generation counter and asks for a repaint. The paint then
 * takes a snapshot of what the image depends on, compares it with the snapshot of the last drawing
 * and rasterises again only on a difference. The bounds given to the scene are cached apart from
 * that, so PlotAreaChanged has to be called when the plot area moves.
 */
#include "thinned_curves_item.h"

#include <QChart>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

namespace gaugix {

namespace {
// Above the grid, the axes and the series of the chart.
constexpr qreal kAboveSeries = 1000;
} // namespace

// m_curves takes its size from m_series, since the parameter has been moved from by then. This
// holds only while m_series is declared before m_curves.
ThinnedCurvesItem::ThinnedCurvesItem(QChart* chart, QValueAxis* axisX, QValueAxis* axisY,
                                     std::vector<QLineSeries*> series)
    : QGraphicsItem(chart), m_chart(chart), m_axisX(axisX), m_axisY(axisY),
      m_series(std::move(series)), m_curves(m_series.size()) {
    setZValue(kAboveSeries);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    m_bounds = pixelArea();
}

void ThinnedCurvesItem::SetCurve(int curve, const std::vector<ChartPoint>& points) {
    m_curves[curve].assign(points.begin(), points.end());
    ++m_generation;
    update();
}

void ThinnedCurvesItem::ClearCurve(int curve) {
    if (m_curves[curve].empty())
        return;
    m_curves[curve].clear();
    ++m_generation;
    update();
}

void ThinnedCurvesItem::PlotAreaChanged() {
    const QRect area = pixelArea();
    if (area == m_bounds)
        return;
    // Has to come before m_bounds changes: the scene still needs the old rectangle to update its
    // index and the area uncovered.
    prepareGeometryChange();
    m_bounds = area;
}

QRectF ThinnedCurvesItem::boundingRect() const {
    return m_bounds;
}

QRect ThinnedCurvesItem::pixelArea() const {
    return PixelArea(m_chart->plotArea());
}

// Qt Charts clips a series from the plot area's first whole pixel to its far edge
// widened by the larger of the position's and the size's fraction (so a line
// along the edge shows), rounded to whole pixels.
QRect ThinnedCurvesItem::PixelArea(const QRectF& plotArea) {
    // A size of 100 from 10 gives a widening of 0.5, the end 111 and so 101 pixels, the edge line
    // included. From 10.25 with size 100.5 the widening is 0.25 and the end again 111.
    const auto span = [](double origin, double size) {
        const double first = std::floor(origin);
        const double widened = std::max(origin - first, size + 0.5 - std::floor(size + 0.5));
        const double end = std::floor(origin + size + widened + 0.5);
        return std::pair{static_cast<int>(first), static_cast<int>(std::max(0.0, end - first))};
    };
    const auto [left, width] = span(plotArea.left(), plotArea.width());
    const auto [top, height] = span(plotArea.top(), plotArea.height());
    return QRect(left, top, width, height);
}

ThinnedCurvesItem::Drawn ThinnedCurvesItem::wanted() const {
    Drawn drawn{m_chart->plotArea(),
                m_axisX->min(),
                m_axisX->max(),
                m_axisY->min(),
                m_axisY->max(),
                m_generation,
                {}};
    drawn.Colors.reserve(m_series.size());
    // rgb() reports full alpha, so even a black curve is not 0 and 0 is free to mean hidden.
    for (QLineSeries* series : m_series)
        drawn.Colors.push_back(series->isVisible() ? series->pen().color().rgb() : 0u);
    return drawn;
}

void ThinnedCurvesItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    bool any = false;
    for (const auto& curve : m_curves)
        any = any || !curve.empty();
    if (!any) {
        m_image = QImage(); // a chart of few points keeps no image
        m_drawn = Drawn{};
        return;
    }
    Drawn want = wanted();
    if (!(want == m_drawn) || m_image.isNull())
        draw(want);
    painter->drawImage(pixelArea().topLeft(), m_image);
}

void ThinnedCurvesItem::draw(const Drawn& wanted) {
    const QRect area = pixelArea();
    if (m_image.size() != area.size())
        m_image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    // The image starts at a whole pixel, the plot area need not: with a left edge of 10.25 the
    // curve starts 0.25 pixels into the image.
    const ThinnedCurveRaster::Mapping mapping{wanted.PlotArea.left() - area.left(),
                                              wanted.PlotArea.top() - area.top(),
                                              wanted.PlotArea.width(),
                                              wanted.PlotArea.height(),
                                              wanted.XMin,
                                              wanted.XMax,
                                              wanted.YMin,
                                              wanted.YMax};
    const ThinnedCurveRaster::Pixels pixels{reinterpret_cast<uint32_t*>(m_image.bits()),
                                            m_image.width(), m_image.height(),
                                            static_cast<int>(m_image.bytesPerLine() / 4)};
    m_drawnCurves.clear();
    // The list points into m_curves, whose outer vector keeps its size, and is built anew for each
    // drawing.
    for (std::size_t curve = 0; curve < m_curves.size(); ++curve)
        if (wanted.Colors[curve] != 0 && !m_curves[curve].empty())
            m_drawnCurves.push_back({&m_curves[curve], wanted.Colors[curve]});
    m_raster.Draw(m_drawnCurves, mapping, pixels);
    m_drawn = wanted;
}

} // namespace gaugix
