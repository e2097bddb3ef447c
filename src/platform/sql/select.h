#pragma once

// SELECT [DISTINCT] items FROM table, ... [WHERE condition] [GROUP BY keys] [ORDER BY keys]
//
// - An item is `*`, an expression, or SUM, AVG, COUNT, MAX or MIN of one; all but `*` may be followed by `AS name`.
// - A key is a column number, an item's `AS` name or an expression, selected or not, with ASC or DESC. The last two
//   clauses may come in either order.
// - Deleted rows are left out, and the session's open transaction takes part. The order, filter and position of its
//   cursors neither matter nor change. Texts are compared as the session's settings say.
// - `=` between fields of two tables compares whole keys, without their trailing blanks.
// - Rows come in the order of the first table, then of the second, and so on; sorting keeps that order among equals.
//   Groups come in the order of their keys, and an ungrouped column shows its group's last row. Where no row matches
//   the result is empty, also with aggregates.
// - A column is named after its field: CENA, SUM_CENA, AVG_CENA, CNT_CENA, MAX_CENA, MIN_CENA; EXP_3 for an expression
//   that is the third item. Columns that would share a name are NAZEV_A, NAZEV_B ... Names are cut to ten characters
//   and depend on the list of items alone.
//
// A statement throws `SyntaxError`, `UnknownAlias`, `UnknownName`, `TypeMismatch` or `BadArgument` with the name of
// the culprit, or whatever opening a table throws. One that throws leaves no cursor and no file behind.

#include "platform/base/progress.h"
#include "platform/table/data_session.h"

#include <QString>

namespace sql {

struct Options {
    /// A table is the session's cursor of that alias. Where there is none, it is opened from this folder, if one is
    /// given, for as long as the statement runs.
    QString folder;
    platform::Progress progress; ///< Counts the rows read from all tables.
};

/// Runs a statement into a new cursor in memory, which stands on its first row. Its `schema` has the column names.
/// Throws `AliasInUse` when the session has such a cursor already.
table::Cursor& select(table::DataSession& session, const QString& statement, const QString& alias,
                      const Options& options = {});

/// The same, but creates or replaces the table file `path`, taken as it is, and opens that under `alias`. Throws
/// `AccessDenied` for a file that is in use, which includes the statement's own tables.
table::Cursor& selectIntoTable(table::DataSession& session, const QString& statement, const QString& path,
                               const QString& alias, const Options& options = {});

} // namespace sql
