#include "built_in_pictures.h"

#include "image/resample_bitmap.h"

namespace gaugix {

QImage BuiltInPicture(const QString& name) {
    return QImage(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
}

QImage ScaledGlyphImage(const QImage& picture, int size) {
    if (picture.isNull() || size <= 0)
        return {};
    // $00BBGGRR-agnostic: the channels are averaged alike, so the 0xAARRGGBB
    // words of an RGB32 image serve as they are.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    PixelBuffer from(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(source.constScanLine(y));
        std::copy(line, line + source.width(), &from.At(0, y));
    }
    PixelBuffer to(size, size);
    ResampleBitmap(from, to);
    // kPictureBackground is symmetric in red and blue, so its RGB32 word is the same.
    const uint32_t background = 0xFF000000u | kPictureBackground;
    QImage glyph(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(glyph.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const uint32_t pixel = to.At(x, y) | 0xFF000000u;
            line[x] = pixel == background ? 0u : pixel;
        }
    }
    return glyph;
}

QPixmap ScaledGlyph(const QImage& picture, int size) {
    return QPixmap::fromImage(ScaledGlyphImage(picture, size));
}

} // namespace gaugix
