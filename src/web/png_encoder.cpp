#include "png_encoder.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace gaugix {

namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<QByteArray*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void flush(png_structp) {}

// libpng reports a fault by longjmp; only an allocation failure gets here.
bool write(const QImage& image, const QRect& piece, QByteArray& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Made before setjmp, so a longjmp past it leaks nothing.
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(piece.height()));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append, flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(piece.width()),
                 static_cast<png_uint_32>(piece.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // RGB32 holds each pixel as the 32-bit value 0xffRRGGBB: in memory B, G, R, 0xff
    // on a little-endian machine, 0xff, R, G, B on a big-endian one.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    const std::size_t offset = static_cast<std::size_t>(piece.x()) * 4;
    for (int y = 0; y < piece.height(); ++y)
        rows[static_cast<std::size_t>(y)] = image.constScanLine(piece.y() + y) + offset;
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), static_cast<png_uint_32>(rows.size()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool AppendPng(const QImage& image, const QRect& rect, QByteArray& out) {
    const QRect piece = rect.intersected(image.rect());
    if (piece.isEmpty())
        return false;
    if (image.format() != QImage::Format_RGB32)
        return AppendPng(image.convertToFormat(QImage::Format_RGB32), piece, out);
    const qsizetype before = out.size();
    // About what a drawn instrument compresses to, so appending seldom grows it.
    out.reserve(before + static_cast<qsizetype>(piece.width()) * piece.height() / 4 + 256);
    if (write(image, piece, out))
        return true;
    out.truncate(before);
    return false;
}

} // namespace gaugix
