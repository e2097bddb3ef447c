#pragma once

#include "sestavy/conditions/condition_list.h"

#include <QStringList>

namespace forms {

/// The table and the field that a dictionary description, "TABLE - FIELD", names.
[[nodiscard]] sestavy::FieldName describedName(const sestavy::DictionaryField& field);

/// The tables whose fields a condition may test. The entity's main table has changed places with the first.
[[nodiscard]] QStringList offeredTables(const sestavy::ConditionContext& conditions);
[[nodiscard]] std::vector<sestavy::DictionaryField> offeredFields(const sestavy::ConditionContext& conditions,
                                                                  const QString& table);

} // namespace forms
