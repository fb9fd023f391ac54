#include "mark_frame.h"

#include "colors.h"

#include <QRegion>

namespace gaugix {

MarkFrame::MarkFrame(QWidget* canvas) : QWidget(canvas) {
    FillBackground(this, kColor);
}

void MarkFrame::PlaceAround(const QRect& overlay) {
    const QRect outer = overlay.adjusted(-kRing, -kRing, kRing, kRing);
    setGeometry(outer);
    // Only the ring is part of the widget: the inside neither paints nor takes clicks.
    const QRect local(0, 0, outer.width(), outer.height());
    setMask(QRegion(local).subtracted(QRegion(local.adjusted(kRing, kRing, -kRing, -kRing))));
}

} // namespace gaugix
