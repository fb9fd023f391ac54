// PNG pictures of the canvas for the browsers, made with libpng directly: no row
// filter and zlib's fastest level. Drawn instruments are long runs of flat colour,
// which that compresses as small as the default filters do (choosing them took
// three quarters of the time) and smaller than zlib's run-length strategy; every
// browser decodes the result natively, exactly (lossless).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

namespace gaugix {

// Appends the piece `rect` of `image` (clipped to it) to `out` as an RGB PNG; false,
// with `out` as it was, for an empty piece or when libpng failed. An RGB32 image is
// read in place, any other format converted first.
bool AppendPng(const QImage& image, const QRect& rect, QByteArray& out);

} // namespace gaugix
