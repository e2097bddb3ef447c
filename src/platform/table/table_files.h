#pragma once

// A closed table as a set of files.

#include <QString>
#include <QStringList>

namespace table {

/// `path` with ".DBF" where it has no extension.
[[nodiscard]] QString tablePath(const QString& path);
/// .FPT beside a table, .FRT beside a layout (.FRX), .DCT beside a container (.DBC).
[[nodiscard]] QString memoPath(const QString& path);
/// .CDX beside a table, .DCX beside a container.
[[nodiscard]] QString indexPath(const QString& path);

/// Removes the table with its memo and index files. Throws `AccessDenied` while someone has it open.
void eraseTable(const QString& path);
/// Whether each memo to which a live row of the table points is a whole text of its memo file: false for a memo file
/// that belongs to another table, or lacks texts. Nothing is written.
[[nodiscard]] bool memosFitRows(const QString& path);
/// Makes a table a free one: it forgets its container.
void freeTable(const QString& path);

} // namespace table
