// The readout of a time chart on the run page: a vertical line at the recorded
// point nearest to the pointer and a small label with its time and each visible
// curve's value, numbers in the system's decimal separator. It lies over the chart
// view's viewport and lets the mouse through.
#pragma once

#include "readout_overlay.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

namespace gaugix {

class TChartElement;

class ChartReadout : public ReadoutOverlay {
    Q_OBJECT

public:
    static constexpr uint32_t kLineColor = 0x404040;  // $BBGGRR
    static constexpr uint32_t kLabelColor = 0xE1FFFF; // pale yellow
    static constexpr uint32_t kLabelFrameColor = 0x808080;

    ChartReadout(TChartElement& chart, QWidget* viewport);

    // The label's lines: the time with " s", then one value per visible curve.
    QString Text() const;
    int LineX() const { return m_lineX; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        QString Text;
        uint32_t Color = 0;
        bool Swatch = false; // a value line starts with its curve's colour
    };
    void read() override;
    QRegion drawn() const override;
    QRect labelRect() const;
    QRect lineRect() const;

    TChartElement& m_chart;
    int m_lineX = 0;
    int m_lineTop = 0;
    int m_lineBottom = 0;
    int m_plotRight = 0;
    std::vector<Line> m_lines;
};

} // namespace gaugix
