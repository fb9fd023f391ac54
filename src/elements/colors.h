// Colours are $00BBGGRR numbers everywhere but at the widget edge.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <cstdint>

namespace gaugix {

inline QColor ToQColor(uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline uint32_t FromQColor(const QColor& color) {
    return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
           (static_cast<uint32_t>(color.blue()) << 16);
}

// Paints the widget's background in the colour.
inline void FillBackground(QWidget* widget, uint32_t bgr) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(bgr));
    widget->setPalette(palette);
}

// Colours the widget's text (labels, check boxes).
inline void SetTextColor(QWidget* widget, uint32_t bgr) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(bgr));
    widget->setPalette(palette);
}

} // namespace gaugix
