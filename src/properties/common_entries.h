// Property rows every instrument shows alike, bound to the element base's accessors.
#pragma once

namespace gaugix::CommonEntries {

// "Position" (X =, Y =) and "Abmaße" (Breite, Höhe).
void PositionAndSize();
// "Hintergrundfarbe", then Frame().
void BackgroundAndFrame();
// "Rahmenfarbe" and "Rahmenbreite".
void Frame();

} // namespace gaugix::CommonEntries
