/*
 * Paints a filled rectangle with an optional outline, and requests a repaint only when a setter
 * really changes something.
 */
#include "shape_widget.h"

#include "elements/colors.h"

#include <QPainter>

namespace gaugix {

ShapeWidget::ShapeWidget(QWidget* parent, uint32_t brushColor)
    : QWidget(parent), m_brushColor(brushColor) {
    // Clicks go through to whatever lies beneath the shape.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ShapeWidget::ShapeWidget(QWidget* parent, uint32_t brushColor, uint32_t penColor)
    : ShapeWidget(parent, brushColor) {
    m_penColor = penColor;
    m_hasPen = true;
}

void ShapeWidget::SetBrushColor(uint32_t color) {
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    update();
}

void ShapeWidget::SetPenColor(uint32_t color) {
    // A first pen of colour 0 equals the default m_penColor, so m_hasPen is tested too.
    if (m_hasPen && color == m_penColor)
        return;
    m_penColor = color;
    m_hasPen = true;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_brushColor));
    if (!m_hasPen)
        return;
    painter.setPen(ToQColor(m_penColor));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the given size, hence the subtraction.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace gaugix
