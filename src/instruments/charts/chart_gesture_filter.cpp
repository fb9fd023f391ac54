/*
 * Sorts the events of one watched widget into the hooks of a chart kind. An event passes three
 * tests in order: whether it belongs to the surface, whether it is a resize, and whether the chart
 * takes gestures now. What a hook returns decides whether the widget still gets the event: true
 * keeps it back.
 */
#include "chart_gesture_filter.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace gaugix {

ChartGestureFilter::ChartGestureFilter(QObject* parent) : QObject(parent) {}

ChartGestureFilter::~ChartGestureFilter() {
    Unwatch();
}

void ChartGestureFilter::Watch(QWidget* surface) {
    m_surface = surface;
    // Without tracking, moves arrive only while a button is held and the readout could not follow
    // the pointer.
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
}

// Runs a second time from the base destructor; the cleared pointer makes that harmless.
void ChartGestureFilter::Unwatch() {
    if (m_surface)
        m_surface->removeEventFilter(this);
    m_surface = nullptr;
}

bool ChartGestureFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!m_surface || watched != m_surface)
        return false;
    // Comes before the gesture test, so the readout keeps its size in edit mode too.
    if (event->type() == QEvent::Resize) {
        fitReadout(m_surface->rect());
        return false;
    }
    if (!takesGestures()) {
        // Gestures can be switched off in the middle of a drag, which must not go on afterwards.
        endDrag();
        hideReadout();
        return false;
    }
    switch (event->type()) {
    case QEvent::Wheel:
        return wheel(static_cast<QWheelEvent*>(event));
    case QEvent::MouseButtonPress:
        return press(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return move(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return release(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        endDrag();
        returnToOwnRange();
        return true;
    case QEvent::Leave:
        hideReadout();
        return false;
    default:
        return false;
    }
}

} // namespace gaugix
