/*
 * Finds the recorded point nearest to the pointer and paints it as a vertical line with a label.
 * read() turns the pointer position, the shown range and the recording into text lines and
 * whole-pixel coordinates. Everything after that, the drawn region as well as the painting, works
 * from those stored members through the same two rectangle helpers, so the region reported and the
 * pixels painted agree.
 */
#include "chart_readout.h"

#include "chart_element.h"
#include "chart_plot_map.h"
#include "elements/colors.h"

#include <QChartView>
#include <QLineSeries>
#include <QPainter>

#include <cmath>

namespace gaugix {

namespace {
constexpr int kPadding = 3;
constexpr int kSwatch = 8;
constexpr int kGap = 4; // between line and label, swatch and text

// The index of the point nearest to `time` within [xMin, xMax], or -1.
long nearestPoint(const PointStore& points, double time, double xMin, double xMax) {
    const std::size_t after = points.LowerBound(time);
    long best = -1;
    double bestDistance = 0;
    for (std::size_t i : {after - 1, after}) {
        if (i >= points.Size()) // also the index before 0
            continue;
        const double x = points[i].X;
        // A neighbour just outside the shown range is passed over, so the line cannot land beside
        // the plot.
        if (x < xMin || x > xMax)
            continue;
        const double distance = std::abs(x - time);
        // The strict comparison lets the earlier point win a tie: with points at 1 s and 2 s, a
        // time of 1.5 s picks the one at 1 s.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<long>(i);
            bestDistance = distance;
        }
    }
    return best;
}
} // namespace

ChartReadout::ChartReadout(TChartElement& chart, QWidget* viewport)
    : ReadoutOverlay(viewport), m_chart(chart) {}

void ChartReadout::read() {
    const ChartRange shown = m_chart.ShownRange();
    const ChartPlotMap map(m_chart.Panel().View(), shown);
    // The lines of the last reading stay in m_lines and Text() still returns them; m_showing alone
    // keeps them from being painted.
    if (!map.Valid() || !map.Plot().contains(m_pointer)) {
        m_showing = false;
        return;
    }
    const ChartRecording& recording = m_chart.Recording();
    std::vector<int> visible;
    for (int curve = 0; curve < recording.Curves(); ++curve)
        if (m_chart.Panel().Series(curve)->isVisible())
            visible.push_back(curve);

    // Every curve is sampled at the same firings, so one search serves them all.
    double time = map.TimeAt(m_pointer.x());
    long index = -1;
    if (!visible.empty())
        index = nearestPoint(recording.Points(visible.front()), time, shown.XMin, shown.XMax);
    // Snaps to the recorded time. Without a point the pointer's own time stays, and the label has
    // just that line.
    if (index >= 0)
        time = recording.Points(visible.front())[static_cast<std::size_t>(index)].X;

    m_lines.clear();
    m_lines.push_back({ReadoutNumber(time) + QStringLiteral(" s"), 0, false});
    if (index >= 0)
        for (int curve : visible)
            m_lines.push_back(
                {ReadoutNumber(recording.Points(curve)[static_cast<std::size_t>(index)].Y),
                 m_chart.Panel().CurveColor(curve), true});

    const QRectF plot = map.Plot();
    m_lineX = static_cast<int>(std::lround(map.XOf(time)));
    // Rounded inwards to stay within the plot: edges at 10.3 and 200.7 give rows 11 to 200.
    m_lineTop = static_cast<int>(std::ceil(plot.top()));
    m_lineBottom = static_cast<int>(std::floor(plot.bottom()));
    m_plotRight = static_cast<int>(std::floor(plot.right()));
}

QString ChartReadout::Text() const {
    QStringList texts;
    for (const Line& line : m_lines)
        texts << line.Text;
    return texts.join(QLatin1Char('\n'));
}

QRegion ChartReadout::drawn() const {
    return QRegion(lineRect()) + labelRect();
}

QRect ChartReadout::lineRect() const {
    return QRect(m_lineX, m_lineTop, 1, m_lineBottom - m_lineTop + 1);
}

QRect ChartReadout::labelRect() const {
    const QFontMetrics metrics(font());
    int width = 0;
    for (const Line& line : m_lines)
        width = std::max(width,
                         metrics.horizontalAdvance(line.Text) + (line.Swatch ? kSwatch + kGap : 0));
    const QSize size(width + 2 * kPadding,
                     static_cast<int>(m_lines.size()) * metrics.height() + 2 * kPadding);
    // Right of the line, or left of it where the plot area ends.
    int left = m_lineX + kGap;
    // With the line at 280, a label 60 wide and the plot ending at 300, 284 + 60 is too far, so
    // the label starts at 280 - 4 - 60 = 216.
    if (left + size.width() > m_plotRight)
        left = m_lineX - kGap - size.width();
    return QRect(QPoint(left, m_lineTop + kGap), size);
}

void ChartReadout::paintEvent(QPaintEvent*) {
    if (!m_showing)
        return;
    QPainter painter(this);
    painter.fillRect(lineRect(), ToQColor(kLineColor));

    const QRect label = labelRect();
    painter.fillRect(label, ToQColor(kLabelColor));
    painter.setPen(ToQColor(kLabelFrameColor));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is shrunk
    // to stay inside the label.
    painter.drawRect(label.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());
    int y = label.top() + kPadding;
    for (const Line& line : m_lines) {
        int x = label.left() + kPadding;
        if (line.Swatch) {
            painter.fillRect(QRect(x, y + (metrics.height() - kSwatch) / 2, kSwatch, kSwatch),
                             ToQColor(line.Color));
            x += kSwatch + kGap;
        }
        painter.setPen(Qt::black);
        // drawText takes the baseline, not the top of the text, hence the ascent.
        painter.drawText(QPoint(x, y + metrics.ascent()), line.Text);
        y += metrics.height();
    }
}

} // namespace gaugix
