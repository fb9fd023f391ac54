/*
 * Paints a colour sample and makes the arrow button that stands beside it. SetBrushColor stores a
 * colour and requests a repaint; a click is only signalled, and what it opens is up to the owner.
 */
#include "color_swatch.h"

#include "elements/colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace gaugix {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatch::SetBrushColor(uint32_t color) {
    if (color == m_brush)
        return;
    m_brush = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_brush));
    painter.setPen(ToQColor(kPen));
    // A one-pixel outline reaches one pixel past the given size, so a 92 x 26 swatch outlines 91 x
    // 25 to keep its right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    // Dragging off the swatch before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {
// A small arrow pointing down, drawn once.
const QIcon& arrowIcon() {
    // Built on the first call, not at program start, because a QPixmap needs the application
    // object.
    static const QIcon icon = [] {
        QPixmap pixmap(12, 12);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(60, 60, 60));
        const QPointF points[] = {{1.5, 3.5}, {10.5, 3.5}, {6.0, 9.0}};
        painter.drawPolygon(points, 3);
        return QIcon(pixmap);
    }();
    return icon;
}
} // namespace

QToolButton* MakeDialogButton(QWidget* parent, int left, int top) {
    auto* button = new QToolButton(parent);
    button->setGeometry(left, top, 28, 28);
    button->setIcon(arrowIcon());
    button->setIconSize(QSize(12, 12));
    return button;
}

} // namespace gaugix
