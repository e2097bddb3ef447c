#pragma once

#include "platform/base/large_buffer.h"
#include "platform/sql/columns.h"
#include "platform/sql/keys.h"
#include "platform/sql/row_store.h"

#include <functional>
#include <span>
#include <vector>

namespace sql {

/// Collects the rows of a result, each with the key that it is sorted by, and drops repeated ones for DISTINCT.
class Result {
public:
    Result(const Columns& columns, const text::Comparison& comparison);

    [[nodiscard]] const table::Schema& schema() const { return schema_; }

    /// One value for each of the columns, selected or not.
    void add(std::span<const text::Datum> values, std::string_view rank);
    /// Ends the adding.
    void sort();
    /// Visits the selected values of each row, in order.
    void forEachRow(const std::function<void(std::span<const text::Datum>)>& visit) const;

private:
    struct KeyPart {
        SortKey key;
        text::Shape shape;
        std::size_t size = 0;
    };

    void writeSortKey(std::span<const text::Datum> values, std::string_view rank);
    /// The row that these values repeat, or the number of a new one.
    [[nodiscard]] std::uint32_t rowFor(std::span<const text::Datum> values);

    table::Schema schema_;
    std::vector<text::Type> types_;
    RowStore rows_;

    bool distinct_;
    EqualityKey rowKey_;
    KeySet rowKeys_;

    text::Collation collation_;
    std::vector<KeyPart> keyParts_;
    std::size_t keyPartsSize_ = 0;
    std::string sortKey_;
    platform::LargeBuffer sortKeys_;
    std::vector<std::uint32_t> order_;
};

} // namespace sql
