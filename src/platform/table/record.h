#pragma once

#include "platform/table/schema.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace table {

/// The number of a row, from 1; 0 is no row. A row that has not reached the disk yet (in a buffer or a transaction)
/// has a provisional number above all others, and gets its real one when it is written.
using RowId = std::int32_t;

/// Where the texts of memo fields are kept. A record holds only their numbers.
class MemoSource {
public:
    virtual ~MemoSource() = default;
    virtual void readMemo(std::uint32_t number, std::string& text) const = 0;
    /// The table's file, for the errors that name it; empty for a table in memory.
    [[nodiscard]] virtual QString fileName() const { return {}; }
};

/// A look at the bytes of one row, for scans inside the platform. Texts are in code page 1250.
struct RecordView {
    const char* bytes = nullptr;
    const MemoSource* memos = nullptr;

    [[nodiscard]] bool deleted() const { return bytes[0] == '*'; }
    /// A character field comes with its padding. The text of a memo is read into `memoText`. Throws `DamagedTable` for
    /// a field that holds what no writer sets in it, such as a number with a byte among its digits that is none.
    [[nodiscard]] text::Datum read(const Field& field, std::string& memoText) const;
};

} // namespace table
