/*
 * Draws the gauge by turning the bars that PaintGauge works out from Scale into filled rectangles.
 * Value and field changes only schedule a repaint; paintEvent then calls Render, which fills the
 * background and lets a PainterCanvas draw the bars.
 */
#include "analog_gauge.h"

#include "elements/colors.h"

#include <QPainter>

namespace gaugix {

namespace {
class PainterCanvas : public GaugeCanvas {
public:
    PainterCanvas(QPainter& painter, const TAnalogDisp& gauge)
        : m_painter(painter), m_needle(ToQColor(gauge.NeedleColor)),
          m_scale(ToQColor(gauge.ScaleColor)) {}

    void FillBar(const GaugeBar& bar, GaugeStroke stroke) override {
        // Bottom is exclusive: a bar with Top 5 and Bottom 20 is 15 pixels high and fills rows 5
        // to 19.
        m_painter.fillRect(QRect(bar.Left, bar.Top, bar.Width, bar.Bottom - bar.Top),
                           stroke == GaugeStroke::Needle ? m_needle : m_scale);
    }

private:
    QPainter& m_painter;
    QColor m_needle;
    QColor m_scale;
};
} // namespace

TAnalogDisp::TAnalogDisp(QWidget* parent) : QWidget(parent) {
    // Every paint covers the whole control; the widget's backing store is the
    // off-screen bitmap, so a half-drawn scale is never shown.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TAnalogDisp::SetGaugeValue(double value) {
    Scale.Value = value;
    update();
}

void TAnalogDisp::Paint() {
    update();
}

void TAnalogDisp::Render(QPainter& painter) {
    // Has to come first: with WA_OpaquePaintEvent Qt erases nothing beforehand.
    painter.fillRect(QRect(0, 0, width(), height()), ToQColor(ScaleBckGndColor));
    PainterCanvas canvas(painter, *this);
    PaintGauge(Scale, width(), height(), canvas);
}

void TAnalogDisp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter);
}

} // namespace gaugix
