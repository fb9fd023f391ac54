/*
 * Paints a button from three layers: a panel colour with its bevel, a caption, and a pre-scaled
 * picture on top. Setters and mouse events change the state and request a repaint, while the
 * scaled picture is rebuilt only when the picture, its transparent colour or the size changes.
 * Hover and press each save the colour they replace and put it back afterwards.
 */
#include "icon_button.h"

#include "elements/colors.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace gaugix {

TIconButton::TIconButton(QWidget* parent) : QWidget(parent) {}

void TIconButton::SetPicture(const QPixmap& picture) {
    m_picture = picture;
    makeBuffer();
    update();
}

void TIconButton::SetAlpha(const QColor& alpha) {
    m_alpha = alpha;
    makeBuffer();
    update();
}

void TIconButton::SetColor(uint32_t color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TIconButton::makeBuffer() {
    // One pixel per side stays free for the bevel, so a 32 x 32 button gets a 30 x 30 picture.
    if (m_picture.isNull() || width() <= 2 || height() <= 2) {
        m_buffer = QPixmap();
        return;
    }
    // Stretched without smoothing, so the transparent colour stays exact.
    m_buffer =
        m_picture.scaled(width() - 2, height() - 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The default colour has alpha 0, which means no colour is masked out.
    if (m_alpha.alpha() != 0)
        m_buffer.setMask(m_buffer.createMaskFromColor(m_alpha, Qt::MaskInColor));
}

void TIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_color));
    if (m_lowered) {
        // A lowered outer bevel: shadow at the top left, light at the bottom right.
        painter.setPen(QColor(160, 160, 160));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.setPen(Qt::white);
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
    if (!Caption.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignCenter, Caption);
    }
    if (!m_buffer.isNull())
        painter.drawPixmap(1, 1, m_buffer);
}

void TIconButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    makeBuffer();
}

void TIconButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    m_savedColor = m_color;
    SetColor(kHoverColor);
}

void TIconButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    SetColor(m_savedColor);
}

void TIconButton::mousePressEvent(QMouseEvent* event) {
    m_colorAtPress = m_color;
    m_lowered = true;
    // Any button lowers the panel, but only the left one arms a click.
    m_pressed = event->button() == Qt::LeftButton;
    m_color = kDownColor;
    update();
}

void TIconButton::mouseReleaseEvent(QMouseEvent* event) {
    m_lowered = false;
    m_color = m_colorAtPress;
    update();
    // Decided before m_pressed is cleared; the signal comes last, so a slot finds the button
    // already raised.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace gaugix
