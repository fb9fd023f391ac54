// A flat picture button (New, Open, Save As, Save, About). It lights up under the
// pointer, looks pressed while the button is down and reports a click on release.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace gaugix {

class TIconButton : public QWidget {
    Q_OBJECT

public:
    static constexpr uint32_t kHoverColor = 0xFBEDD2; // RGB 210 237 251
    static constexpr uint32_t kDownColor = 0xFAE7C2;  // RGB 194 231 250

    explicit TIconButton(QWidget* parent);

    const QPixmap& Picture() const { return m_picture; }
    void SetPicture(const QPixmap& picture);
    // The picture's colour that is left out when the picture is drawn.
    QColor Alpha() const { return m_alpha; }
    void SetAlpha(const QColor& alpha);
    QString Caption;

    // The panel colour, $00BBGGRR.
    uint32_t Color() const { return m_color; }
    void SetColor(uint32_t color);
    bool Lowered() const { return m_lowered; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void makeBuffer();

    QPixmap m_picture;
    QColor m_alpha = Qt::transparent;
    uint32_t m_color = 0xC0C0C0;
    uint32_t m_savedColor = 0xC0C0C0;
    uint32_t m_colorAtPress = 0xC0C0C0;
    bool m_lowered = false;
    bool m_pressed = false;
    QPixmap m_buffer;
};

} // namespace gaugix
