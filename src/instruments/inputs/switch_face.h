// TSwitch: one switch of the switch bar, drawn by hand: a raised, grey-shaded
// face when released and a flat, light-blue face when pressed, with its caption
// centred. A click (press and release on it) emits clicked; each click of a fast
// double click counts.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace gaugix {

class TSwitch : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDrawPressed = 1;
    static constexpr int kDrawReleased = 2;

    explicit TSwitch(QWidget* parent);

    bool Pressed() const { return m_pressed; }
    // Repaints at once when the state changes.
    void SetPressed(bool pressed);
    int DrawState() const { return m_drawState; }

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    uint32_t FontColor() const { return m_fontColor; }
    void SetFontColor(uint32_t color);

    // The face of the given state at the given size, as Paint shows it.
    QImage Face(bool pressed, int width, int height) const;

signals:
    void clicked(TSwitch* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawCaption(QImage& face) const;

    int m_drawState = kDrawReleased;
    bool m_pressed = false;
    bool m_mouseDown = false;
    QString m_caption;
    uint32_t m_fontColor = 0x000000;
};

} // namespace gaugix
