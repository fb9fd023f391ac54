/*
 * Encodes the text as UTF-8 into a QR code and paints it black on white, each module a square of
 * moduleSize pixels inside a light border.
 */
#include "qr_code.h"

#include <qrencode.h>

#include <memory>

namespace gaugix {

namespace {

constexpr int kQuietZone = 4; // modules

} // namespace

QImage QrCodeImage(const QString& text, int moduleSize) {
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library pick the smallest size that fits; the deleter frees the code on
    // every return path.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    // Text too long to encode gives no code, and the caller then gets a null image.
    if (code == nullptr || moduleSize < 1)
        return {};
    const int modules = code->width;
    // The border counts on both sides: 21 modules at size 3 give (21 + 8) * 3 = 87 pixels.
    const int side = (modules + 2 * kQuietZone) * moduleSize;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRgb dark = qRgb(0, 0, 0);
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            // Bit 0 of each module is its colour; the other bits say what it is for.
            if ((code->data[row * modules + column] & 1) == 0)
                continue;
            const int x0 = (column + kQuietZone) * moduleSize;
            const int y0 = (row + kQuietZone) * moduleSize;
            for (int y = y0; y < y0 + moduleSize; ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = x0; x < x0 + moduleSize; ++x)
                    line[x] = dark;
            }
        }
    }
    return image;
}

} // namespace gaugix
