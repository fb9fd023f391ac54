// The frame around a marked instrument: a ring of kRing pixels in the marking
// colour, just outside the overlay, whose inside lets the overlay show through.
#pragma once

#include <QWidget>

#include <cstdint>

namespace gaugix {

class MarkFrame : public QWidget {
public:
    static constexpr uint32_t kColor = 0xCFC45A; // RGB 90 196 207
    static constexpr int kRing = 3;

    explicit MarkFrame(QWidget* canvas);

    // kRing pixels outside the overlay's bounds on every side.
    void PlaceAround(const QRect& overlay);
};

} // namespace gaugix
