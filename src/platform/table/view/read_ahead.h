#pragma once

#include "platform/table/storage/storage.h"

namespace table {

/// Serves single rows during one search. While they are asked for in rising order, as a filter's walk or the children
/// of consecutive parents mostly are, it reads ever larger blocks instead of one row at a time.
class ReadAhead {
public:
    /// The record is valid until the next call.
    [[nodiscard]] std::string_view read(const Storage& storage, RowId row);
    void clear() { rows_ = 0; }

private:
    std::string block_;
    RowId first_ = 0;
    int rows_ = 0;
};

} // namespace table
