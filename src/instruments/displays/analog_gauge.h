// The drawing control inside the analog display: a horizontal scale of vertical
// ticks over the middle three quarters of its width and a needle at the value.
// It has no text and takes no input; the instrument positions it, owns its
// fields and stores them.
#pragma once

#include "display/gauge_geometry.h"

#include <QWidget>

#include <cstdint>

namespace gaugix {

class TAnalogDisp : public QWidget {
    Q_OBJECT

public:
    explicit TAnalogDisp(QWidget* parent);

    // Range, value, divisions and widths; all 0 until the instrument sets them.
    GaugeScale Scale;
    uint32_t ScaleBckGndColor = 0xFFFFFF;
    uint32_t ScaleColor = 0x000000;
    uint32_t NeedleColor = 0x0000FF; // red, $00BBGGRR

    // Stores the value and schedules a repaint.
    void SetGaugeValue(double value);
    // Shows a changed scale or colour field (the next paint draws it).
    void Paint();
    // Draws the whole control into painter's device at 0,0 in W x H pixels.
    void Render(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace gaugix
