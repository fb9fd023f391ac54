// Resizing an instrument by one of its marking frame's handles or by Shift+arrow
// keys. Every size goes through the kind's own checked setters, so each kind keeps
// its rules (a picture's view mode, a switch bar's layout, the 9000 limit); what
// the instrument then has is what the user sees, and the edge opposite the handle
// stays where it was.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace gaugix {

class TGXElement;

// The edges a handle moves; corners move two.
enum ResizeEdge : int {
    kLeftEdge = 1,
    kTopEdge = 2,
    kRightEdge = 4,
    kBottomEdge = 8,
};

// No drag makes an instrument smaller than this: one grid step inside its frame.
QSize MinimumDragSize(const TGXElement& element, int grid);

// The bounds a drag of the given edges by delta asks for. With snap the moved edges
// land on the nearest multiple of grid on the canvas; no edge passes the opposite
// one closer than minimum.
QRect DraggedBounds(const QRect& start, int edges, QPoint delta, bool snap, int grid,
                    QSize minimum);

// Gives the instrument the target's size through its setters, then puts it so that
// the edges not in `edges` stay where `target` has them.
void ApplyBounds(TGXElement& element, const QRect& target, int edges);

// Shift+arrow: Right and Down move the right or bottom edge to the next multiple of
// grid, Left and Up to the previous one, never below the drag minimum.
void GrowByGridStep(TGXElement& element, int key, int grid);

} // namespace gaugix
