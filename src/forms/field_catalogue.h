#pragma once

// Dictionary fields as the wizard and the picker offer them: first a table, then one of its fields.

#include "sestavy/store/rows.h"

#include <QStringList>

#include <span>
#include <vector>

namespace forms {

/// The table and the field that a description, "TABLE - FIELD", names. One of another form gives way to the field's
/// own name.
[[nodiscard]] sestavy::FieldName describedName(const sestavy::DictionaryField& field);

/// In the order in which they first appear, but the entity's main table has changed places with the first.
[[nodiscard]] QStringList tablesOf(std::span<const sestavy::DictionaryField> fields, const QString& cDataDic_id);
[[nodiscard]] std::vector<sestavy::DictionaryField> fieldsOfTable(std::span<const sestavy::DictionaryField> fields,
                                                                  const QString& table);
/// What the fields are called within their table.
[[nodiscard]] QStringList namesOf(std::span<const sestavy::DictionaryField> fields);

} // namespace forms
