/*
 * Draws both faces of a tab into images ahead of time, so that painting only copies the one that
 * Active selects. The images hold the caption and font of the moment they were drawn; after a
 * change of either, or of the size, DrawImages has to run again.
 */
#include "tab_element.h"

#include "elements/colors.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace gaugix {

namespace {
constexpr uint32_t kTabLineColor = 0x8F8F8F;

void drawCaption(QPainter& painter, const QRect& area, const QString& caption) {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawText(area, Qt::AlignCenter, caption);
}
} // namespace

TTabElement::TTabElement(QWidget* bar) : QWidget(bar) {}

// Rows 2 to 10 fall by 3 a row, from 245 to 221; the rest fades from 220 to 205. At height 26 row
// 12 gives 220 - 15 / 13 = 219 and the last row, 24, gives 220 - 15 = 205.
int TTabElement::GradientLevel(int y, int tabHeight) {
    if (y <= 10)
        return 245 - 3 * (y - 2);
    // C++ division truncates toward zero, as the fading should. A tab too low for
    // the fading part would divide by zero; it has at most this one row there.
    return 220 + (-15 * (y - 11)) / std::max(tabHeight - 13, 1);
}

void TTabElement::DrawImages(int tabWidth, int barHeight) {
    // The sizes match the geometry the bar sets: a width of 80 in a bar of 30 gives an inactive
    // picture of 80 x 26 and an active one of 84 x 30.
    const int height = barHeight - 4;
    InactiveImage = QImage(std::max(tabWidth, 1), std::max(height, 1), QImage::Format_RGB32);
    {
        QPainter painter(&InactiveImage);
        painter.setFont(font());
        painter.fillRect(InactiveImage.rect(), Qt::white);
        painter.setPen(ToQColor(kTabLineColor));
        painter.drawRect(0, 0, tabWidth - 1, height - 1);
        // Lines from x 1 up to, not including, the right edge's outline.
        for (int y = 2; y <= height - 2; ++y) {
            const int g = GradientLevel(y, height);
            painter.setPen(QColor(g, g, g));
            painter.drawLine(1, y, tabWidth - 2, y);
        }
        drawCaption(painter, InactiveImage.rect(), Caption);
    }

    const int activeWidth = tabWidth + 4;
    ActiveImage = QImage(activeWidth, std::max(barHeight, 1), QImage::Format_RGB32);
    {
        QPainter painter(&ActiveImage);
        painter.setFont(font());
        painter.fillRect(ActiveImage.rect(), Qt::white);
        painter.setPen(ToQColor(kTabLineColor));
        painter.drawLine(0, 0, 0, barHeight - 1);
        painter.drawLine(0, 0, activeWidth - 1, 0);
        painter.drawLine(activeWidth - 1, 0, activeWidth - 1, barHeight - 1);
        drawCaption(painter, ActiveImage.rect(), Caption);
    }
    update();
}

void TTabElement::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Active ? ActiveImage : InactiveImage);
}

void TTabElement::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnMouseDown)
        OnMouseDown(*this);
}

} // namespace gaugix
