/*
 * Reads a table and a field name out of each dictionary field's description and groups the fields
 * by that table. The other functions all go through `describedName`, so a table that `tablesOf`
 * lists has at least one field in `fieldsOfTable`.
 */
#include "forms/field_catalogue.h"

#include "sestavy/joins/join_rules.h"

#include <algorithm>

namespace forms {

using sestavy::DictionaryField;

sestavy::FieldName describedName(const DictionaryField& field) {
    const QString separator = " - ";
    if (!field.description.contains(separator)) {
        return sestavy::FieldName::of(field.name);
    }
    // Only the first separator divides: "A - B - C" gives the table "A" and the field "B - C".
    return {field.description.section(separator, 0, 0).trimmed(), field.description.section(separator, 1).trimmed()};
}

QStringList tablesOf(std::span<const DictionaryField> fields, const QString& cDataDic_id) {
    QStringList tables;
    for (const DictionaryField& field : fields) {
        tables << describedName(field).table;
    }
    tables.removeDuplicates();
    // An index of -1 means that no field belongs to the main table, and 0 needs no swap. With M as
    // the main table, [A, B, M] becomes [M, B, A].
    if (const qsizetype main = tables.indexOf(sestavy::mainTableOf(cDataDic_id)); main > 0) {
        tables.swapItemsAt(0, main);
    }
    return tables;
}

std::vector<DictionaryField> fieldsOfTable(std::span<const DictionaryField> fields, const QString& table) {
    std::vector<DictionaryField> found;
    std::ranges::copy_if(fields, std::back_inserter(found),
                         [&](const DictionaryField& field) { return describedName(field).table == table; });
    return found;
}

QStringList namesOf(std::span<const DictionaryField> fields) {
    QStringList names;
    for (const DictionaryField& field : fields) {
        names << describedName(field).field;
    }
    return names;
}

} // namespace forms
