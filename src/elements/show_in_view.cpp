#include "show_in_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace gaugix {

namespace {

// The part of `widget` its ancestors up to the window leave visible, in its own
// coordinates.
QRect visiblePart(const QWidget& widget) {
    QRect visible = widget.rect();
    QPoint offset(0, 0);
    for (const QWidget* w = &widget; !w->isWindow() && w->parentWidget() != nullptr;
         w = w->parentWidget()) {
        offset += w->pos();
        visible &= w->parentWidget()->rect().translated(-offset);
    }
    return visible;
}

// Drops the repaint requests of widgets on `canvas` that lie wholly outside its
// visible part.
class UnseenRepaintFilter : public QObject {
public:
    explicit UnseenRepaintFilter(QWidget& canvas)
        : m_canvas(canvas), m_visible(visiblePart(canvas)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateLater || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!m_canvas.isAncestorOf(widget))
            return false;
        const QRect bounds(widget->mapTo(&m_canvas, QPoint(0, 0)), widget->size());
        return !bounds.intersects(m_visible);
    }

private:
    QWidget& m_canvas;
    QRect m_visible;
};

} // namespace

void ShowInView(QWidget& shown, QWidget& canvas) {
    shown.show();
    UnseenRepaintFilter filter(canvas);
    QCoreApplication::instance()->installEventFilter(&filter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::instance()->removeEventFilter(&filter);
}

} // namespace gaugix
