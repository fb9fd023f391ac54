// The colour sample of the colour and font rows: a filled rectangle with a thin
// border that opens a colour dialog when clicked.
#pragma once

#include <QWidget>

#include <cstdint>

class QToolButton;

namespace gaugix {

class ColorSwatch : public QWidget {
    Q_OBJECT

public:
    static constexpr uint32_t kInitialBrush = 0x4080FF;
    static constexpr uint32_t kPen = 0xB3ADAB;

    explicit ColorSwatch(QWidget* parent);
    void SetBrushColor(uint32_t color);
    uint32_t BrushColor() const { return m_brush; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    uint32_t m_brush = kInitialBrush;
};

// The small dialog button beside a colour, font or file box.
QToolButton* MakeDialogButton(QWidget* parent, int left, int top);

} // namespace gaugix
