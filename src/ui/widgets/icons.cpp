/*
 * Draws each picture with painter calls on a fresh pixmap and returns it. The square icons go
 * through Canvas, which fills the background, scales the 32-unit grid to the requested size and
 * ends painting before handing the pixmap out. The port box pictures skip Canvas and are drawn
 * directly in pixels at a fixed size. Shapes are painted back to front, so the order of the calls
 * decides what stays visible.
 */
#include "icons.h"

#include <QPainter>
#include <QPainterPath>

namespace gaugix::icons {

namespace {

// Everything is drawn on a 32-unit grid and scaled to the requested size.
struct Canvas {
    Canvas(int size, const QColor& background) : pixmap(size, size) {
        pixmap.fill(background);
        painter.begin(&pixmap);
        // Smoothing is used only on a fully transparent background. On an opaque one it would mix
        // edge pixels with the background into shades that no longer match the colour the button
        // masks out, leaving a fringe.
        painter.setRenderHint(QPainter::Antialiasing, background.alpha() == 0);
        // At size 16 the factor is 0.5, so a square at 4 with side 24 lands at 2 with side 12.
        painter.scale(size / 32.0, size / 32.0);
    }
    QPixmap finish() {
        // The painter must let go of the pixmap before it is copied out, so a Canvas can't be
        // drawn on after this.
        painter.end();
        return pixmap;
    }
    // Declared before the painter, so it is destroyed after it; a painter must not outlive the
    // device it paints on.
    QPixmap pixmap;
    QPainter painter;
};

const QColor kInk(60, 60, 60);
const QColor kPaper(255, 255, 255);
const QColor kFolder(232, 186, 76);
const QColor kDisk(52, 101, 164);
const QColor kBlue(40, 110, 190);

void drawPage(QPainter& p) {
    QPainterPath page;
    page.moveTo(7, 3);
    page.lineTo(19, 3);
    page.lineTo(25, 9);
    page.lineTo(25, 29);
    page.lineTo(7, 29);
    page.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawPath(page);
    // The fold of the cut corner: it joins both ends of the slanted edge from (19, 3) to (25, 9).
    // A polyline is not filled, so the page brush has no effect here.
    p.drawPolyline(QPolygonF({QPointF(19, 3), QPointF(19, 9), QPointF(25, 9)}));
}

// Leaves its own pen and brush set on the painter, so a caller that draws on must choose its own
// or wrap the call in save and restore.
void drawDisk(QPainter& p) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kDisk);
    p.drawRect(QRectF(4, 4, 24, 24));
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(210, 210, 210));
    p.drawRect(QRectF(8, 18, 16, 10));
    p.setBrush(kDisk);
    // Painted after the paper-coloured plate, which spans 9 to 23, so this slot at 18 to 21 shows
    // on top of it.
    p.drawRect(QRectF(18, 6, 3, 5));
}

} // namespace

QPixmap New(int size, const QColor& background) {
    Canvas c(size, background);
    drawPage(c.painter);
    c.painter.setPen(QPen(QColor(0, 140, 0), 2.5));
    c.painter.drawLine(QPointF(11, 20), QPointF(21, 20));
    c.painter.drawLine(QPointF(16, 15), QPointF(16, 25));
    return c.finish();
}

QPixmap Open(int size, const QColor& background) {
    Canvas c(size, background);
    QPainter& p = c.painter;
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kFolder.darker(115));
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(11, 8);
    back.lineTo(13, 11);
    back.lineTo(27, 11);
    back.lineTo(27, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(kFolder);
    // The front shares the bottom edge from 3 to 27 with the back, but its top edge is shifted
    // right to 7 to 30, which makes the folder look open.
    p.drawPolygon(QPolygonF({QPointF(3, 26), QPointF(7, 15), QPointF(30, 15), QPointF(27, 26)}));
    return c.finish();
}

QPixmap Save(int size, const QColor& background) {
    Canvas c(size, background);
    drawDisk(c.painter);
    return c.finish();
}

QPixmap SaveAs(int size, const QColor& background) {
    Canvas c(size, background);
    QPainter& p = c.painter;
    // Keeps the shrunken coordinates to the disk alone; without the restore the pencil would be
    // scaled and shifted too.
    p.save();
    // Moving before scaling maps x to 0.85x - 2, so the disk's 4 to 28 becomes 1.4 to 21.8 and
    // leaves room for the pencil at the lower right.
    p.translate(-2, -2);
    p.scale(0.85, 0.85);
    drawDisk(p);
    p.restore();
    // A pencil across the lower right corner.
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(240, 190, 40));
    p.drawPolygon(QPolygonF(
        {QPointF(16, 28), QPointF(17, 23), QPointF(28, 12), QPointF(31, 15), QPointF(20, 26)}));
    return c.finish();
}

QPixmap About(int size, const QColor& background) {
    Canvas c(size, background);
    QPainter& p = c.painter;
    p.setPen(QPen(kBlue.darker(120), 1.5));
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(4, 4, 24, 24));
    // Without an outline, the dot and the bar keep their exact width of 4.
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(14, 8, 4, 4));
    p.drawRect(QRectF(14, 14, 4, 10));
    return c.finish();
}

