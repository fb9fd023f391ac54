/*
 * Paints the analyzer's magnitudes as a curve over a labelled grid. Refresh derives the vertical
 * range from the current spectrum and stores it; painting relies on that range, so Refresh has to
 * follow a new spectrum or a switch between linear and decibel. Paint works from back to front:
 * margins, curve area, grid with labels, and the curve only if there is a spectrum. The colour
 * setters just request a repaint.
 */
#include "spectrum_plot.h"

#include "elements/colors.h"
#include "spectrum/spectrum_analyzer.h"
#include "text/number_text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {
constexpr int kSpectrumLeftMargin = 46;
constexpr int kSpectrumBottomMargin = 18;
constexpr int kSpectrumOuterMargin = 6;

QString spectrumScaleText(double value) {
    return QString::fromStdString(CutDecimals(RealToText(value), 2, false));
}

// A round number at or above `value`: 1, 2 or 5 times a power of ten.
double roundScaleUp(double value) {
    // Written as a negation so that NaN is caught too. A highest value of 0 ends here and gives a
    // scale from 0 to 1.
    if (!(value > 0.0) || !std::isfinite(value))
        return 1.0;
    // For 37 the decade is 10; the steps 10 and 20 are too small, so the result is 50.
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (step * decade >= value)
            return step * decade;
    return 10.0 * decade;
}
} // namespace

SpectrumPlot::SpectrumPlot(const SpectrumAnalyzer& analyzer, QWidget* parent)
    : QWidget(parent), m_analyzer(analyzer) {
    // Qt no longer clears the background, so Paint has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpectrumPlot::SetAreaColor(uint32_t color) {
    m_areaColor = color;
    update();
}

void SpectrumPlot::SetBackColor(uint32_t color) {
    m_backColor = color;
    update();
}

void SpectrumPlot::SetCurveColor(uint32_t color) {
    m_curveColor = color;
    update();
}

void SpectrumPlot::Refresh() {
    const std::vector<double>& magnitudes = m_analyzer.Magnitudes();
    // The check also guards the dereference, as max_element on an empty range returns the end.
    const double highest =
        m_analyzer.HasSpectrum() ? *std::max_element(magnitudes.begin(), magnitudes.end()) : 0.0;
    if (m_analyzer.Decibel()) {
        // Rounds up to the next multiple of ten: a peak of -23.4 dB puts the top of the scale at
        // -20.
        m_scaleMax = m_analyzer.HasSpectrum() ? 10.0 * std::ceil(highest / 10.0) : 0.0;
        m_scaleMin = m_scaleMax - kDecibelSpan;
    } else {
        m_scaleMin = 0.0;
        m_scaleMax = roundScaleUp(highest);
    }
    update();
}

QRect SpectrumPlot::CurveArea() const {
    // A 300 x 182 widget leaves a curve area of 248 x 158; the lower bounds keep it at least one
    // pixel in size.
    return QRect(kSpectrumLeftMargin, kSpectrumOuterMargin,
                 std::max(1, width() - kSpectrumLeftMargin - kSpectrumOuterMargin),
                 std::max(1, height() - kSpectrumOuterMargin - kSpectrumBottomMargin));
}

void SpectrumPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void SpectrumPlot::Paint(QPainter& painter) {
    painter.fillRect(rect(), ToQColor(m_areaColor));
    const QRect area = CurveArea();
    painter.fillRect(area, ToQColor(m_backColor));
    paintScales(painter, area);
    if (m_analyzer.HasSpectrum())
        paintCurve(painter, area);
}

void SpectrumPlot::paintScales(QPainter& painter, const QRect& area) {
    painter.setPen(QColor(0x80, 0x80, 0x80));
    const double top = m_analyzer.BinFrequency(m_analyzer.Bins() - 1);
    const int textHeight = painter.fontMetrics().height();
    for (int i = 0; i <= kDivisions; ++i) {
        // Using width minus 1 puts the last line exactly on area.right(). Multiplying before
        // dividing keeps the rounding error from adding up across the divisions.
        const int x = area.left() + (area.width() - 1) * i / kDivisions;
        const int y = area.bottom() - (area.height() - 1) * i / kDivisions;
        painter.drawLine(x, area.top(), x, area.bottom());
        painter.drawLine(area.left(), y, area.right(), y);
        const QString frequency = spectrumScaleText(top * i / kDivisions);
        painter.drawText(QRect(x - 40, area.bottom() + 2, 80, textHeight), Qt::AlignHCenter,
                         frequency);
        const QString magnitude =
            spectrumScaleText(m_scaleMin + (m_scaleMax - m_scaleMin) * i / kDivisions);
        painter.drawText(QRect(0, y - textHeight / 2, kSpectrumLeftMargin - 4, textHeight),
                         Qt::AlignRight | Qt::AlignVCenter, magnitude);
    }
}

void SpectrumPlot::paintCurve(QPainter& painter, const QRect& area) {
    const int columns = area.width();
    const std::vector<double>& magnitudes = m_analyzer.Magnitudes();
    const double span = m_scaleMax - m_scaleMin;
    const double rows = area.height() - 1;
    auto rowOf = [&](double value) {
        // Values outside the range are held on the edge rows, so very small decibel values run
        // along the bottom instead of leaving the area.
        const double share = std::clamp((value - m_scaleMin) / span, 0.0, 1.0);
        return area.bottom() - static_cast<int>(std::lround(share * rows));
    };
    painter.setPen(QPen(ToQColor(m_curveColor), 1));
    if (magnitudes.size() <= static_cast<std::size_t>(columns)) {
        // Fewer bins than columns: a line from bin to bin.
        m_points.clear();
        // With 33 bins on 248 columns the step is 247/32, about 7.7 pixels, and the last bin lands
        // on the right edge.
        const double step = double(columns - 1) / double(magnitudes.size() - 1);
        for (std::size_t k = 0; k < magnitudes.size(); ++k)
            m_points.emplace_back(area.left() + static_cast<int>(std::lround(step * double(k))),
                                  rowOf(magnitudes[k]));
        painter.drawPolyline(m_points.data(), static_cast<int>(m_points.size()));
        return;
    }
    // The buffer only grows and is reused between paints; the span below limits it to the current
    // columns, so leftovers from a wider plot are not read.
    if (m_columns.size() < static_cast<std::size_t>(columns))
        m_columns.resize(static_cast<std::size_t>(columns));
    const std::span<ColumnExtent> extents(m_columns.data(), static_cast<std::size_t>(columns));
    ThinToColumns(magnitudes, extents);

    // Each column runs from its lowest to its highest bin, and reaches the previous
    // column's run, so the curve has no gaps.
    m_lines.clear();
    // Starting from column 0's own rows leaves the first line unstretched.
    int previousTop = rowOf(extents[0].High);
    int previousBottom = rowOf(extents[0].Low);
    for (int c = 0; c < columns; ++c) {
        const int x = area.left() + c;
        int high = rowOf(extents[static_cast<std::size_t>(c)].High);
        int low = rowOf(extents[static_cast<std::size_t>(c)].Low);
        // Rows count downwards. If the previous column covered rows 40 to 50 and this one covers
        // 60 to 70, the line runs from 50 to 70 and touches its neighbour.
        const int runTop = std::min(high, previousBottom);
        const int runBottom = std::max(low, previousTop);
        m_lines.emplace_back(x, runTop, x, runBottom);
        // Keeps the column's own rows, not the stretched run; otherwise the stretching would carry
        // over from column to column.
        previousTop = high;
        previousBottom = low;
    }
    painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
}

} // namespace gaugix
