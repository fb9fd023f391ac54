/*
 * Keeps a click-through overlay in step with the pointer: ShowAt stores the position and Refresh
 * has the subclass read it, hiding the overlay if that read clears m_showing.
 */
#include "readout_overlay.h"

#include "text/number_text.h"

#include <charconv>

namespace gaugix {

ReadoutOverlay::ReadoutOverlay(QWidget* surface) : QWidget(surface) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(surface->rect());
    hide();
}

void ReadoutOverlay::ShowAt(QPoint pos) {
    m_pointer = pos;
    m_showing = true;
    Refresh();
}

void ReadoutOverlay::HideReadout() {
    if (!m_showing)
        return;
    m_showing = false;
    hide();
}

void ReadoutOverlay::Refresh() {
    if (!m_showing)
        return;
    // Taken before read() changes the content, so the place the old readout covered is repainted
    // along with the new one.
    const QRegion before = isVisible() ? drawn() : QRegion();
    read();
    if (!m_showing) {
        hide();
        return;
    }
    setGeometry(parentWidget()->rect());
    show();
    raise();
    update(before + drawn());
}

// Rounds by writing six significant digits and parsing them back: 1234.5678 becomes 1234.57 before
// RealToText formats it.
QString ReadoutNumber(double value) {
    char buffer[kRealTextCapacity];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                      ReadoutOverlay::kSignificantDigits);
    double rounded = value;
    if (written.ec == std::errc())
        std::from_chars(buffer, written.ptr, rounded);
    return QString::fromStdString(RealToText(rounded));
}

} // namespace gaugix
