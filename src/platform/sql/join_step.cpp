#include "platform/sql/join_step.h"

#include <algorithm>
#include <numeric>

namespace sql {

JoinStep::JoinStep(Source& source, std::vector<KeyField> fields, const text::Comparison& comparison)
    : source_(&source), fields_(std::move(fields)), key_(comparison), rows_(source.keptCount()) {
    std::vector<std::uint32_t> keyOfRow(source.keptCount());
    for (std::uint32_t row = 0; row < source.keptCount(); ++row) {
        source.moveTo(row);
        keyOfRow[row] = keys_.insert(keyOf(&KeyField::own));
    }
    // A counting sort: each entry first becomes the end of its key's rows, and moves down as they are filled in.
    starts_.resize(keys_.size() + 1);
    for (const std::uint32_t key : keyOfRow) {
        ++starts_[key];
    }
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    for (std::uint32_t row = source.keptCount(); row-- > 0;) {
        rows_[--starts_[keyOfRow[row]]] = row;
    }
}

double JoinStep::fanOut() const {
    const double kept = source_->keptCount();
    if (fields_.empty() || kept == 0) {
        return kept;
    }
    // Rows whose partners were filtered out find none.
    return kept / keys_.size() * kept / std::max(source_->rowCount(), 1);
}

std::span<const std::uint32_t> JoinStep::matches() {
    const auto key = keys_.find(keyOf(&KeyField::joined));
    if (!key) {
        return {};
    }
    return {rows_.data() + starts_[*key], rows_.data() + starts_[*key + 1]};
}

std::string_view JoinStep::keyOf(const expr::Input* KeyField::*side) {
    key_.clear();
    for (const KeyField& field : fields_) {
        key_.add((field.*side)->read(), field.own->shape.type);
    }
    return key_.bytes();
}

} // namespace sql
