#pragma once

#include "platform/table/view/row.h"

#include <vector>

namespace table {

/// Carries rows of one schema over into another, field by field name.
class RowConversion {
public:
    RowConversion(const Schema& from, const Schema& to);

    /// `target` is blank. Throws `NumericOverflow` rather than lose a number.
    void convert(const RecordView& source, Row& target);

private:
    struct Pair {
        Field from;
        Field to;
    };

    std::vector<Pair> pairs_;
    std::string memo_;
    std::string encoded_;
};

} // namespace table
