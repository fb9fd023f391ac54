#include "mqtt_icons.h"

#include <QPainter>

namespace gaugix::icons {

namespace {
const QColor kMqttInk(60, 60, 60);
const QColor kMqttBlue(40, 110, 190);
const QColor kAmber(240, 190, 40);
} // namespace

QPixmap Mqtt(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    // A broker in the middle, three devices around it on spokes.
    p.setPen(QPen(kMqttInk, 1.5));
    const QPointF hub(16, 16);
    const QPointF ends[] = {{5, 6}, {27, 6}, {16, 28}};
    for (const QPointF& end : ends)
        p.drawLine(hub, end);
    p.setBrush(kMqttBlue);
    for (const QPointF& end : ends)
        p.drawRect(QRectF(end.x() - 4, end.y() - 3, 8, 6));
    p.setBrush(kAmber);
    p.drawEllipse(hub, 5.5, 5.5);
    return pixmap;
}

QPixmap PortBoxMqtt() {
    QPixmap pixmap(44, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Two devices on either side of a broker, joined through it.
    p.setPen(QPen(kMqttInk, 1));
    p.drawLine(QPointF(6, 6.5), QPointF(38, 6.5));
    p.setBrush(kMqttBlue);
    p.drawRect(QRectF(0.5, 2.5, 10, 8));
    p.drawRect(QRectF(33.5, 2.5, 10, 8));
    p.setBrush(kAmber);
    p.drawEllipse(QRectF(16.5, 0.5, 11, 11));
    return pixmap;
}

} // namespace gaugix::icons
