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

/// Writes all or nothing to tables of one folder, whose exclusive latches the caller holds. One row whose changed bytes
/// lie within a sector, or rows that are only appended to one table, need no journal: a crash leaves them old or new
/// all the same. Whatever the path, the writes are synced in the order that keeps them whole, and are on the disk when
/// this returns. A sync that fails fails the commit, which then takes the writes back.
void writeAtomically(std::span<const Writes> tables);

} // namespace table
