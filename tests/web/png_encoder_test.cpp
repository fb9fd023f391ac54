// The canvas pieces as PNG: decoded, each is exactly the piece of the canvas it
// names, whatever the picture holds and wherever the piece lies.
#include "web/png_encoder.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace gaugix::testing {
namespace {

// Flat colours, anti-aliased curves and text, and a band of noise: what drawn
// instruments hold, and what compresses worst.
QImage canvas() {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x66, 0x99));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(250, 200, 10), 3));
    painter.drawEllipse(20, 20, 150, 120);
    painter.drawText(QRect(180, 30, 100, 40), QStringLiteral("42,5 °C"));
    painter.end();
    QRandomGenerator noise(7);
    for (int y = 150; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            image.setPixel(x, y, noise.generate() | 0xff000000u);
    return image;
}

QImage decoded(const QByteArray& png) {
    QImage image;
    image.loadFromData(png, "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(PngEncoderTest, APieceDecodesToExactlyThosePixels) {
    const QImage image = canvas();
    struct Case {
        const char* What;
        QRect Rect;
        QRect Expected;
    };
    const Case cases[] = {
        {"the whole canvas", image.rect(), image.rect()},
        {"a piece inside", QRect(17, 9, 131, 77), QRect(17, 9, 131, 77)},
        {"one pixel", QRect(299, 199, 1, 1), QRect(299, 199, 1, 1)},
        {"the noise", QRect(0, 150, 300, 50), QRect(0, 150, 300, 50)},
        {"over the edges, clipped", QRect(-10, 180, 50, 60), QRect(0, 180, 40, 20)},
    };
    for (const Case& each : cases) {
        QByteArray png;
        ASSERT_TRUE(AppendPng(image, each.Rect, png)) << each.What;
        EXPECT_EQ(decoded(png), image.copy(each.Expected)) << each.What;
    }
}

// Appended after what the message holds already; another format converted.
TEST(PngEncoderTest, AppendsAfterTheHeaderAndTakesOtherFormats) {
    const QImage image = canvas();
    const QRect piece(40, 30, 90, 60);
    QByteArray message("head");
    ASSERT_TRUE(
        AppendPng(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), piece, message));
    EXPECT_TRUE(message.startsWith("head\x89PNG"));
    EXPECT_EQ(decoded(message.mid(4)), image.copy(piece));
}

TEST(PngEncoderTest, APieceOutsideTheCanvasLeavesTheMessageAsItWas) {
    QByteArray message("head");
    EXPECT_FALSE(AppendPng(canvas(), QRect(400, 10, 20, 20), message));
    EXPECT_FALSE(AppendPng(QImage(), QRect(0, 0, 20, 20), message));
    EXPECT_EQ(message, QByteArray("head"));
}

} // namespace
} // namespace gaugix::testing
