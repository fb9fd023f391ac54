/*
 * Turns a handle drag or a Shift+arrow key into new bounds for an instrument. Both ways end in
 * ApplyBounds, which sets the size first and then works out the position from the size the
 * instrument really took. The edge flags decide which sides may move and which must stay put.
 */
#include "element_resize.h"

#include "grid_steps.h"
#include "gx_element.h"

#include <algorithm>

namespace gaugix {

namespace {

// The nearest multiple of grid; halves go up, negative values round alike.
int nearestGridLine(int value, int grid) {
    // With grid 10, 14 gives 10 and 15 gives 20. Below zero the division must round away from zero
    // to act as a floor: -16 shifts to -11 and gives -20, while -15 gives -10.
    const int shifted = value + grid / 2;
    const int below = shifted >= 0 ? shifted / grid : -((-shifted + grid - 1) / grid);
    return below * grid;
}

int movedEdge(int edge, int delta, bool snap, int grid) {
    const int moved = edge + delta;
    return snap ? nearestGridLine(moved, grid) : moved;
}

} // namespace

QSize MinimumDragSize(const TGXElement& element, int grid) {
    // A negative frame width counts as none; a frame of 6 with grid 10 gives 22.
    const int inside = 2 * std::max(element.GetFrameWidth(), 0) + grid;
    return {inside, inside};
}

QRect DraggedBounds(const QRect& start, int edges, QPoint delta, bool snap, int grid,
                    QSize minimum) {
    // Exclusive right and bottom edges: the ones the grid and the eye see.
    int left = start.x();
    int top = start.y();
    int right = start.x() + start.width();
    int bottom = start.y() + start.height();
    // The limit is applied after snapping, so it wins over the grid: with left 100, right 150 and
    // minimum 22, a drag by 43 snaps to 140 but stops at 128.
    if (edges & kLeftEdge)
        left = std::min(movedEdge(left, delta.x(), snap, grid), right - minimum.width());
    if (edges & kRightEdge)
        right = std::max(movedEdge(right, delta.x(), snap, grid), left + minimum.width());
    if (edges & kTopEdge)
        top = std::min(movedEdge(top, delta.y(), snap, grid), bottom - minimum.height());
    if (edges & kBottomEdge)
        bottom = std::max(movedEdge(bottom, delta.y(), snap, grid), top + minimum.height());
    return {left, top, right - left, bottom - top};
}

void ApplyBounds(TGXElement& element, const QRect& target, int edges) {
    // Size goes before position, since the setters may settle on another size. If a left-edge drag
    // asks for x 80 and width 70 but the width stays 50, left becomes 100 and the right edge stays
    // at 150.
    if (target.width() != element.width())
        element.SetWidthChecked(target.width());
    if (target.height() != element.height())
        element.SetHeightChecked(target.height());
    // The kind may have taken another size, or kept its own: the fixed edges stay.
    const int left =
        (edges & kLeftEdge) ? target.x() + target.width() - element.width() : target.x();
    const int top =
        (edges & kTopEdge) ? target.y() + target.height() - element.height() : target.y();
    if (left != element.x())
        element.SetLeftChecked(left);
    if (top != element.y())
        element.SetTopChecked(top);
}

void GrowByGridStep(TGXElement& element, int key, int grid) {
    const QRect bounds = element.geometry();
    const QSize minimum = MinimumDragSize(element, grid);
    const int right = bounds.x() + bounds.width();
    const int bottom = bounds.y() + bounds.height();
    // Shrinking stops at the minimum, and never grows one that is smaller already.
    const auto shrunk = [](int edge, int start, int size, int least) {
        return std::max(edge - start, std::min(least, size));
    };
    QSize size = bounds.size();
    switch (key) {
    case Qt::Key_Left:
        // From x 100 and width 25, the right edge 125 would step to 120, leaving 20; a minimum of
        // 22 makes the width 22.
        size.setWidth(shrunk(GridBelow(right, grid), bounds.x(), bounds.width(), minimum.width()));
        break;
    case Qt::Key_Right:
        size.setWidth(GridAbove(right, grid) - bounds.x());
        break;
    case Qt::Key_Up:
        size.setHeight(
            shrunk(GridBelow(bottom, grid), bounds.y(), bounds.height(), minimum.height()));
        break;
    case Qt::Key_Down:
        size.setHeight(GridAbove(bottom, grid) - bounds.y());
        break;
    default:
        return;
    }
    // Only the right and bottom edges count as moving, so the top-left corner stays even if a
    // setter changes the size.
    ApplyBounds(element, QRect(bounds.topLeft(), size), kRightEdge | kBottomEdge);
}

} // namespace gaugix
