/*
 * Checks how a row of bin values is reduced to one low and one high value per column. The thin
 * helper fixes the number of columns through the size of the result, and ThinToColumns fills it.
 * The cases cover many bins to a column, two to a column, and fewer bins than columns.
 */
#include "spectrum/spectrum_columns.h"

#include <gtest/gtest.h>

#include <vector>

namespace gaugix {
namespace {

std::vector<ColumnExtent> thin(const std::vector<double>& values, int columns) {
    std::vector<ColumnExtent> out(static_cast<std::size_t>(columns));
    ThinToColumns(values, out);
    return out;
}

TEST(SpectrumColumnsTest, EveryBinCountsInExactlyOneColumnSoNoPeakIsLost) {
    // 32,769 bins over 500 columns: a single high bin anywhere shows in its column.
    std::vector<double> values(32769, 0.0);
    // Bins 65 and 66 lie on either side of the first column border: 65 * 500 / 32769 gives 0, 66 *
    // 500 / 32769 gives 1.
    for (int spike : {0, 1, 65, 66, 16384, 32767, 32768}) {
        values.assign(values.size(), 0.0);
        values[static_cast<std::size_t>(spike)] = 5.0;
        const std::vector<ColumnExtent> columns = thin(values, 500);
        int high = 0;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].High == 5.0) {
                ++high;
                EXPECT_EQ(static_cast<int>(c), static_cast<int>(int64_t{spike} * 500 / 32769));
            }
        EXPECT_EQ(high, 1) << spike;
    }
}

TEST(SpectrumColumnsTest, ColumnsHoldTheirBinsExtremes) {
    const std::vector<ColumnExtent> columns = thin({3, -1, 4, 1, 5, 9, 2, 6}, 4);
    const double expected[][2] = {{-1, 3}, {1, 4}, {5, 9}, {2, 6}};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(columns[static_cast<std::size_t>(c)].Low, expected[c][0]);
        EXPECT_EQ(columns[static_cast<std::size_t>(c)].High, expected[c][1]);
    }
}

TEST(SpectrumColumnsTest, MoreColumnsThanBinsRepeatTheLastValue) {
    // Bin 0 lands in column 0 and bin 1 in column 2, so columns 1, 3 and 4 receive no bin and
    // repeat the value before them.
    const std::vector<ColumnExtent> columns = thin({1, 2}, 5);
    const double expected[] = {1, 1, 2, 2, 2}; // bin 1 lies in column 1 * 5 / 2
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(columns[static_cast<std::size_t>(c)].Low, expected[c]) << c;
        EXPECT_EQ(columns[static_cast<std::size_t>(c)].High, expected[c]) << c;
    }
    EXPECT_TRUE(thin({}, 3).size() == 3); // nothing to show: zeros, no fault
}

} // namespace
} // namespace gaugix
