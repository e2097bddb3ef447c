/*
 * Splits dictionary descriptions into a table part and a field part, and builds the lists of
 * tables and fields that a condition may use. Both lists rest on the same split, so a name from
 * the first can be handed to the second as it is.
 */
#include "forms/conditions/wizard/field_catalogue.h"

#include "sestavy/joins/join_rules.h"

#include <algorithm>

namespace forms {

sestavy::FieldName describedName(const sestavy::DictionaryField& field) {
    // Only the first separator divides: "A - B - C" gives table "A" and field "B - C".
    return {field.description.section(" - ", 0, 0).trimmed(), field.description.section(" - ", 1).trimmed()};
}

QStringList offeredTables(const sestavy::ConditionContext& conditions) {
    QStringList tables;
    for (const sestavy::DictionaryField& field : conditions.aQuery_fld) {
        tables << describedName(field).table;
    }
    tables.removeDuplicates();
    // Above 0 leaves out both -1, not found, and 0, already first.
    if (const qsizetype main = tables.indexOf(sestavy::mainTableOf(conditions.generator.cDataDic_id)); main > 0) {
        tables.swapItemsAt(0, main);
    }
    return tables;
}

std::vector<sestavy::DictionaryField> offeredFields(const sestavy::ConditionContext& conditions, const QString& table) {
    std::vector<sestavy::DictionaryField> fields;
    std::ranges::copy_if(conditions.aQuery_fld, std::back_inserter(fields),
                         [&](const sestavy::DictionaryField& field) { return describedName(field).table == table; });
    return fields;
}

} // namespace forms
