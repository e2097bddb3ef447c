#pragma once

// How the register's tables refer to each other. Relations, pick lists and the rules of deleting all follow from this.

#include "host/context.h"

#include <vector>

namespace app {

/// What deleting a record does to the rows that refer to it.
enum class OnDelete { Refuse, Remove, Detach };

struct Link {
    QString table;
    QString key;    ///< A field of `table`, or several with "+" between. The table has a tag named after the first.
    QString target; ///< The table whose own key, its first tag, `key` holds.
    OnDelete onDelete = OnDelete::Refuse;
    QString nameCopy; ///< A field of `table` that repeats the target's `NAZEV`.

    [[nodiscard]] QString tag() const { return key.section('+', 0, 0); }
};

[[nodiscard]] const std::vector<Link>& links();
/// Null when the field on its own refers to nothing.
[[nodiscard]] const Link* linkOf(const QString& table, const QString& field);

/// The fields of a table's own key, without the plant.
[[nodiscard]] QStringList keyFields(const table::Cursor& table);
/// The expression over `from` that finds its rows in `to`: these fields, and the plant where both tables have one.
[[nodiscard]] QString keyExpression(const QString& fields, const table::Cursor& from, const table::Cursor& to);

/// Opens each table and relates it to the first one before it, starting with `main`, to which it has a link either way.
void openRelated(const host::Globals& globals, table::Cursor& main, const QStringList& tables);
/// A further cursor on a table, which can be moved without disturbing the form's relations.
[[nodiscard]] table::Cursor& sideCursor(const host::Globals& globals, table::DataSession& session,
                                        const QString& table);

} // namespace app
