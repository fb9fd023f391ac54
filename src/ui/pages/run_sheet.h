// The sheet the dashboard lives on: a scroll box whose canvas holds every
// instrument and, in edit mode, the edit panel above them. The canvas grows with
// its content, so an instrument beyond the visible area is reached by scrolling,
// and the sheet previews the keys meant for any control on it.
#pragma once

#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>

class QKeyEvent;
class QScrollArea;

namespace gaugix {

class TRunSheet : public QWidget {
public:
    static constexpr uint32_t kRunColor = 0xE9DCD1;  // RGB 209 220 233
    static constexpr uint32_t kEditColor = 0xD2EAEC; // RGB 236 234 210

    explicit TRunSheet(QWidget* sheetArea);
    ~TRunSheet() override;

    QScrollArea* ScrollBox() const { return m_scrollBox; }
    // The canvas: parent of the instruments and of the edit panel.
    QWidget* Canvas() const { return m_canvas; }

    uint32_t CanvasColor() const { return m_canvasColor; }
    // The edit panel above the canvas is transparent and so shows the same colour.
    void SetCanvasColor(uint32_t color);

    // Sees every key pressed on a control of this sheet before the control does;
    // returns true to consume it.
    std::function<bool(QKeyEvent*)> KeyPreview;

    // The canvas covers every instrument's right and bottom edge (at least the
    // visible area). Runs by itself, once, after instruments come, go or change
    // bounds; call it to have it at once.
    void FitCanvas();
    // Grows the canvas if needed and scrolls until the canvas rectangle is visible.
    void Reveal(const QRect& bounds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleFit();

    QScrollArea* m_scrollBox;
    QWidget* m_canvas;
    uint32_t m_canvasColor = kEditColor;
    bool m_fitPending = false;
};

} // namespace gaugix
