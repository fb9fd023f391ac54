// The readout of an XY chart on the run page: a ring around the trail's point
// nearest to the pointer (measured on screen) and a small label with its X and Y,
// numbers in the system's decimal separator. It lies over the plot and lets the
// mouse through.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace gaugix {

class TGXXYChart;

class XYReadout : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRingRadius = 4;

    XYReadout(TGXXYChart& chart, QWidget* plot);

    // For the pointer at `pos` (plot pixels); outside the curve area it hides.
    void ShowAt(QPoint pos);
    void HideReadout();
    // New points or a new range: the same pointer position read again.
    void Refresh();

    bool Showing() const { return m_showing; }
    // "X: …" and "Y: …" of the nearest point; empty without one.
    QString Text() const;
    // The nearest point on screen.
    QPoint Marked() const { return m_marked; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void read();
    QRect labelRect() const;
    QRect ringRect() const;

    TGXXYChart& m_chart;
    bool m_showing = false;
    bool m_found = false;
    QPoint m_pointer;
    QPoint m_marked;
    QRect m_area;
    QString m_x;
    QString m_y;
    uint32_t m_color = 0;
};

} // namespace gaugix