QPixmap Delete(int size) {
    Canvas c(size, Qt::transparent);
    QPainter& p = c.painter;
    // The round caps add half the pen width, so strokes from 8 to 24 reach about 6 to 26.
    p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
    return c.finish();
}

QPixmap Serial(int size) {
    Canvas c(size, Qt::transparent);
    QPainter& p = c.painter;
    // A nine-pin connector face.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(190, 190, 200));
    p.drawPolygon(QPolygonF({QPointF(3, 10), QPointF(29, 10), QPointF(25, 22), QPointF(7, 22)}));
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    // Pins at x 8 to 24 in steps of 4; the lower row starts at 10, so each of its pins sits
    // between two upper ones.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(8 + i * 4, 14), 1.2, 1.2);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(10 + i * 4, 18.5), 1.2, 1.2);
    return c.finish();
}

QPixmap Udp(int size) {
    Canvas c(size, Qt::transparent);
    QPainter& p = c.painter;
    // Three computers joined by a line.
    p.setPen(QPen(kInk, 1.5));
    // Lines come first so that the boxes painted afterwards cover their ends.
    p.drawLine(QPointF(6, 24), QPointF(26, 24));
    p.drawLine(QPointF(16, 12), QPointF(16, 24));
    p.setBrush(kBlue);
    p.drawRect(QRectF(11, 3, 10, 8));
    p.drawRect(QRectF(1, 20, 10, 8));
    p.drawRect(QRectF(21, 20, 10, 8));
    return c.finish();
}

QPixmap Tcp(int size) {
    Canvas c(size, Qt::transparent);
    QPainter& p = c.painter;
    // A computer and a device joined by a line that stays.
    p.setPen(QPen(kInk, 1.5));
    // Both lines run exactly from the left box's edge at 11 to the right box's edge at 21.
    p.drawLine(QPointF(11, 12), QPointF(21, 12));
    p.drawLine(QPointF(11, 20), QPointF(21, 20));
    p.setBrush(kBlue);
    p.drawRect(QRectF(1, 8, 10, 16));
    p.setBrush(QColor(60, 160, 80));
    p.drawRect(QRectF(21, 10, 10, 12));
    return c.finish();
}

namespace {
// The size is fixed, so coordinates in the functions below are pixels, not grid units.
QPixmap portBoxPicture() {
    QPixmap pixmap(44, 12);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QPixmap PortBoxCom() {
    QPixmap pixmap = portBoxPicture();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A nine-pin plug seen from the front, with its two screws.
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(150, 150, 160));
    // With smoothing on, a pen of width 1 centred on a half coordinate fills whole pixels and
    // stays sharp.
    p.drawEllipse(QRectF(0.5, 3.5, 5, 5));
    p.drawEllipse(QRectF(38.5, 3.5, 5, 5));
    p.setBrush(QColor(190, 190, 200));
    p.drawPolygon(QPolygonF(
        {QPointF(7.5, 0.5), QPointF(36.5, 0.5), QPointF(33.5, 11.5), QPointF(10.5, 11.5)}));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Upper pins at 12, 17 up to 32; the lower ones start at 14.5, midway between the first two.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(12 + i * 5, 4), 1.1, 1.1);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(14.5 + i * 5, 8), 1.1, 1.1);
    return pixmap;
}

QPixmap PortBoxUdp() {
    QPixmap pixmap = portBoxPicture();
    QPainter p(&pixmap);
    // Two computers on one network line, a datagram between them.
    p.setPen(QPen(kInk, 1));
    // Runs from the middle of one box to the middle of the other, at 10.5, below their bottom edge
    // at 8.5.
    p.drawLine(QPointF(6, 10.5), QPointF(38, 10.5));
    p.setBrush(kBlue);
    p.drawRect(QRectF(0.5, 1.5, 11, 7));
    p.drawRect(QRectF(32.5, 1.5, 11, 7));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(17.5, 3.5, 9, 5));
    // The two flap strokes meet at x 22, the middle of the envelope's 17.5 to 26.5.
    p.drawLine(QPointF(17.5, 3.5), QPointF(22, 6.5));
    p.drawLine(QPointF(26.5, 3.5), QPointF(22, 6.5));
    return pixmap;
}

QPixmap PortBoxTcp() {
    QPixmap pixmap = portBoxPicture();
    QPainter p(&pixmap);
    // Computer and device joined by a line that stays: a connection, not a datagram.
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(6, 10.5), QPointF(38, 10.5));
    // The boxes painted next hide this line's ends, so it shows only between 11.5 and 32.5.
    p.drawLine(QPointF(6, 5.5), QPointF(38, 5.5));
    p.setBrush(kBlue);
    p.drawRect(QRectF(0.5, 1.5, 11, 7));
    p.setBrush(QColor(60, 160, 80));
    p.drawRect(QRectF(32.5, 1.5, 11, 7));
    return pixmap;
}

} // namespace gaugix::icons
