// The sheet the dashboard lives on: a scroll box whose canvas holds every
// instrument and, in edit mode, the edit panel above them.
#pragma once

#include <QWidget>

#include <cstdint>

class QScrollArea;

namespace gaugix {

class TRunSheet : public QWidget {
public:
    static constexpr uint32_t kRunColor = 0xE9DCD1;  // RGB 209 220 233
    static constexpr uint32_t kEditColor = 0xD2EAEC; // RGB 236 234 210

    explicit TRunSheet(QWidget* sheetArea);

    QScrollArea* ScrollBox() const { return m_scrollBox; }
    // The canvas: parent of the instruments and of the edit panel.
    QWidget* Canvas() const { return m_canvas; }

    uint32_t CanvasColor() const { return m_canvasColor; }
    // Also colours the edit panel, which takes its colour from the canvas.
    void SetCanvasColor(uint32_t color);

private:
    QScrollArea* m_scrollBox;
    QWidget* m_canvas;
    uint32_t m_canvasColor = kEditColor;
};

} // namespace gaugix
