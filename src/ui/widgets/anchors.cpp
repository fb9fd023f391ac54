/*
 * Works from recorded design rectangles, shifting or stretching each by the parent's growth since
 * design size.
 */
#include "anchors.h"

#include <QWidget>

namespace gaugix {

void Anchors::Add(QWidget* widget, const QRect& design, unsigned edges) {
    widget->setGeometry(design);
    m_items.push_back({widget, design, edges});
}

void Anchors::Apply(const QSize& parentSize) const {
    const int dx = parentSize.width() - m_designSize.width();
    const int dy = parentSize.height() - m_designSize.height();
    for (const Item& item : m_items) {
        // Starting from the design rectangle lets a width clamped to 0 recover once the parent
        // grows.
        QRect r = item.Design;
        if ((item.Edges & Right) != 0) {
            // With dx 100, both edges widen 80 to 180; Right alone moves left from 300 to 400.
            if ((item.Edges & Left) != 0)
                r.setWidth(std::max(0, r.width() + dx));
            else
                r.moveLeft(r.left() + dx);
        }
        if ((item.Edges & Bottom) != 0) {
            if ((item.Edges & Top) != 0)
                r.setHeight(std::max(0, r.height() + dy));
            else
                r.moveTop(r.top() + dy);
        }
        item.Widget->setGeometry(r);
    }
}

} // namespace gaugix
