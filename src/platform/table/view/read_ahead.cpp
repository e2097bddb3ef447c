/*
 * Serves records from one block in memory and fetches a new block, doubled while the rows go on
 * rising, when a row lies outside it.
 */
#include "platform/table/view/read_ahead.h"

#include <algorithm>
#include <utility>

namespace table {

std::string_view ReadAhead::read(const Storage& storage, RowId row) {
    constexpr std::size_t largestBlock = 64 * 1024;
    constexpr int longestGap = 4;
    const auto size = static_cast<std::size_t>(storage.schema().recordSize());
    if (row < first_ || row >= first_ + rows_) {
        // Zero until the read succeeds, so a failed read leaves no false block. Rows 1, 2, 4 and 8
        // fetch 1, 2, 4 and 8 rows.
        const int previous = std::exchange(rows_, 0);
        const bool goesOn = row >= first_ && row <= first_ + previous + longestGap;
        const int wanted = goesOn ? std::min(2 * previous, static_cast<int>(largestBlock / size)) : 1;
        const int rows = std::clamp(wanted, 1, storage.count() - row + 1);
        block_.resize(rows * size);
        storage.read(row, block_);
        first_ = row;
        rows_ = rows;
    }
    return std::string_view(block_).substr((row - first_) * size, size);
}

} // namespace table
