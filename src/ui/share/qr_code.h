// A QR code of a text (the viewer link, for a phone's camera), drawn by libqrencode's
// modules with the quiet zone of four modules around them that readers need.
#pragma once

#include <QImage>
#include <QString>

namespace gaugix {

// Black modules on white, `moduleSize` pixels each; null when the text does not fit.
QImage QrCodeImage(const QString& text, int moduleSize);

} // namespace gaugix
