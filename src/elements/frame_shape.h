// The frame and background of an instrument: a rectangle filling the element with
// a pen of FrameWidth pixels drawn wholly inside it.
#pragma once

#include <QWidget>

#include <cstdint>

namespace gaugix {

class FrameShape : public QWidget {
public:
    explicit FrameShape(QWidget* parent);

    void SetPenColor(uint32_t color);
    void SetPenWidth(int width);
    void SetBrushColor(uint32_t color);
    uint32_t PenColor() const { return m_penColor; }
    uint32_t BrushColor() const { return m_brushColor; }
    int PenWidth() const { return m_penWidth; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    uint32_t m_penColor = 0xC0C0C0;
    uint32_t m_brushColor = 0xFFFFFF;
    int m_penWidth = 6;
};

} // namespace gaugix
