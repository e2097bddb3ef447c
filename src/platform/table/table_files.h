#pragma once

// A closed table as a set of files.

#include "platform/table/schema.h"

#include <QString>
#include <QStringList>

namespace table {

/// `path` with ".DBF" where it has no extension.
[[nodiscard]] QString tablePath(const QString& path);
/// .FPT beside a table, .FRT beside a layout (.FRX), .DCT beside a container (.DBC).
[[nodiscard]] QString memoPath(const QString& path);
/// .CDX beside a table, .DCX beside a container.
[[nodiscard]] QString indexPath(const QString& path);

/// Where a damaged table is kept aside, so that what it held can still be looked into: the first name beside it, as
/// PEOPLE_POSKOZENA_1.DBF and on, at which none of its files stands.
[[nodiscard]] QString asideName(const QString& path);
/// Copies the table with those of its memo and index files that it has. Each copy is made whole, or not at all.
void copyTable(const QString& from, const QString& to);
/// Removes the table with its memo and index files. Throws `AccessDenied` while someone has it open.
void eraseTable(const QString& path);
/// Whether each memo to which a live row of the table points is a whole text of its memo file and no other row's:
/// every such block holds a text header, no two rows point into one text, and no text runs into the next pointed-to
/// block, past the end of the file or, where it starts below it, past the header's free block. Nothing is written.
///
/// So it is false for a memo file that lacks texts, and for that of another table wherever the other's texts begin or
/// end elsewhere than this table's rows expect. It cannot tell a memo file whose texts begin at each block that the
/// rows name and are no longer than the gaps between them: that of another state of the same table (the rows changed no
/// memo since), or of a table whose memos were written in the same order with lengths that fit, gives its own texts.
[[nodiscard]] bool memosFitRows(const QString& path);
/// Throws `NotATable`, naming the file and the field, unless `found` has every field of `expected` with a type of the
/// same kind: numbers for numbers, and a memo only for a memo. A reader that takes a table by its fields would
/// otherwise read what is no longer there as empty.
void requireFields(const QString& path, const Schema& found, const Schema& expected);
/// Makes a table a free one: it forgets its container.
void freeTable(const QString& path);

} // namespace table
