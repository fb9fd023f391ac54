// A plain filled rectangle with an optional 1-pixel outline: the status shape behind
// the connection text, the heartbeat dot, the separator lines and the framed
// backgrounds of the check boxes.
#pragma once

#include <QWidget>

#include <cstdint>

namespace gaugix {

class ShapeWidget : public QWidget {
public:
    // Colours are $00BBGGRR.
    ShapeWidget(QWidget* parent, uint32_t brushColor);
    ShapeWidget(QWidget* parent, uint32_t brushColor, uint32_t penColor);

    uint32_t BrushColor() const { return m_brushColor; }
    void SetBrushColor(uint32_t color);
    bool HasPen() const { return m_hasPen; }
    uint32_t PenColor() const { return m_penColor; }
    void SetPenColor(uint32_t color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    uint32_t m_brushColor;
    uint32_t m_penColor = 0;
    bool m_hasPen = false;
};

} // namespace gaugix
