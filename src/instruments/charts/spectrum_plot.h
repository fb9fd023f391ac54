// The spectrum's drawing: frequency axis from 0 Hz to half the sampling rate, the
// magnitude axis fitted to the spectrum shown, grid, scale numbers and the curve:
// a line from bin to bin, or with more bins than pixel columns one run from the
// lowest to the highest bin per column.
#pragma once

#include "spectrum/spectrum_columns.h"

#include <QWidget>

#include <cstdint>
#include <vector>

namespace gaugix {

class SpectrumAnalyzer;

class SpectrumPlot : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDivisions = 5;
    // How far below the highest bin the dB scale reaches.
    static constexpr double kDecibelSpan = 100.0;

    SpectrumPlot(const SpectrumAnalyzer& analyzer, QWidget* parent);

    uint32_t AreaColor() const { return m_areaColor; }
    void SetAreaColor(uint32_t color);
    uint32_t BackColor() const { return m_backColor; }
    void SetBackColor(uint32_t color);
    uint32_t CurveColor() const { return m_curveColor; }
    void SetCurveColor(uint32_t color);

    // Fits the magnitude axis to the analyzer's spectrum and asks for a repaint.
    void Refresh();
    double ScaleMin() const { return m_scaleMin; }
    double ScaleMax() const { return m_scaleMax; }
    // Draws everything onto `painter`, the plot's own size (the paint event and the
    // benchmark).
    void Paint(QPainter& painter);
    // Where the curve goes, inside the scale numbers.
    QRect CurveArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintScales(QPainter& painter, const QRect& area);
    void paintCurve(QPainter& painter, const QRect& area);

    const SpectrumAnalyzer& m_analyzer;
    uint32_t m_areaColor = 0xF0F0F0;
    uint32_t m_backColor = 0xFFFFFF;
    uint32_t m_curveColor = 0x1C46F0;
    double m_scaleMin = 0.0;
    double m_scaleMax = 1.0;
    std::vector<ColumnExtent> m_columns; // reused, grows only with the width
    std::vector<QLine> m_lines;
    std::vector<QPoint> m_points;
};

} // namespace gaugix
