/*
 * Draws one switch pixel by pixel and turns mouse presses into a clicked signal. Face builds the
 * complete picture for a state and size, caption included, and paintEvent copies it to the widget.
 * A click does not change the state here; the receiver of the signal decides and calls SetPressed.
 */
#include "switch_face.h"

#include "elements/colors.h"
#include "instruments/text_measure.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace gaugix {

namespace {

// Lines as the faces are specified: one pixel wide, the end point itself not
// drawn, so a line "on to -1" reaches column 0.
struct FacePen {
    QImage& face;
    QRgb color = 0;

    // Points outside the image are skipped, so the line calls in Face need no checks of their own
    // for very small sizes.
    void set(int x, int y) const {
        if (x >= 0 && y >= 0 && x < face.width() && y < face.height())
            face.setPixel(x, y, color);
    }
    void horizontal(int fromX, int toX, int y) const {
        const int step = toX >= fromX ? 1 : -1;
        for (int x = fromX; x != toX; x += step)
            set(x, y);
    }
    void vertical(int x, int fromY, int toY) const {
        const int step = toY >= fromY ? 1 : -1;
        for (int y = fromY; y != toY; y += step)
            set(x, y);
    }
};

// Colours carry blue in the high byte and red in the low one: 0xFAB387 is red 0x87, green 0xB3,
// blue 0xFA.
QRgb rgb(uint32_t bgr) {
    return ToQColor(bgr).rgb();
}

QRgb grey(int level) {
    return qRgb(level, level, level);
}

} // namespace

TSwitch::TSwitch(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background before painting, so paintEvent has to cover every pixel;
    // Face fills its whole image for that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSwitch::SetPressed(bool pressed) {
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    m_drawState = pressed ? kDrawPressed : kDrawReleased;
    // Paints immediately, not on the next pass of the event loop, so a visible switch shows its
    // new face before SwitchClick sends.
    repaint();
}

void TSwitch::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void TSwitch::SetFontColor(uint32_t color) {
    m_fontColor = color;
    update();
}

QImage TSwitch::Face(bool pressed, int W, int H) const {
    // At least 1 x 1, because QPainter cannot paint on an empty image.
    QImage face(std::max(W, 1), std::max(H, 1), QImage::Format_RGB32);
    FacePen pen{face};
    if (!pressed) {
        face.fill(Qt::white);
        // The upper part takes 40 percent of the inner height. With H = 50, t is 19 and b is 29:
        // grey runs from 245 to 221 in rows 1 to 19, then from 220 to 205 in rows 20 to 48. The
        // minimum of 2 keeps t - 1 and b - 1 from being zero as divisors.
        const int t = std::max(static_cast<int>((H - 2) * 0.4), 2);
        const int b = std::max(H - 2 - t, 2);
        pen.color = rgb(0xFFFFFF);
        pen.horizontal(0, W - 1, 0);
        pen.vertical(0, 0, H - 1);
        pen.color = rgb(0xA0A0A0);
        pen.vertical(W - 1, 0, H - 1);
        pen.horizontal(W - 1, -1, H - 1);
        // Integer divisions truncate toward zero, as C++ does.
        for (int y = 1; y <= t; ++y) {
            pen.color = grey(((y - 1) * -24) / (t - 1) + 245);
            pen.horizontal(1, W - 1, y);
        }
        for (int y = t + 1; y <= H - 2; ++y) {
            pen.color = grey(((y - t - 1) * -15) / (b - 1) + 220);
            pen.horizontal(1, W - 1, y);
        }
    } else {
        face.fill(ToQColor(0xFAB387));
        pen.color = rgb(0xB09C82);
        pen.horizontal(0, W - 1, 0);
        pen.vertical(0, 0, H - 1);
        pen.color = rgb(0xF5EDE2);
        pen.vertical(W - 1, 0, H - 1);
        pen.horizontal(W - 1, -1, H - 1);
        pen.color = rgb(0xB8A78F);
        pen.horizontal(1, W - 2, 1);
        pen.vertical(1, 1, H - 2);
        pen.color = rgb(0xEBDBC7);
        pen.vertical(W - 2, 1, H - 2);
        pen.horizontal(W - 2, 0, H - 2);
    }
    drawCaption(face);
    return face;
}

void TSwitch::drawCaption(QImage& face) const {
    if (m_caption.isEmpty())
        return;
    QPainter painter(&face);
    painter.setFont(font());
    painter.setPen(ToQColor(m_fontColor));
    const QFontMetrics metrics(font());
    const int x = (face.width() - TextWidthOf(m_caption, font())) / 2;
    const int y = (face.height() - metrics.height()) / 2;
    // drawText expects the baseline, hence the ascent. A caption wider than the face gets a
    // negative x and is cut equally on both sides.
    painter.drawText(x, y + metrics.ascent(), m_caption);
}

void TSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Face(m_drawState == kDrawPressed, width(), height()));
}

void TSwitch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_mouseDown = true;
}

void TSwitch::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void TSwitch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_mouseDown)
        return;
    // Cleared before the signal, so the slot runs with the press already finished. Qt sends the
    // release to the pressed widget even when the pointer has left it; the rectangle test drops
    // such a click.
    m_mouseDown = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked(this);
}

} // namespace gaugix
