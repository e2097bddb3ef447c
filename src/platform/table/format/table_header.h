#pragma once

#include "platform/files/file.h"
#include "platform/table/record.h"
#include "platform/table/table_writer.h"

#include <string>

namespace table {

constexpr char endOfFileMark = 0x1A;
/// Row numbers above this one are provisional.
constexpr RowId mostRows = 1'000'000'000;

/// The part of a table's header that changes while the table is in use.
struct HeaderState {
    RowId rows = 0;
    /// Not 0 while a transaction is being written. Its journal has this number, and says how to take the writes back.
    std::uint64_t journal = 0;

    /// Throws `DamagedTable`.
    [[nodiscard]] static HeaderState read(const files::File& file);

    // These give the bytes to write at the offsets below.
    [[nodiscard]] static std::string rowsBytes(RowId rows);
    [[nodiscard]] static std::string journalBytes(std::uint64_t journal);
    static constexpr qint64 rowsOffset = 1;
    static constexpr qint64 journalOffset = 14;
};

/// The part that does not.
struct TableHeader {
    FileFormat format = FileFormat::Current;
    text::CodePage codePage = text::CodePage::Windows1250;
    Schema schema;
    QString container;
    bool hasIndex = false;
    /// Counts the replacements of the table. The memo file that belongs to it has the same number.
    std::uint32_t generation = 0;
    int size = 0; ///< Where the first record starts.

    /// Throws `NotATable` or `DamagedTable`.
    [[nodiscard]] static TableHeader read(const files::File& file);
    /// The header of a table without rows. Throws `BadField` for what the format cannot hold.
    [[nodiscard]] std::string bytes() const;

    [[nodiscard]] qint64 offsetOf(RowId row) const { return size + qint64{row - 1} * schema.recordSize(); }

    // These change the header of an existing file in place, and keep whatever another writer has put there.
    void writeHasIndex(files::File& file, bool indexed);
    void forgetContainer(files::File& file);
};

/// Translates the character fields of whole records from one code page to another.
void translateRecords(const Schema& schema, std::span<char> records, text::CodePage from, text::CodePage to);
void translateText(std::span<char> bytes, text::CodePage from, text::CodePage to);

} // namespace table
