#include "frame_shape.h"

#include "colors.h"

#include <QPainter>

namespace gaugix {

FrameShape::FrameShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameShape::SetPenColor(uint32_t color) {
    if (color == m_penColor)
        return;
    m_penColor = color;
    update();
}

void FrameShape::SetPenWidth(int width) {
    if (width == m_penWidth)
        return;
    m_penWidth = width;
    update();
}

void FrameShape::SetBrushColor(uint32_t color) {
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    update();
}

void FrameShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_brushColor));
    if (m_penWidth <= 0)
        return; // no line at all (a Qt pen of width 0 would still draw one pixel)
    // The stroke lies wholly inside the element, as wide as the frame width.
    const int w = m_penWidth;
    QPen pen(ToQColor(m_penColor), w);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = w / 2.0;
    painter.drawRect(QRectF(half, half, width() - w, height() - w));
}

} // namespace gaugix
