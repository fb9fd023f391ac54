/*
 * Compares raw pixel bytes of two images inside each rectangle and collects the clipped rectangles
 * that differ.
 */
#include "canvas_tiles.h"

#include <cstring>

namespace gaugix {

QList<QRect> ChangedRects(const QImage& before, const QImage& after, const QList<QRect>& rects) {
    QList<QRect> changed;
    // Rows can't be matched here, so all rectangles are returned, unclipped.
    if (before.size() != after.size() || before.format() != after.format())
        return rects;
    const int bytesPerPixel = after.depth() / 8;
    for (const QRect& rect : rects) {
        const QRect piece = rect.intersected(after.rect());
        if (piece.isEmpty())
            continue;
        // In bytes: at 32 bits, x 10 and width 5 give offset 40, length 20.
        const std::size_t offset = static_cast<std::size_t>(piece.x()) * bytesPerPixel;
        const std::size_t length = static_cast<std::size_t>(piece.width()) * bytesPerPixel;
        for (int y = piece.top(); y <= piece.bottom(); ++y) {
            if (std::memcmp(before.constScanLine(y) + offset, after.constScanLine(y) + offset,
                            length) != 0) {
                changed << piece;
                break;
            }
        }
    }
    return changed;
}

} // namespace gaugix
