// The eight handles on the marking frame of a single marked instrument: corners
// and edge centres, each with the cursor of the way it resizes. Dragging one
// resizes the instrument itself through its kind's setters while the button is
// held, snapped to the grid unless Alt is held; the undo history makes the whole
// drag one step when the button is let go.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>

namespace gaugix {

class TGXElement;
class ResizeHandles;

class ResizeHandle : public QWidget {
public:
    static constexpr int kSize = 7;
    static constexpr uint32_t kBorderColor = 0x686020; // a darker shade of the ring

    ResizeHandle(QWidget* canvas, ResizeHandles& owner, int edges);
    // The ResizeEdge flags this handle moves.
    int Edges() const { return m_edges; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ResizeHandles& m_owner;
    int m_edges;
};

class ResizeHandles {
public:
    // grid: the arrow keys' step; threshold: pixels before a press becomes a drag.
    ResizeHandles(QWidget* canvas, int grid, int threshold);
    ~ResizeHandles();
    ResizeHandles(const ResizeHandles&) = delete;
    ResizeHandles& operator=(const ResizeHandles&) = delete;

    // Shows the handles around the instrument's overlay bounds, above the ring.
    void ShowAround(TGXElement* element, const QRect& overlay);
    void Hide();
    void Raise();
    // The instrument whose handles show, or none.
    TGXElement* Element() const { return m_element; }
    const std::array<ResizeHandle*, 8>& Handles() const { return m_handles; }
    // The handle moving these edges.
    ResizeHandle* Handle(int edges) const;

private:
    friend class ResizeHandle;
    void press(ResizeHandle* handle, QMouseEvent* event);
    void move(QMouseEvent* event);
    void release(QMouseEvent* event);
    QPoint canvasPos(const QMouseEvent* event) const;

    QWidget* m_canvas;
    int m_grid;
    int m_threshold;
    std::array<ResizeHandle*, 8> m_handles{};
    std::array<QPointer<ResizeHandle>, 8> m_owned; // the canvas may go first
    TGXElement* m_element = nullptr;
    // The drag: the instrument, the edges, its bounds and the pointer at the press.
    TGXElement* m_dragElement = nullptr;
    int m_dragEdges = 0;
    bool m_resizing = false;
    QRect m_startBounds;
    QPoint m_pressPos;
};

} // namespace gaugix
