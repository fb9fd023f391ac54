/*
 * Shows the scroll box's widget and delivers the posted repaint requests at once, while a
 * temporary application-wide filter swallows those for widgets out of view.
 */
#include "scrolled_widget_show.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>

namespace gaugix {

namespace {

// Drops the repaint requests of widgets inside `shown` that lie wholly outside
// `visible` (in the coordinates of `shown`).
class UnseenRepaintFilter : public QObject {
public:
    UnseenRepaintFilter(QWidget& shown, const QRect& visible)
        : m_shown(shown), m_visible(visible) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateLater || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == &m_shown || !m_shown.isAncestorOf(widget))
            return false;
        const QRect bounds(widget->mapTo(&m_shown, QPoint(0, 0)), widget->size());
        // Returning true stops the event; a widget that overlaps the visible part by one pixel
        // still gets its request.
        return !bounds.intersects(m_visible);
    }

private:
    QWidget& m_shown;
    QRect m_visible;
};

} // namespace

void ShowScrolledWidget(QScrollArea& scrollBox) {
    QWidget* shown = scrollBox.widget();
    if (shown == nullptr)
        return;
    shown->show();
    // The position turns negative when scrolled: at y -300 with a viewport 600 high, the visible
    // part covers y 300 to 899, cut to the widget's own area.
    const QRect visible = QRect(-shown->pos(), scrollBox.viewport()->size()) & shown->rect();
    UnseenRepaintFilter filter(*shown, visible);
    QCoreApplication::instance()->installEventFilter(&filter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::instance()->removeEventFilter(&filter);
}

} // namespace gaugix
