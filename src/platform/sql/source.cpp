/*
 * Feeds the rows of one table to a join, either directly as they are scanned or from a packed copy
 * of the fields asked for.
 */
#include "platform/sql/source.h"

#include <algorithm>

namespace sql {

expr::Input Source::scannedField(const table::Field& field) const {
    return {field.shape(), [this, &field, memo = std::string()]() mutable { return record_.read(field, memo); }};
}

// A field asked for twice shares one column.
expr::Input Source::keptField(const table::Field& field) {
    if (!keptColumns_.contains(&field)) {
        keptColumns_[&field] = kept_.addColumn(field.shape());
    }
    return {field.shape(), [this, column = keptColumns_[&field]] { return kept_.read(position_, column); }};
}

void Source::stream(Meter& meter, const std::function<void()>& visit) {
    position_ = 0;
    cursor_.scan([&](table::RowId, const table::RecordView& record) {
        meter.countRow();
        // The filters read through `record_`, so it is set before they run.
        record_ = record;
        if (allHold(filters_)) {
            visit();
            // Counted after the visit, so the first passing row is seen as 0, the number that
            // `load` gives it in the store.
            ++position_;
        }
    });
}

void Source::load(Meter& meter) {
    std::string memo;
    stream(meter, [&] {
        const std::uint32_t row = kept_.addRow();
        for (const auto& [field, column] : keptColumns_) {
            kept_.write(row, column, record_.read(*field, memo));
        }
    });
}

bool allHold(const std::vector<expr::Expression>& conditions) {
    return std::ranges::all_of(conditions, &expr::Expression::holds);
}

} // namespace sql
