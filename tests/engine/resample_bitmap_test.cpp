// Area-averaging scaling on hand-computed pictures: weights of partly covered
// pixels, rounding half to even, each channel on its own, and the rounding of the
// intermediate row pass.
#include "image/resample_bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace gaugix {
namespace {

PixelBuffer row(std::vector<uint32_t> pixels) {
    PixelBuffer buffer(static_cast<int>(pixels.size()), 1);
    buffer.Pixels = std::move(pixels);
    return buffer;
}

std::vector<uint32_t> scaled(const PixelBuffer& source, int width, int height) {
    PixelBuffer destination(width, height);
    ResampleBitmap(source, destination);
    return destination.Pixels;
}

struct RowCase {
    const char* Name;
    std::vector<uint32_t> Source;
    int Width;
    std::vector<uint32_t> Expected;
};

TEST(ResampleBitmapTest, RowsAreAveragedByCoveredLength) {
    const RowCase cases[] = {
        {"halving", {0, 100, 200, 50}, 2, {50, 125}},
        // 1,5 source pixels each: (0*1 + 90*0,5)/1,5 and (90*0,5 + 180*1)/1,5.
        {"three to two", {0, 90, 180}, 2, {30, 150}},
        // 0,67 source pixels each: the middle one straddles both.
        {"two to three", {10, 20}, 3, {10, 15, 20}},
        {"to one", {1, 2, 3, 4, 5}, 1, {3}},
        // 2,5 and 0,5 round half to even.
        {"ties to even", {2, 3, 0, 1}, 2, {2, 0}},
        {"same size", {7, 8, 9}, 3, {7, 8, 9}},
        {"doubling", {40, 80}, 4, {40, 40, 80, 80}},
    };
    for (const RowCase& c : cases)
        EXPECT_EQ(scaled(row(c.Source), c.Width, 1), c.Expected) << c.Name;
}

TEST(ResampleBitmapTest, EachChannelIsAveragedOnItsOwn) {
    // $00BBGGRR pixels: red 0 and 255, green 100 and 0, blue 3 and 4.
    EXPECT_EQ(scaled(row({0x000364FF, 0x00040000}), 1, 1), std::vector<uint32_t>{0x00043280});
    // A channel never carries into its neighbour.
    EXPECT_EQ(scaled(row({0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF}), 2, 1),
              (std::vector<uint32_t>{0x00FFFFFF, 0x00FFFFFF}));
}

TEST(ResampleBitmapTest, ColumnsAreScaledAfterTheRowsWereRounded) {
    // Rows (0,1) (0,1) (0,1) (1,2) become 0 0 0 2 (halves to even), whose mean
    // 0,5 is 0; averaging all eight pixels at once would give 0,75, so 1.
    PixelBuffer source(2, 4);
    source.Pixels = {0, 1, 0, 1, 0, 1, 1, 2};
    EXPECT_EQ(scaled(source, 1, 1), std::vector<uint32_t>{0});
    // A column of 3 into 2: weights 1 and 0,5, then 0,5 and 1.
    PixelBuffer column(1, 3);
    column.Pixels = {0, 90, 180};
    EXPECT_EQ(scaled(column, 1, 2), (std::vector<uint32_t>{30, 150}));
}

TEST(ResampleBitmapTest, InexactScalesKeepAnEvenPictureEven) {
    // 120 into 116, 7 or 113 pixels: sums of inexact fractions must neither lose
    // nor add a sliver, so a uniform picture stays exactly uniform.
    const PixelBuffer source(120, 120, 0x00DDDDDD);
    for (int size : {116, 113, 7, 1, 250}) {
        const auto pixels = scaled(source, size, size);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size * size));
        for (uint32_t pixel : pixels)
            ASSERT_EQ(pixel, 0x00DDDDDDu) << size;
    }
}

TEST(ResampleBitmapTest, EmptyPicturesChangeNothing) {
    PixelBuffer destination(2, 2, 5);
    ResampleBitmap(PixelBuffer(0, 3), destination);
    EXPECT_EQ(destination.Pixels, (std::vector<uint32_t>{5, 5, 5, 5}));
    PixelBuffer empty(0, 0);
    ResampleBitmap(PixelBuffer(3, 3, 1), empty);
    EXPECT_TRUE(empty.Pixels.empty());
}

} // namespace
} // namespace gaugix
