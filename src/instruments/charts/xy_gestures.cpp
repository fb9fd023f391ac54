/*
 * Turns mouse input on the plot into zoom, pan and readout calls on the chart. A press picks the
 * kind of drag and records where it began, moves stretch the rubber band or pan, and the release
 * of the same button ends the drag and may zoom into the rectangle. The chart keeps the ranges,
 * while the plot converts between pixels and values. Wheel and pan therefore do nothing while the
 * plot has no usable scale.
 */
#include "xy_gestures.h"

#include "chart_gestures.h"
#include "xy_chart.h"
#include "xy_plot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {
// Qt's angleDelta counts eighths of a degree, so a usual 15 degree notch gives 120. A delta of 240
// raises the wheel step to the power 2, a fine 60 to 0.5.
constexpr double kXYDegreesPerNotch = 120.0;

// QRect's right() and bottom() are the last pixels inside, which stand for the ends of the shown
// range, so a clamped position never converts to a value beyond it.
QPointF clampedIntoArea(const QRect& area, QPointF pos) {
    return {std::clamp(pos.x(), double(area.left()), double(area.right())),
            std::clamp(pos.y(), double(area.top()), double(area.bottom()))};
}
} // namespace

XYChartGestures::XYChartGestures(TGXXYChart& chart, XYPlot* plot)
    : ChartGestureFilter(plot), m_chart(chart), m_plot(plot) {
    m_readout = new XYReadout(chart, plot);
    m_rubberBand = new QRubberBand(QRubberBand::Rectangle, plot);
    Watch(plot);
}

XYChartGestures::~XYChartGestures() {
    // First stop watching, so that no event reaches a deleted readout. The QPointers are null if
    // Qt has already deleted the children with the plot, and deleting null does nothing.
    Unwatch();
    delete m_readout;
    delete m_rubberBand;
}

void XYChartGestures::Refresh() {
    m_readout->Refresh();
}

bool XYChartGestures::takesGestures() const {
    return m_chart.TakesGestures();
}

void XYChartGestures::returnToOwnRange() {
    m_chart.ReturnToOwnRange();
}

void XYChartGestures::fitReadout(const QRect& surface) {
    m_readout->setGeometry(surface);
}

void XYChartGestures::hideReadout() {
    m_readout->HideReadout();
}

bool XYChartGestures::wheel(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const int steps = delta.y() != 0 ? delta.y() : delta.x();
    if (steps == 0 || m_plot->XPerPixel() <= 0 || m_plot->YPerPixel() <= 0)
        return true;
    // Away from the user (a positive delta) zooms in.
    const double factor = std::pow(ChartGestures::kWheelStep, steps / kXYDegreesPerNotch);
    // With the pointer over the scale numbers the zoom holds the nearest edge of the curve area in
    // place.
    const QPointF at = clampedIntoArea(m_plot->CurveArea(), event->position());
    if (event->modifiers() & Qt::ControlModifier)
        m_chart.ZoomY(factor, m_plot->ValueAtY(at.y()));
    else
        m_chart.ZoomX(factor, m_plot->ValueAtX(at.x()));
    return true;
}

bool XYChartGestures::press(QMouseEvent* event) {
    // A second button pressed during a drag is swallowed; the first drag goes on.
    if (m_drag != Drag::None)
        return true;
    if (event->button() == Qt::LeftButton)
        m_drag = Drag::Rectangle;
    else if (event->button() == Qt::RightButton)
        m_drag = Drag::Pan;
    else
        return false;
    m_dragStart = event->position().toPoint();
    if (m_drag == Drag::Pan) {
        if (m_plot->XPerPixel() <= 0 || m_plot->YPerPixel() <= 0) {
            m_drag = Drag::None;
            return true;
        }
        // The pan is computed from the range and scale at the press, not from the last move, so
        // rounding errors don't add up over a long drag.
        m_panFrom = m_chart.ShownRange();
        m_panXPerPixel = m_plot->XPerPixel();
        m_panYPerPixel = m_plot->YPerPixel();
    }
    m_readout->HideReadout();
    return true;
}

bool XYChartGestures::move(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    switch (m_drag) {
    case Drag::None:
        m_readout->ShowAt(pos);
        return false;
    case Drag::Rectangle:
        m_rubberBand->setGeometry(QRect(m_dragStart, pos).normalized());
        m_rubberBand->show();
        break;
    case Drag::Pan: {
        const QPoint moved = pos - m_dragStart;
        if (moved.isNull() && !m_chart.IsZoomed())
            break; // not moved yet: still the chart's own range
        const ChartRange shown = m_chart.ShownRange();
        // With 0..10 over 101 columns a pixel is 0.1; dragged 20 pixels right, XMin goes to 0 - 20
        // * 0.1 = -2. Y has the other sign because screen rows count downwards. Pan takes a shift,
        // hence the difference from what is shown now.
        const double x = m_panFrom.XMin - moved.x() * m_panXPerPixel;
        const double y = m_panFrom.YMin + moved.y() * m_panYPerPixel;
        m_chart.Pan(x - shown.XMin, y - shown.YMin);
        break;
    }
    }
    return true;
}

bool XYChartGestures::release(QMouseEvent* event) {
    if (m_drag == Drag::None)
        return false;
    const bool rectangle = m_drag == Drag::Rectangle && event->button() == Qt::LeftButton;
    const bool pan = m_drag == Drag::Pan && event->button() == Qt::RightButton;
    if (!rectangle && !pan)
        return true; // another button let go during the drag
    const QPoint end = event->position().toPoint();
    const QPoint start = m_dragStart;
    endDrag();
    // A rectangle too small in either direction counts as a click and leaves the range alone.
    if (rectangle && std::abs(end.x() - start.x()) >= ChartGestures::kMinRectangle &&
        std::abs(end.y() - start.y()) >= ChartGestures::kMinRectangle) {
        const QRect area = m_plot->CurveArea();
        const QPointF a = clampedIntoArea(area, start);
        const QPointF b = clampedIntoArea(area, end);
        // The corners go in the order drawn: a drag to the left passes the greater X first, a
        // downward one the greater Y first.
        m_chart.ZoomTo({m_plot->ValueAtX(a.x()), m_plot->ValueAtX(b.x()), m_plot->ValueAtY(a.y()),
                        m_plot->ValueAtY(b.y())});
    }
    // A right click opens the chart's menu (ChartExportMenu) in place of the readout.
    if (!pan || (end - start).manhattanLength() >= QApplication::startDragDistance())
        m_readout->ShowAt(end);
    return true;
}

void XYChartGestures::endDrag() {
    m_drag = Drag::None;
    m_rubberBand->hide();
}

} // namespace gaugix
