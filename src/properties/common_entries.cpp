/*
 * Creates the property rows for position, size, background and frame, bound to accessors of the
 * element base. A row enters itself in the listing being built and takes the next free place, so
 * these functions must run while a listing is under construction, and the order of creation is the
 * order on the panel.
 */
#include "common_entries.h"

#include "bindings.h"
#include "ee_color_entry.h"
#include "ee_number_entries.h"
#include "elements/gx_element.h"
#include "refusal_reasons.h"

namespace gaugix::CommonEntries {

using E = TGXElement;

void PositionAndSize() {
    auto* position =
        new TEEEIntPaar(QT_TRANSLATE_NOOP("gaugix::Properties", "Position"),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "X ="),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "Y ="), Get<E>(&E::GetLeft),
                        Put<E>(&E::SetLeftChecked), Get<E>(&E::GetTop), Put<E>(&E::SetTopChecked));
    auto* size = new TEEEIntPaar(QT_TRANSLATE_NOOP("gaugix::Properties", "Abmaße"),
                                 QT_TRANSLATE_NOOP("gaugix::Properties", "Breite"),
                                 QT_TRANSLATE_NOOP("gaugix::Properties", "Höhe"),
                                 Get<E>(&E::GetWidth), Put<E>(&E::SetWidthChecked),
                                 Get<E>(&E::GetHeight), Put<E>(&E::SetHeightChecked));
    // Arrow keys, undo and a kind's own layout move and resize the instrument
    // while the panel shows it.
    position->ShowsGeometry = true;
    size->ShowsGeometry = true;
    // Both rows name the same limit in their reason for a refusal.
    position->SetRefusal(TooLargeRefusal(kMaxCoordinate));
    size->SetRefusal(TooLargeRefusal(kMaxCoordinate));
}

void BackgroundAndFrame() {
    // The pointer is not kept: the row's base constructor gives it a parent widget and adds it to
    // the listing.
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Hintergrundfarbe"),
                  Get<E>(&E::GetBckGndColor), Put<E>(&E::SetBckGndColor));
    // Rows are 40 pixels apart: with the background row at 80, the frame colour stands at 120 and
    // the frame width at 160.
    Frame();
}

void Frame() {
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Rahmenfarbe"), Get<E>(&E::GetFrameColor),
                  Put<E>(&E::SetFrameColor));
    new TEEEIntFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Rahmenbreite"),
                    Get<E>(&E::GetFrameWidth), Put<E>(&E::SetFrameWidth));
}

} // namespace gaugix::CommonEntries
