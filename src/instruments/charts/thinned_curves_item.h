// The thinned curves of a chart, drawn over its plot area. Qt Charts' line series
// costs some 25 instructions a pixel to stroke each segment and lays out a stroked
// outline of the whole line at every hand-over; a day's window of a busy signal
// fills whole columns, so that was most of a display tick. This item draws the
// curves whose window is thinned (`ThinnedCurveRaster`) into one image only when
// their points, the axes, the plot area, a colour or a curve's visibility changed,
// and otherwise only puts that image on the screen. Windows of few points stay with
// the series, drawn exactly as ever.
#pragma once

#include "chart/point_store.h"
#include "chart/thinned_curve_raster.h"

#include <QGraphicsItem>
#include <QImage>

#include <cstdint>
#include <vector>

class QChart;
class QLineSeries;
class QValueAxis;

namespace gaugix {

class ThinnedCurvesItem : public QGraphicsItem {
public:
    // Above the series of `chart`; curve n takes the colour and the visibility of
    // series n.
    ThinnedCurvesItem(QChart* chart, QValueAxis* axisX, QValueAxis* axisY,
                      std::vector<QLineSeries*> series);

    // The curve draws these points (copied), thinned for the plot's width.
    void SetCurve(int curve, const std::vector<ChartPoint>& points);
    void ClearCurve(int curve);
    int PointCount(int curve) const { return static_cast<int>(m_curves[curve].size()); }
    // The plot area moved or changed its size.
    void PlotAreaChanged();

    // The whole pixels a series' lines reach for a plot area: the thinned curves'
    // image, and the pixel columns that are thinned.
    static QRect PixelArea(const QRectF& plotArea);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // What the image was drawn for; any change draws it again.
    struct Drawn {
        QRectF PlotArea;
        double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
        uint64_t Generation = 0;
        std::vector<uint32_t> Colors; // 0 for a hidden curve
        bool operator==(const Drawn&) const = default;
    };
    Drawn wanted() const;
    QRect pixelArea() const;
    void draw(const Drawn& wanted);

    QChart* m_chart;
    QValueAxis* m_axisX;
    QValueAxis* m_axisY;
    std::vector<QLineSeries*> m_series;
    std::vector<std::vector<ChartPoint>> m_curves;
    uint64_t m_generation = 0;
    Drawn m_drawn;
    QImage m_image;
    QRect m_bounds;
    ThinnedCurveRaster m_raster;
    std::vector<ThinnedCurveRaster::Curve> m_drawnCurves; // those shown, in order
};

} // namespace gaugix
