// The program's own pictures, drawn in code: the project and About buttons and
// the glyphs of the big buttons on the edit and interface pages. The built-in
// pictures "eingang" and "ausgang4" are resources (elements/built_in_pictures.h).
#pragma once

#include <QColor>
#include <QPixmap>

namespace gaugix::icons {

// Icon-button pictures of size x size on a background of the given colour, which
// the button treats as transparent.
QPixmap New(int size, const QColor& background);
QPixmap Open(int size, const QColor& background);
QPixmap SaveAs(int size, const QColor& background);
QPixmap Save(int size, const QColor& background);
QPixmap About(int size, const QColor& background);

// Glyphs on a transparent background.
QPixmap Delete(int size);
QPixmap Serial(int size);
QPixmap Udp(int size);
QPixmap Tcp(int size);

// The 44 x 12 pictures of the port boxes on the interface sheet ("44x12_COM",
// "44x12_UDP"), on a transparent background.
QPixmap PortBoxCom();
QPixmap PortBoxUdp();
QPixmap PortBoxTcp();

} // namespace gaugix::icons
