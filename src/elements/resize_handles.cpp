/*
 * Turns mouse drags on eight small canvas widgets into new bounds for the one marked instrument.
 * Each handle forwards its mouse events to the shared ResizeHandles, which records bounds and
 * pointer at the press, computes a target from them on every move and clears the drag at the
 * release. ShowAround must have named an instrument before a press has any effect. Applying bounds
 * can lead back into ShowAround, so the handles follow the instrument while it is being dragged.
 */
#include "resize_handles.h"

#include "colors.h"
#include "element_resize.h"
#include "gx_element.h"
#include "mark_frame.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace gaugix {

namespace {

Qt::CursorShape cursorFor(int edges) {
    switch (edges) {
    case kLeftEdge:
    case kRightEdge:
        return Qt::SizeHorCursor;
    case kTopEdge:
    case kBottomEdge:
        return Qt::SizeVerCursor;
    case kLeftEdge | kTopEdge:
    case kRightEdge | kBottomEdge:
        return Qt::SizeFDiagCursor;
    // Left for the two other corners, top right and bottom left.
    default:
        return Qt::SizeBDiagCursor;
    }
}

// Where on an axis a handle sits: centred on the ring before, in the middle of, or
// after the overlay.
int handleStart(int start, int length, bool before, bool after) {
    // For an overlay starting at 100 with length 50, the ring covers pixels 97 to 99 and 150 to
    // 152. The centres are 98, 125 and 151, and taking off half of kSize gives handle starts of
    // 95, 122 and 148.
    const int ringMiddleBefore = start - (MarkFrame::kRing + 1) / 2;
    const int ringMiddleAfter = start + length + MarkFrame::kRing / 2;
    const int centre = before ? ringMiddleBefore : after ? ringMiddleAfter : start + length / 2;
    return centre - ResizeHandle::kSize / 2;
}

constexpr std::array<int, 8> kHandleEdges = {
    kLeftEdge | kTopEdge,     kTopEdge,    kRightEdge | kTopEdge,   kRightEdge,
    kRightEdge | kBottomEdge, kBottomEdge, kLeftEdge | kBottomEdge, kLeftEdge,
};

} // namespace

ResizeHandle::ResizeHandle(QWidget* canvas, ResizeHandles& owner, int edges)
    : QWidget(canvas), m_owner(owner), m_edges(edges) {
    resize(kSize, kSize);
    setCursor(cursorFor(edges));
    hide();
}

void ResizeHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(kBorderColor));
    // The inset of one pixel leaves the first fill visible as a border around a 5 by 5 centre.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), ToQColor(MarkFrame::kColor));
}

// Accepted even when press() ignores the button, so the click does not go on to the canvas
// underneath.
void ResizeHandle::mousePressEvent(QMouseEvent* event) {
    m_owner.press(this, event);
    event->accept();
}

void ResizeHandle::mouseMoveEvent(QMouseEvent* event) {
    m_owner.move(event);
    event->accept();
}

void ResizeHandle::mouseReleaseEvent(QMouseEvent* event) {
    m_owner.release(event);
    event->accept();
}

ResizeHandles::ResizeHandles(QWidget* canvas, int grid, int threshold)
    : m_canvas(canvas), m_grid(grid), m_threshold(threshold) {
    for (std::size_t i = 0; i < kHandleEdges.size(); ++i)
        m_owned[i] = m_handles[i] = new ResizeHandle(canvas, *this, kHandleEdges[i]);
}

// The canvas is the handles' parent and may have deleted them already; the guarded pointers are
// then null and deleting them does nothing.
ResizeHandles::~ResizeHandles() {
    for (const QPointer<ResizeHandle>& handle : m_owned)
        delete handle.data();
}

void ResizeHandles::ShowAround(TGXElement* element, const QRect& overlay) {
    m_element = element;
    for (ResizeHandle* handle : m_handles) {
        const int edges = handle->Edges();
        handle->move(
            handleStart(overlay.x(), overlay.width(), edges & kLeftEdge, edges & kRightEdge),
            handleStart(overlay.y(), overlay.height(), edges & kTopEdge, edges & kBottomEdge));
        handle->show();
        handle->raise();
    }
}

// The handles are shown and hidden together, so the first one speaks for all eight.
void ResizeHandles::Hide() {
    // Every position and size setter ends here while nothing is marked (loading).
    if (m_element == nullptr && m_handles.front()->isHidden())
        return;
    m_element = nullptr;
    for (ResizeHandle* handle : m_handles)
        handle->hide();
}

void ResizeHandles::Raise() {
    for (ResizeHandle* handle : m_handles)
        handle->raise();
}

// Matches the whole combination: the top edge alone does not find a top corner, and a pair such as
// left and right gives null.
ResizeHandle* ResizeHandles::Handle(int edges) const {
    for (ResizeHandle* handle : m_handles)
        if (handle->Edges() == edges)
            return handle;
    return nullptr;
}

// Goes through global coordinates because the handle itself moves during a drag, which would shift
// positions measured inside it.
QPoint ResizeHandles::canvasPos(const QMouseEvent* event) const {
    return m_canvas->mapFromGlobal(event->globalPosition()).toPoint();
}

void ResizeHandles::press(ResizeHandle* handle, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_element == nullptr)
        return;
    m_canvas->setFocus(); // Shift+arrow keys go on from here
    m_dragElement = m_element;
    m_dragEdges = handle->Edges();
    m_resizing = false;
    // Later moves start from these bounds and not from the current ones, so snapping does not add
    // up over a drag.
    m_startBounds = m_element->geometry();
    m_pressPos = canvasPos(event);
}

void ResizeHandles::move(QMouseEvent* event) {
    // The instrument may have gone or lost its mark meanwhile (Delete, undo).
    if (m_dragEdges == 0 || m_element == nullptr || m_element != m_dragElement)
        return;
    const QPoint delta = canvasPos(event) - m_pressPos;
    // As with moving, a press becomes a drag only past the threshold, so a click
    // on a handle never snaps an edge that lies between grid lines.
    if (!m_resizing && std::abs(delta.x()) < m_threshold && std::abs(delta.y()) < m_threshold)
        return;
    m_resizing = true;
    const bool snap = !(event->modifiers() & Qt::AltModifier);
    TGXElement* element = m_element; // the setters place the handles anew
    const QRect target = DraggedBounds(m_startBounds, m_dragEdges, delta, snap, m_grid,
                                       MinimumDragSize(*element, m_grid));
    ApplyBounds(*element, target, m_dragEdges);
}

void ResizeHandles::release(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Applies the final pointer position, and must run before the edges are cleared because move()
    // ignores a drag without edges.
    move(event);
    m_dragElement = nullptr;
    m_dragEdges = 0;
    m_resizing = false;
}

} // namespace gaugix
