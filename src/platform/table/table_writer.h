#pragma once

#include "platform/table/schema.h"
#include "platform/table/tag.h"
#include "platform/text/code_page.h"

#include <chrono>
#include <memory>
#include <span>
#include <vector>

namespace table {

/// The values are the first byte of the file.
enum class FileFormat : unsigned char {
    Current = 0x30,  ///< Every field type, and a link to a container.
    Version2 = 0xF5, ///< The types C, N, F, L, D and M. Without memos its first byte is that of `Version3`.
    Version3 = 0x03, ///< The types C, N, L and D.
};

struct TableDefinition {
    Schema schema;
    std::vector<Tag> tags; ///< Without tags there is no index file.
    QString container;     ///< The file name of the container in the same folder; empty for a free table.
    FileFormat format = FileFormat::Current;
    text::CodePage codePage = text::CodePage::Windows1250;
};

/// Writes a whole new table in one stream, which is far faster than appending through a cursor. A table of the same
/// name stays as it is until `commit`. Unique tags are not checked.
class TableWriter {
public:
    /// `path` is taken as it is, extension and all. Throws `BadField` for a type that the format lacks.
    TableWriter(const QString& path, TableDefinition definition);
    ~TableWriter();

    /// One value per field. Texts are cut to their field; a number that does not fit throws `NumericOverflow`.
    void append(std::span<const text::Value> values, bool deleted = false);
    void append(std::span<const text::Datum> values, bool deleted = false);
    /// As long as a session waits for a table's lock unless it is told otherwise.
    static constexpr std::chrono::milliseconds defaultWait{1000};

    /// Another writer of the table, or of one that is not there yet, is waited for up to `wait`, and so is whoever
    /// has the old table open; then throws `AccessDenied`. The table is always one writer's whole.
    void commit(std::chrono::milliseconds wait = defaultWait);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Creates an empty table, or replaces one.
void createTable(const QString& path, TableDefinition definition);

} // namespace table
