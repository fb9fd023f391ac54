// What the time charts' and the XY charts' gestures share: the event filter on the
// surface they draw on. It keeps the readout fitted to the surface, lets nothing
// through while the chart takes no gestures, and hands wheel and mouse to the chart
// kind's own handling; a double-click with the left button returns to the chart's
// own range, leaving the surface hides the readout.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace gaugix {

class ChartGestureFilter : public QObject {
    Q_OBJECT

public:
    ~ChartGestureFilter() override;

protected:
    explicit ChartGestureFilter(QObject* parent);

    // Called last in the subclass's constructor: events reach the hooks only once
    // the readout and the rubber band exist.
    void Watch(QWidget* surface);
    // Called first in the subclass's destructor, before the readout goes.
    void Unwatch();
    QWidget* Surface() const { return m_surface; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    virtual bool takesGestures() const = 0;
    virtual void returnToOwnRange() = 0;
    virtual void fitReadout(const QRect& surface) = 0;
    virtual void hideReadout() = 0;
    virtual bool wheel(QWheelEvent* event) = 0;
    virtual bool press(QMouseEvent* event) = 0;
    virtual bool move(QMouseEvent* event) = 0;
    virtual bool release(QMouseEvent* event) = 0;
    virtual void endDrag() = 0;

private:
    QPointer<QWidget> m_surface;
};

} // namespace gaugix
