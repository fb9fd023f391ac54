// The MQTT port's pictures: the glyph of the "MQTT-Verbindung" button and the
// 44 x 12 picture of its port box, both on a transparent background.
#pragma once

#include <QPixmap>

namespace gaugix::icons {

QPixmap Mqtt(int size);
QPixmap PortBoxMqtt();

} // namespace gaugix::icons
