// The XY chart's drawing: grid and scale numbers of the shown range, and the
// curves as one picture that the engine's XYRaster composes from its pixel grids,
// so a trail of a million points costs one pass over the plot's pixels.
#pragma once

#include "chart/chart_zoom.h"
#include "xy/xy_raster.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

namespace gaugix {

class XYPlot : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDefaultDivisions = 5;
    static constexpr int kMaxDivisions = 100;

    explicit XYPlot(QWidget* parent);

    uint32_t AreaColor() const { return m_areaColor; }
    void SetAreaColor(uint32_t color);
    uint32_t BackColor() const { return m_backColor; }
    void SetBackColor(uint32_t color);
    int32_t DivisionsX() const { return m_divisionsX; }
    int32_t DivisionsY() const { return m_divisionsY; }
    // 1..100.
    void SetDivisions(int32_t x, int32_t y);

    // Draws what came since the last call into the picture (the whole trail after a
    // change of range, size, style or curves) and asks for a repaint.
    void Refresh(const XYTrail& trail, const ChartRange& shown, const XYRaster::Curves& curves,
                 XYDrawing drawing, bool fade);
    const ChartRange& Shown() const { return m_shown; }
    const XYRaster& Raster() const { return m_raster; }

    // Where the curves go, inside the scale numbers; its corner pixels are the
    // shown range's corners.
    QRect CurveArea() const;
    double XOf(double value) const;
    double YOf(double value) const;
    double ValueAtX(double x) const;
    double ValueAtY(double y) const;
    // Values per pixel on each axis (0 while the area has no size).
    double XPerPixel() const;
    double YPerPixel() const;

    // Draws everything onto `painter`, the plot's own size.
    void Paint(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintScales(QPainter& painter, const QRect& area);

    uint32_t m_areaColor = 0xF0F0F0;
    uint32_t m_backColor = 0xFFFFFF;
    int32_t m_divisionsX = kDefaultDivisions;
    int32_t m_divisionsY = kDefaultDivisions;
    ChartRange m_shown{0, 10, 0, 10};
    XYRaster m_raster;
    QImage m_curves; // premultiplied ARGB, the raster's size
};

} // namespace gaugix
