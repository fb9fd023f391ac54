// The readout of an XY chart on the run page: a ring around the trail's point
// nearest to the pointer (measured on screen) and a small label with its X and Y,
// numbers in the system's decimal separator. It lies over the plot and lets the
// mouse through.
#pragma once

#include "readout_overlay.h"

#include <QRect>
#include <QString>

#include <cstdint>

namespace gaugix {

class TGXXYChart;

class XYReadout : public ReadoutOverlay {
    Q_OBJECT

public:
    static constexpr int kRingRadius = 4;

    XYReadout(TGXXYChart& chart, QWidget* plot);

    // "X: …" and "Y: …" of the nearest point; empty without one.
    QString Text() const;
    // The nearest point on screen.
    QPoint Marked() const { return m_marked; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void read() override;
    QRegion drawn() const override;
    QRect labelRect() const;
    QRect ringRect() const;

    TGXXYChart& m_chart;
    bool m_found = false;
    QPoint m_marked;
    QRect m_area;
    QString m_x;
    QString m_y;
    uint32_t m_color = 0;
};

} // namespace gaugix
