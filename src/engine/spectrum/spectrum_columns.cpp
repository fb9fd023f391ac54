/*
 * Walks the bins once from left to right, giving each column the run of bins that ends where the
 * next column's begins.
 */
#include "spectrum/spectrum_columns.h"

#include <algorithm>
#include <cstdint>

namespace gaugix {

void ThinToColumns(std::span<const double> values, std::span<ColumnExtent> columns) {
    if (columns.empty())
        return;
    const auto bins = static_cast<int64_t>(values.size());
    const auto count = static_cast<int64_t>(columns.size());
    double last = 0.0;
    int64_t bin = 0;
    for (int64_t c = 0; c < count; ++c) {
        // The first bin of the next column: the smallest b with b * count >= (c + 1) * bins.
        const int64_t end = ((c + 1) * bins + count - 1) / count;
        // Five bins on two columns end at 3 and 5, so they split 3 and 2. Two bins on four columns
        // end at 1, 1, 2, 2: the second and fourth column are empty and repeat `last`.
        ColumnExtent extent{last, last};
        if (bin < end) {
            extent = {values[static_cast<std::size_t>(bin)], values[static_cast<std::size_t>(bin)]};
            for (; bin < end; ++bin) {
                const double v = values[static_cast<std::size_t>(bin)];
                extent.Low = std::min(extent.Low, v);
                extent.High = std::max(extent.High, v);
            }
            last = values[static_cast<std::size_t>(end - 1)];
        }
        columns[static_cast<std::size_t>(c)] = extent;
    }
}

} // namespace gaugix
