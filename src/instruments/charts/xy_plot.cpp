/*
 * Paints the chart's background, grid, scale numbers and curves, and converts between values and
 * widget pixels. Refresh stores the shown range, brings the raster up to date and composes its
 * picture; painting later only copies that picture over the grid. The conversions and the scale
 * numbers use the range of the last Refresh, so they agree with the curves on screen.
 */
#include "xy_plot.h"

#include "elements/colors.h"
#include "text/number_text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {
// The left margin holds the Y numbers, the bottom one the X numbers; the outer margin is kept free
// at the top and right.
constexpr int kXYLeftMargin = 46;
constexpr int kXYBottomMargin = 18;
constexpr int kXYOuterMargin = 8;

QString xyScaleText(double value) {
    // A tick that should be 0 comes out a rounding error away from it.
    return QString::fromStdString(CutDecimals(RealToText(value), 3, false));
}
} // namespace

XYPlot::XYPlot(QWidget* parent) : QWidget(parent) {
    // Qt no longer erases the widget before painting, so Paint has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void XYPlot::SetAreaColor(uint32_t color) {
    m_areaColor = color;
    update();
}

void XYPlot::SetBackColor(uint32_t color) {
    m_backColor = color;
    update();
}

void XYPlot::SetDivisions(int32_t x, int32_t y) {
    // At least 1, because paintScales divides by both counts.
    m_divisionsX = std::clamp(x, 1, kMaxDivisions);
    m_divisionsY = std::clamp(y, 1, kMaxDivisions);
    update();
}

// Never smaller than one pixel each way, so the raster and the picture get a valid size even in a
// tiny widget.
QRect XYPlot::CurveArea() const {
    return QRect(kXYLeftMargin, kXYOuterMargin,
                 std::max(1, width() - kXYLeftMargin - kXYOuterMargin),
                 std::max(1, height() - kXYOuterMargin - kXYBottomMargin));
}

double XYPlot::XPerPixel() const {
    // The first and last pixel stand for the ends of the range, so 101 columns make 100 steps:
    // 0..10 gives 0.1 per pixel. A single column has no step, and the 0 returned tells callers
    // there is no scale.
    const int columns = CurveArea().width() - 1;
    return columns > 0 ? (m_shown.XMax - m_shown.XMin) / columns : 0.0;
}

double XYPlot::YPerPixel() const {
    const int rows = CurveArea().height() - 1;
    return rows > 0 ? (m_shown.YMax - m_shown.YMin) / rows : 0.0;
}

// At 0.1 per pixel and with XMin 0, the value 5 lies at 46 + 50 = 96. The result isn't limited to
// the curve area.
double XYPlot::XOf(double value) const {
    const double perPixel = XPerPixel();
    return perPixel > 0 ? CurveArea().left() + (value - m_shown.XMin) / perPixel : 0.0;
}

double XYPlot::YOf(double value) const {
    const double perPixel = YPerPixel();
    return perPixel > 0 ? CurveArea().top() + (m_shown.YMax - value) / perPixel : 0.0;
}

double XYPlot::ValueAtX(double x) const {
    return m_shown.XMin + (x - CurveArea().left()) * XPerPixel();
}

// The inverse of YOf: the top row is YMax and values fall downwards. Without a scale each position
// gives YMax.
double XYPlot::ValueAtY(double y) const {
    return m_shown.YMax - (y - CurveArea().top()) * YPerPixel();
}

void XYPlot::Refresh(const XYTrail& trail, const ChartRange& shown, const XYRaster::Curves& curves,
                     XYDrawing drawing, bool fade) {
    const QRect area = CurveArea();
    m_shown = shown;
    // Size, range, drawing and curves are set before Update, which draws the trail by them.
    m_raster.SetSize(area.width(), area.height());
    m_raster.SetRange(shown);
    m_raster.SetDrawing(drawing);
    m_raster.SetCurves(curves);
    m_raster.Update(trail);
    if (trail.Size() == 0) {
        m_curves = QImage(); // held only while there is something to draw
        update();
        return;
    }
    // The picture is kept while the size stays the same. Qt leaves the pixels of a new QImage
    // uninitialised, so Compose must follow before it is painted.
    if (m_curves.size() != area.size())
        m_curves = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    // The raster writes whole rows of 32-bit pixels, as this format holds them.
    m_raster.Compose(trail, fade, reinterpret_cast<uint32_t*>(m_curves.bits()));
    update();
}

void XYPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void XYPlot::Paint(QPainter& painter) {
    painter.fillRect(rect(), ToQColor(m_areaColor));
    const QRect area = CurveArea();
    painter.fillRect(area, ToQColor(m_backColor));
    paintScales(painter, area);
    // After a resize the old picture doesn't fit until the next Refresh; until then only the grid
    // shows. An empty trail's null picture is left out by the same test.
    if (m_curves.size() == area.size())
        painter.drawImage(area.topLeft(), m_curves);
}

void XYPlot::paintScales(QPainter& painter, const QRect& area) {
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    const int textHeight = painter.fontMetrics().height();
    for (int i = 0; i <= m_divisionsX; ++i) {
        // Using the width less 1 puts the last line on the last column: 101 columns and 5
        // divisions give lines at 0, 20, 40, 60, 80 and 100.
        const int x = area.left() + (area.width() - 1) * i / m_divisionsX;
        painter.drawLine(x, area.top(), x, area.bottom());
    }
    for (int i = 0; i <= m_divisionsY; ++i) {
        const int y = area.bottom() - (area.height() - 1) * i / m_divisionsY;
        painter.drawLine(area.left(), y, area.right(), y);
    }
    painter.setPen(QColor(0x40, 0x40, 0x40));
    // Numbers at every division that leaves room for them.
    const int labelWidth = painter.fontMetrics().horizontalAdvance(QStringLiteral("-0,000")) + 6;
    // A label width of 50, 20 divisions and 400 columns give 1000 / 400 + 1 = 3, so each third
    // line gets a number: 60 pixels apart, enough for 50.
    const int everyX = std::max(1, labelWidth * m_divisionsX / std::max(area.width(), 1) + 1);
    for (int i = 0; i <= m_divisionsX; i += everyX) {
        const int x = area.left() + (area.width() - 1) * i / m_divisionsX;
        const double value = m_shown.XMin + (m_shown.XMax - m_shown.XMin) * i / m_divisionsX;
        // Centred under its line, but kept inside the plot's own width.
        const QString text = xyScaleText(value);
        const int textWidth = painter.fontMetrics().horizontalAdvance(text);
        const int left = std::clamp(x - textWidth / 2, 0, std::max(0, width() - textWidth));
        painter.drawText(QRect(left, area.bottom() + 2, textWidth, textHeight), Qt::AlignLeft,
                         text);
    }
    // The same rule with the text height: 16 high, 20 divisions and 200 rows give 1 + 1 = 2, a
    // number every 20 pixels.
    const int everyY = std::max(1, textHeight * m_divisionsY / std::max(area.height(), 1) + 1);
    for (int i = 0; i <= m_divisionsY; i += everyY) {
        const int y = area.bottom() - (area.height() - 1) * i / m_divisionsY;
        const double value = m_shown.YMin + (m_shown.YMax - m_shown.YMin) * i / m_divisionsY;
        painter.drawText(QRect(0, y - textHeight / 2, kXYLeftMargin - 4, textHeight),
                         Qt::AlignRight | Qt::AlignVCenter, xyScaleText(value));
    }
}

} // namespace gaugix
