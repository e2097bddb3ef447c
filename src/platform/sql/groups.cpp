/*
 * Folds each row, as it arrives, into the stored row, count, sums and last rank of its group. The
 * key set numbers the groups from 0, and that number indexes all of these, so they must grow
 * together. Once the adding is done, addTo puts the counts, sums and averages into the stored
 * values and hands each group to the result under the rank of its last row. The columns are held
 * by reference and must outlive the object.
 */
#include "platform/sql/groups.h"

#include <algorithm>

namespace sql {
namespace {

/// A double holds more decimals than it shows, and rounding each term to those would falsify the sum.
int decimalsToAdd(const Column& column) {
    // A column that shows 2 decimals is summed with 8 if its field is a double, while other types
    // keep their own number.
    constexpr int decimalsOfDouble = 8;
    const int decimals = column.value.shape().decimals;
    return column.field.type == table::FieldType::Double ? std::max(decimals, decimalsOfDouble) : decimals;
}

} // namespace

Groups::Groups(const Columns& columns, const text::Comparison& comparison)
    : columns_(columns), collation_(comparison.collation), key_(comparison), sums_(columns.all.size()) {
    for (const Column& column : columns.all) {
        rows_.addColumn(column.shape);
    }
}

void Groups::add(std::span<const text::Datum> values, std::string_view rank) {
    const std::uint32_t group = groupOf(values, rank);
    ++counts_[group];
    // Rows may come in any order, so the rank decides which is last, not the arrival. For a group
    // that this row has just opened, the ranks are equal and nothing is written twice.
    const bool isLast = rank > lastRanks_[group];
    if (isLast) {
        lastRanks_[group] = rank;
    }
    for (std::size_t column = 0; column < values.size(); ++column) {
        bool replaces = false;
        switch (columns_.all[column].aggregate) {
        case Aggregate::None: replaces = isLast; break;
        // Only a strictly greater value replaces the held one, so among equal values the first to
        // arrive stays.
        case Aggregate::Maximum: replaces = compare(values[column], group, column) > 0; break;
        case Aggregate::Minimum: replaces = compare(values[column], group, column) < 0; break;
        case Aggregate::Sum:
        case Aggregate::Average: sums_[column][group].add(values[column].number); break;
        case Aggregate::Count: break;
        }
        if (replaces) {
            rows_.write(group, column, values[column]);
        }
    }
}

std::uint32_t Groups::groupOf(std::span<const text::Datum> values, std::string_view rank) {
    key_.clear();
    // Without grouping columns the key stays empty, and all rows fall into group 0.
    for (const std::size_t column : columns_.groups) {
        key_.add(values[column], columns_.all[column].shape.type);
    }
    const std::uint32_t group = keys_.insert(key_.bytes());
    // A new key gets the former size of the set as its number. With 3 groups stored, number 3
    // means a new one, and 0 to 2 are known.
    if (group == rows_.size()) {
        rows_.write(rows_.addRow(), values);
        counts_.push_back(0);
        lastRanks_.emplace_back(rank);
        for (std::size_t column = 0; column < values.size(); ++column) {
            if (adds(columns_.all[column].aggregate)) {
                // Columns that add nothing keep an empty list here, so sums may be looked up for
                // Sum and Average alone.
                sums_[column].emplace_back(decimalsToAdd(columns_.all[column]));
            }
        }
    }
    return group;
}

int Groups::compare(const text::Datum& value, std::uint32_t group, std::size_t column) const {
    const text::Datum held = rows_.read(group, column);
    if (columns_.all[column].shape.type == text::Type::Text) {
        return text::compare(value.text, held.text, collation_);
    }
    // Gives -1, 0 or 1: for 5 against a held 7 it is 0 - 1 = -1.
    return (value.number > held.number) - (value.number < held.number);
}

void Groups::addTo(Result& result) const {
    std::vector<text::Datum> values(columns_.all.size());
    for (std::uint32_t group = 0; group < rows_.size(); ++group) {
        rows_.read(group, values);
        // A group exists only because a row opened it, so the count is at least 1 and the average
        // never divides by zero.
        const auto count = static_cast<double>(counts_[group]);
        for (std::size_t column = 0; column < values.size(); ++column) {
            switch (columns_.all[column].aggregate) {
            case Aggregate::Count: values[column].number = count; break;
            case Aggregate::Sum: values[column].number = sums_[column][group].value(); break;
            case Aggregate::Average: values[column].number = sums_[column][group].value() / count; break;
            default: break;
            }
        }
        result.add(values, lastRanks_[group]);
    }
}

} // namespace sql
