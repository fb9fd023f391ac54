// Which instruments look different between two renderings of the canvas: each
// instrument's rectangle is compared row by row, so a value that arrived but
// changed no pixel sends nothing, and a switch clicked or an LED that changed
// colour is found however it was drawn.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>

namespace gaugix {

// The rectangles (clipped to the canvas) whose pixels differ between `before` and
// `after`; both must have the same size and format.
QList<QRect> ChangedRects(const QImage& before, const QImage& after, const QList<QRect>& rects);

} // namespace gaugix
