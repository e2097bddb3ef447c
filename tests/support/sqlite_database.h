#pragma once

#include "platform/table/cursor.h"
#include "support/temp_folder.h"

#include <QString>
#include <QStringList>

namespace support {

/// A database of the sqlite3 program, to check our query results against its own.
///
/// Texts arrive without trailing blanks and compare whatever the case of their ASCII letters, dates as 'yyyy-mm-dd'
/// or '', logicals as 0 and 1. It does not know the Czech alphabet, so sort only ASCII texts without "ch" in it.
class SqliteDatabase {
public:
    /// Copies the rows that are not deleted, in order, into a table named after the cursor.
    void copy(const table::Cursor& cursor);
    /// Runs statements and returns their rows in the form of `comparableRows`.
    [[nodiscard]] QStringList rows(const QString& statements) const;

private:
    TempFolder folder_;
};

/// Every row that is not deleted, its cells written as above and joined by "|". Numbers have no needless zeros.
[[nodiscard]] QStringList comparableRows(const table::Cursor& cursor);

} // namespace support
