#pragma once

// The caption and the comment of the fields of the register's tables.

#include <QString>
#include <QStringList>

#include <vector>

namespace table {
class Container;
}

namespace captions {

struct FieldCaption {
    QString field;
    QString caption; ///< The short label. A field without one is offered neither in filters nor as a column.
    QString comment; ///< The longer description.
};

using Captions = std::vector<FieldCaption>;

/// The tables that have a caption procedure.
[[nodiscard]] QStringList tables();

/// What the procedure of a table writes, in its order. Throws `UnknownName` for a table that has none.
[[nodiscard]] const Captions& of(const QString& table);

/// Runs a procedure by its name, which is "CAPT_" and the name of a table, in any letter case. Fields that it does not
/// list keep their texts. The caller saves the container. Throws `UnknownName` or `NotInContainer`.
void run(const QString& procedure, table::Container& container);

} // namespace captions
