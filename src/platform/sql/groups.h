#pragma once

#include "platform/sql/columns.h"
#include "platform/sql/keys.h"
#include "platform/sql/result.h"
#include "platform/sql/row_store.h"
#include "platform/text/format.h"

#include <span>
#include <vector>

namespace sql {

/// Folds rows into one for each group as they come.
class Groups {
public:
    Groups(const Columns& columns, const text::Comparison& comparison);

    /// One value for each of the columns.
    void add(std::span<const text::Datum> values, std::string_view rank);
    void addTo(Result& result) const;

private:
    [[nodiscard]] std::uint32_t groupOf(std::span<const text::Datum> values, std::string_view rank);
    /// Negative when the value is less than the one that the group holds.
    [[nodiscard]] int compare(const text::Datum& value, std::uint32_t group, std::size_t column) const;

    const Columns& columns_;
    text::Collation collation_;
    EqualityKey key_;
    KeySet keys_;
    RowStore rows_; ///< The values of the last row, or the greatest or least so far.
    std::vector<std::uint64_t> counts_;
    std::vector<std::string> lastRanks_;
    std::vector<std::vector<text::ExactSum>> sums_; ///< By column, where it needs any, and by group.
};

} // namespace sql
