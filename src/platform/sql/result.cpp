/*
 * Gives each row a sort key of fixed size, made of the ORDER BY parts and then the rank, so that
 * comparing bytes settles the whole order. Values and sort keys are stored side by side under the
 * same row number. All rows must be added before sort, which fills the order and gives up the
 * keys. Only then does forEachRow have anything to visit.
 */
#include "platform/sql/result.h"

#include <algorithm>
#include <numeric>

namespace sql {
namespace {

/// Sort keys are all of one size, so a memo is sorted by its beginning.
text::Shape sortedShape(const text::Shape& shape) {
    constexpr int sortedMemoLength = 254;
    return shape.memo ? text::Shape{text::Type::Text, sortedMemoLength} : shape;
}

} // namespace

Result::Result(const Columns& columns, const text::Comparison& comparison)
    : schema_(columns.schema), distinct_(columns.distinct), rowKey_(comparison), collation_(comparison.collation) {
    for (const table::Field& field : schema_) {
        rows_.addColumn(field.shape());
        types_.push_back(field.shape().type);
    }
    for (const SortKey& key : columns.order) {
        // The shape comes from all columns, not from the schema, as a row may be sorted by a
        // column that is not selected.
        const text::Shape shape = sortedShape(columns.all[key.column].shape);
        keyParts_.push_back({key, shape, text::sortKeySize(shape, collation_)});
        keyPartsSize_ += keyParts_.back().size;
    }
}

void Result::add(std::span<const text::Datum> values, std::string_view rank) {
    writeSortKey(values, rank);
    const std::uint32_t row = rowFor(values);
    // Without DISTINCT this holds for each row. With it, a smaller number points to the stored row
    // that the values repeat.
    if (row == rows_.size()) {
        rows_.write(rows_.addRow(), values);
        sortKeys_.append(sortKey_);
        return;
    }
    // Of equal rows the one that is sorted first stays, in whatever order they came.
    const std::size_t start = row * sortKey_.size();
    if (sortKey_ < sortKeys_.view().substr(start, sortKey_.size())) {
        rows_.write(row, values);
        std::ranges::copy(sortKey_, sortKeys_.data() + start);
    }
}

void Result::writeSortKey(std::span<const text::Datum> values, std::string_view rank) {
    sortKey_.resize(keyPartsSize_ + rank.size());
    char* bytes = sortKey_.data();
    for (const auto& [key, shape, size] : keyParts_) {
        text::writeSortKey(values[key.column], shape, collation_, bytes);
        if (key.descending) {
            // Inverting the bytes reverses their order: 0x41 < 0x42 turns into 0xBE > 0xBD. It
            // takes the full size of the part, padding included.
            std::transform(bytes, bytes + size, bytes, std::bit_not<char>());
        }
        bytes += size;
    }
    // The rank is never inverted, so rows with equal sort values keep their joined order even when
    // sorted descending.
    rank.copy(bytes, rank.size());
}

std::uint32_t Result::rowFor(std::span<const text::Datum> values) {
    if (!distinct_) {
        return rows_.size();
    }
    rowKey_.clear();
    // Only the selected columns, which come first, make rows equal. Two rows that differ just in a
    // hidden sort column are one.
    for (std::size_t column = 0; column < types_.size(); ++column) {
        rowKey_.add(values[column], types_[column]);
    }
    return rowKeys_.insert(rowKey_.bytes());
}

void Result::sort() {
    order_.resize(rows_.size());
    std::iota(order_.begin(), order_.end(), 0U);
    text::sortByKey(order_, sortKeys_.data(), sortKey_.size());
    sortKeys_ = {};
    rowKeys_ = {};
}

void Result::forEachRow(const std::function<void(std::span<const text::Datum>)>& visit) const {
    std::vector<text::Datum> values(types_.size());
    // Sorted rows lie all over memory, and waiting for each in turn would take longer than handing it over.
    constexpr std::size_t lookAhead = 8;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        // Near the end the index stays at the last row. With no rows the subtraction would wrap,
        // but then the loop is not entered.
        rows_.prefetch(order_[std::min(i + lookAhead, order_.size() - 1)]);
        rows_.read(order_[i], values);
        visit(values);
    }
}

} // namespace sql
