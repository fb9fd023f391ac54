/*
 * Builds the MQTT variant of the port box and turns the port's broker and topic map into a
 * one-line summary, repeated as tool tip.
 */
#include "mqtt_port_box.h"

#include "mqtt/mqtt_port.h"
#include "mqtt_icons.h"

#include <QCoreApplication>
#include <QLabel>

namespace gaugix {

TPBMqtt::TPBMqtt(QWidget* parent, TGXPort* port)
    : TPortBox(parent, port, kKind,
               QCoreApplication::translate("gaugix::TMqttPortBox", "MQTT-Verbindung"),
               icons::PortBoxMqtt()) {}

void TPBMqtt::UpdateSummary() {
    const auto* mqtt = dynamic_cast<const TMqttPort*>(Port);
    if (mqtt == nullptr)
        return;
    // Parsed anew from the map text at each call, so no count is kept here; one row reads
    // "localhost /1883 | 1 Thema |".
    const auto topics = static_cast<int>(ParseMqttMap(mqtt->Map()).size());
    InfoLabel->setText(
        QStringLiteral("%1 /%2 | %3 %4 |")
            .arg(QString::fromStdString(mqtt->Host()), QString::fromStdString(mqtt->BrokerPort()))
            .arg(topics)
            .arg(topics == 1 ? QCoreApplication::translate("gaugix::TMqttPortBox", "Thema")
                             : QCoreApplication::translate("gaugix::TMqttPortBox", "Themen")));
    InfoLabel->adjustSize();
    setToolTip(InfoLabel->text());
}

} // namespace gaugix
