#pragma once

// The tables of the register. All of them lie in the data folder and belong to the variant's container.
//
// Every table has tags. A tag on one field has the name of that field (`CISLO`, `NAZEV`, `OSOBA`, `ORG_CS`, `PRIRAD`
// ...), and there is one on every link field, so any table can be the child of a relation. The first tag is the table's
// key or, in a dependent table, its link to the parent. In TORVELIN the plants reuse numbers: there the tag of a number
// or a person has `ZAVOD` after the field (`CISLO+ZAVOD`), so that a prefix finds the value in every plant.
//
// Which table a data-dictionary id stands for is told by `sestavy::mainTableOf`.

#include "host/globals.h"
#include "platform/table/table_writer.h"

#include <QStringList>

namespace sample {

/// The tables in the host's fixed order: `SouNaz`.
[[nodiscard]] QStringList tableNames(host::Variant variant);
/// The file names of their memo files: `SouFpt`.
[[nodiscard]] QStringList memoFileNames(host::Variant variant);
/// "DELMARO.DBC" or "TORVELIN.DBC".
[[nodiscard]] QString containerFileName(host::Variant variant);

/// Throws `UnknownName` for a table that is not one of the register's.
[[nodiscard]] table::TableDefinition definitionOf(const QString& table, host::Variant variant);
/// The field with which the table's first tag begins. It is never empty in a row that is in use.
[[nodiscard]] QString keyFieldOf(const QString& table);

/// Creates or replaces the container, which lists the tables and holds the captions of their fields.
void createContainer(const QString& folder, host::Variant variant, const QStringList& tables);

} // namespace sample
