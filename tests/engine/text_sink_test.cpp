// The text a project is written into: pieces of every size, on either side of the
// room left, land whole and in order.
#include "project/text_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace gaugix {
namespace {

TEST(TextSinkTest, EmptyPiecesAddNothingEvenBeforeTheFirstStorage) {
    TextSink sink;
    sink.Append(std::string_view{}); // no storage on either side
    sink.Append("", 0);
    EXPECT_EQ(sink.Size(), 0u);
    sink.Append('x');
    sink.Append(std::string_view{});
    EXPECT_EQ(sink.View(), "x");
}

TEST(TextSinkTest, PiecesThatJustFitJustMissOrFarExceedTheRoomLandWhole) {
    // The first storage is 256 bytes; fill it to 255, then add pieces of 1 (fits
    // exactly), 1 (one too many), and one longer than everything so far.
    const std::size_t sizes[] = {255, 1, 1, 600, 0, 3};
    TextSink sink;
    std::string expected;
    char next = 'a';
    for (std::size_t size : sizes) {
        const std::string piece(size, next);
        next = next == 'z' ? 'a' : static_cast<char>(next + 1);
        sink.Append(piece);
        expected += piece;
        ASSERT_EQ(sink.View(), expected) << "after a piece of " << size;
    }
    sink.Truncate(10);
    sink.Append("tail");
    EXPECT_EQ(sink.View(), expected.substr(0, 10) + "tail");
}

} // namespace
} // namespace gaugix
