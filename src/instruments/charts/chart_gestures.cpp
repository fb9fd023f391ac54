/*
 * Turns wheel and mouse on a time chart into zoom and pan calls. Pixels become times and values
 * through a ChartPlotMap built from the range shown at that moment, and without a valid map
 * nothing is zoomed or panned. m_drag carries the state between events: press sets it, move acts
 * on it, and release or endDrag clears it. The readout follows the pointer only while no drag is
 * going on.
 */
#include "chart_gestures.h"

#include "chart_element.h"
#include "chart_plot_map.h"

#include <QApplication>
#include <QChartView>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {
constexpr double kDegreesPerNotch = 120.0; // angle delta units of one wheel step

// A pointer over the axis labels counts as the nearest plot edge, so no zoom is centred outside
// the shown range. Callers test the map's Valid() first.
QPointF clampedInto(const QRectF& plot, QPointF pos) {
    return {std::clamp(pos.x(), plot.left(), plot.right()),
            std::clamp(pos.y(), plot.top(), plot.bottom())};
}
} // namespace

ChartGestures::ChartGestures(TChartElement& chart, QChartView* view)
    : ChartGestureFilter(view), m_chart(chart), m_view(view) {
    QWidget* viewport = view->viewport();
    m_readout = new ChartReadout(chart, viewport);
    m_rubberBand = new QRubberBand(QRubberBand::Rectangle, viewport);
    Watch(viewport);
}

ChartGestures::~ChartGestures() {
    Unwatch();
    delete m_readout;
    delete m_rubberBand;
}

void ChartGestures::Refresh() {
    m_readout->Refresh();
}

bool ChartGestures::takesGestures() const {
    return m_chart.TakesGestures();
}

void ChartGestures::returnToOwnRange() {
    m_chart.ReturnToLive();
}

void ChartGestures::fitReadout(const QRect& surface) {
    m_readout->setGeometry(surface);
}

void ChartGestures::hideReadout() {
    m_readout->HideReadout();
}

// The factor is kWheelStep to the power of the notches: 240 units give its square, -120 its
// inverse, so one notch back undoes one forward, and a touchpad's small deltas give a fraction of
// a step. The event is kept from the view even when nothing is zoomed.
bool ChartGestures::wheel(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // A sideways wheel counts too, but only when there is no vertical movement.
    const int steps = delta.y() != 0 ? delta.y() : delta.x();
    const ChartPlotMap map(m_view, m_chart.ShownRange());
    if (steps == 0 || !map.Valid())
        return true;
    // Away from the user (a positive delta) zooms in.
    const double factor = std::pow(kWheelStep, steps / kDegreesPerNotch);
    const QPointF at = clampedInto(map.Plot(), event->position());
    if (event->modifiers() & Qt::ControlModifier)
        m_chart.ZoomValue(factor, map.ValueAt(at.y()));
    else
        m_chart.ZoomTime(factor, map.TimeAt(at.x()));
    return true;
}

// The first button decides the drag; a second one pressed meanwhile is swallowed and changes
// nothing.
bool ChartGestures::press(QMouseEvent* event) {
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
        const ChartPlotMap map(m_view, m_chart.ShownRange());
        if (!map.Valid()) {
            m_drag = Drag::None;
            return true;
        }
        // Range and scale are frozen for the whole drag. Each move is worked out from them afresh,
        // so rounding does not add up.
        m_panFrom = m_chart.ShownRange();
        m_panTimePerPixel = map.TimePerPixel();
        m_panValuePerPixel = map.ValuePerPixel();
    }
    m_readout->HideReadout();
    return true;
}

bool ChartGestures::move(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    switch (m_drag) {
    case Drag::None:
        m_readout->ShowAt(pos);
        return false;
    case Drag::Rectangle:
        // Normalized, because the rectangle may be drawn upwards or to the left.
        m_rubberBand->setGeometry(QRect(m_dragStart, pos).normalized());
        m_rubberBand->show();
        break;
    case Drag::Pan: {
        // Measured from the press with the scale of then: the plot area moves when
        // the axis labels change width, the recording under the pointer must not.
        const QPoint moved = pos - m_dragStart;
        // Once zoomed, a pointer back at its starting place must still pan, or the range would
        // stay at the move before.
        if (moved.isNull() && !m_chart.IsZoomed())
            break; // not moved yet: still the live window
        const ChartRange shown = m_chart.ShownRange();
        // Example: a pan from XMin 10 at 0.1 s per pixel, moved 20 pixels right, aims at 10 - 2 =
        // 8; if 9 is shown now, Pan gets -1. The value has the opposite sign because pixels count
        // downwards.
        const double time = m_panFrom.XMin - moved.x() * m_panTimePerPixel;
        const double value = m_panFrom.YMin + moved.y() * m_panValuePerPixel;
        m_chart.Pan(time - shown.XMin, value - shown.YMin);
        break;
    }
    }
    return true;
}

bool ChartGestures::release(QMouseEvent* event) {
    if (m_drag == Drag::None)
        return false;
    const bool rectangle = m_drag == Drag::Rectangle && (event->button() == Qt::LeftButton);
    const bool pan = m_drag == Drag::Pan && event->button() == Qt::RightButton;
    if (!rectangle && !pan)
        return true; // another button let go during the drag
    const QPoint end = event->position().toPoint();
    const QPoint start = m_dragStart;
    endDrag();
    // Both sides must reach the minimum, so a plain click or a thin stroke leaves the range alone.
    if (rectangle && std::abs(end.x() - start.x()) >= kMinRectangle &&
        std::abs(end.y() - start.y()) >= kMinRectangle) {
        const ChartPlotMap map(m_view, m_chart.ShownRange());
        if (map.Valid()) {
            const QPointF a = clampedInto(map.Plot(), start);
            const QPointF b = clampedInto(map.Plot(), end);
            m_chart.ZoomTo(
                {map.TimeAt(a.x()), map.TimeAt(b.x()), map.ValueAt(a.y()), map.ValueAt(b.y())});
        }
    }
    // A right click opens the chart's menu (ChartExportMenu) in place of the readout.
    if (!pan || (end - start).manhattanLength() >= QApplication::startDragDistance())
        m_readout->ShowAt(end);
    return true;
}

// Also called when no drag is going on, such as for events in edit mode, so it must do no harm
// then.
void ChartGestures::endDrag() {
    m_drag = Drag::None;
    m_rubberBand->hide();
}

} // namespace gaugix
