// A spectrum of up to 32,769 bins drawn a few hundred pixels wide: each pixel column
// shows the lowest and highest bin that falls into it, so no peak is lost however
// narrow, and drawing costs one line per column instead of one per bin.
#pragma once

#include <span>

namespace gaugix {

struct ColumnExtent {
    double Low = 0.0;
    double High = 0.0;
};

// Splits `values` evenly over `columns.size()` columns (bin b lies in column
// b * columns / values) and fills each with its extremes. A column no bin falls into
// (more columns than bins) takes its left neighbour's last value, so the curve
// runs on without gaps.
void ThinToColumns(std::span<const double> values, std::span<ColumnExtent> columns);

} // namespace gaugix
