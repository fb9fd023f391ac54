/*
 * Shows the trail point nearest to the pointer as a ring with a small label. read() looks the
 * point up once and stores its texts, colour, screen position and the curve area; the text, the
 * rectangles and the painting use only these stored results and don't search the trail again.
 * Nothing is drawn or returned as text unless the readout is showing and a point was found.
 */
#include "xy_readout.h"

#include "chart_readout.h"
#include "elements/colors.h"
#include "xy_chart.h"
#include "xy_plot.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {
constexpr int kXYPadding = 3;
constexpr int kXYSwatch = 8;
constexpr int kXYGap = 6;
} // namespace

XYReadout::XYReadout(TGXXYChart& chart, QWidget* plot) : ReadoutOverlay(plot), m_chart(chart) {}

void XYReadout::read() {
    const XYPlot& plot = m_chart.Plot();
    m_area = plot.CurveArea();
    // Over the scale numbers, or while the plot has no scale, there is no value under the pointer
    // to compare with.
    if (!m_area.contains(m_pointer) || plot.XPerPixel() <= 0 || plot.YPerPixel() <= 0) {
        m_showing = false;
        return;
    }
    const XYTrail& trail = m_chart.Trail();
    // The values per pixel let the distance be measured on screen; in plain values the axis with
    // the larger range would outweigh the other.
    const XYTrail::Nearest nearest =
        trail.NearestTo(m_chart.ShownCurves(), plot.ValueAtX(m_pointer.x()),
                        plot.ValueAtY(m_pointer.y()), plot.XPerPixel(), plot.YPerPixel());
    // A negative curve means no point. The texts of the last one stay stored, but m_found keeps
    // them from being shown.
    m_found = nearest.Curve >= 0;
    if (!m_found)
        return;
    const double x = trail.X(nearest.Curve, nearest.Index);
    const double y = trail.Y(nearest.Curve, nearest.Index);
    m_x = QStringLiteral("X: ") + ReadoutNumber(x);
    m_y = QStringLiteral("Y: ") + ReadoutNumber(y);
    // The trail counts curves from 0, the chart from 1.
    m_color = m_chart.GetCurveColor(nearest.Curve + 1);
    // Far outside the plot the ring stays at its edge, pointing the way.
    const double column = std::clamp(plot.XOf(x), -1e6, 1e6);
    const double row = std::clamp(plot.YOf(y), -1e6, 1e6);
    // The limit of a million pixels keeps the cast within int, however far a zoom pushes the point
    // outside.
    m_marked = QPoint(static_cast<int>(std::lround(column)), static_cast<int>(std::lround(row)));
}

// The ring may lie anywhere in the curve area, the label turns inwards: the whole
// overlay is repainted.
QRegion XYReadout::drawn() const {
    return rect();
}

QString XYReadout::Text() const {
    if (!m_showing || !m_found)
        return {};
    return m_x + QLatin1Char('\n') + m_y;
}

// The extra 1 makes the size odd, 9 pixels for radius 4, so the marked pixel is the exact centre.
QRect XYReadout::ringRect() const {
    return QRect(m_marked.x() - kRingRadius, m_marked.y() - kRingRadius, 2 * kRingRadius + 1,
                 2 * kRingRadius + 1);
}

QRect XYReadout::labelRect() const {
    const QFontMetrics metrics(font());
    // The wider of the two lines decides: a text of 60 pixels gives 60 + 8 + 6 + 2 * 3 = 80.
    const int width = std::max(metrics.horizontalAdvance(m_x), metrics.horizontalAdvance(m_y)) +
                      kXYSwatch + kXYGap + 2 * kXYPadding;
    const QSize size(width, 2 * metrics.height() + 2 * kXYPadding);
    // Right of and below the point, turned inwards where the area ends.
    QPoint corner(m_marked.x() + kXYGap, m_marked.y() + kXYGap);
    // With the point at 350, a width of 80 and the area ending at 391, 350 + 6 + 80 is too far, so
    // the label starts at 350 - 6 - 80 = 264.
    if (corner.x() + size.width() > m_area.right())
        corner.setX(m_marked.x() - kXYGap - size.width());
    if (corner.y() + size.height() > m_area.bottom())
        corner.setY(m_marked.y() - kXYGap - size.height());
    // Covers a label that fits on neither side and a point outside the area. The inner max keeps
    // the upper limit from falling below the lower one, which std::clamp requires.
    corner.setX(std::clamp(corner.x(), m_area.left(),
                           std::max(m_area.left(), m_area.right() - size.width())));
    corner.setY(std::clamp(corner.y(), m_area.top(),
                           std::max(m_area.top(), m_area.bottom() - size.height())));
    return QRect(corner, size);
}

void XYReadout::paintEvent(QPaintEvent*) {
    if (!m_showing || !m_found)
        return;
    QPainter painter(this);
    // Keeps the ring and label off the scale numbers.
    painter.setClipRect(m_area);
    painter.setPen(ToQColor(ChartReadout::kLineColor));
    painter.drawEllipse(ringRect());

    const QRect label = labelRect();
    painter.fillRect(label, ToQColor(ChartReadout::kLabelColor));
    painter.setPen(ToQColor(ChartReadout::kLabelFrameColor));
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's size, hence the -1.
    painter.drawRect(label.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());
    const int left = label.left() + kXYPadding;
    const int top = label.top() + kXYPadding;
    painter.fillRect(QRect(left, top + (metrics.height() - kXYSwatch) / 2, kXYSwatch, kXYSwatch),
                     ToQColor(m_color));
    painter.setPen(Qt::black);
    const int textLeft = left + kXYSwatch + kXYGap;
    // drawText at a point takes the baseline, so the ascent is added to the line's top.
    painter.drawText(QPoint(textLeft, top + metrics.ascent()), m_x);
    painter.drawText(QPoint(textLeft, top + metrics.height() + metrics.ascent()), m_y);
}

} // namespace gaugix
