// The MQTT port's box on the interface sheet: "MQTT-Verbindung", the broker and
// how many topics are mapped.
#pragma once

#include "port_box.h"

namespace gaugix {

class TPBMqtt : public TPortBox {
public:
    static constexpr int kKind = 4;

    TPBMqtt(QWidget* parent, TGXPort* port);
    // "localhost /1883 | 2 Themen |"
    void UpdateSummary() override;
};

} // namespace gaugix
