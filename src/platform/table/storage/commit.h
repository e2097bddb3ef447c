#pragma once

#include "platform/table/storage/storage.h"

#include <span>

namespace table {

/// What one table is to have written. The records point to memos that are stored already.
struct Writes {
    Storage* storage = nullptr;
    std::vector<std::pair<RowId, std::string>> changed;
    std::string appended;
};

/// Writes all or nothing to tables of one folder, whose exclusive latches the caller holds. A single row is one write
/// and needs no journal; it is synced only when `durable`.
void writeAtomically(std::span<const Writes> tables, bool durable);

} // namespace table
