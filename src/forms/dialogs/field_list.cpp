/*
 * Turns the fields of tables into rows of a pick list and keeps them in one cursor.
 * ListedField::of reads a field's comment and caption, values makes a row of them, and
 * createFieldList provides the cursor that takes such rows. showFieldsOf then switches that cursor
 * from table to table by its filter, without filling it again.
 */
#include "forms/dialogs/field_list.h"

namespace forms {

ListedField ListedField::of(host::Records& records, const QString& table, const QString& field) {
    using enum table::Container::Property;
    // Both names are set first, as source() joins them into the key for the two property look-ups.
    ListedField listed{table.trimmed().toUpper(), field.trimmed().toUpper()};
    listed.Popis = records.m_GetFieldProp(listed.source(), Comment).trimmed();
    listed.Header = records.m_GetFieldProp(listed.source(), Caption).trimmed();
    return listed;
}

table::Assignments ListedField::values() const {
    return {{"TABULKA", Tabulka}, {"POLOZKA", Polozka}, {"POPIS", Popis}, {"HEADER", Header}};
}

std::vector<ListedField> captionedFields(host::Records& records, const table::Cursor& table) {
    std::vector<ListedField> fields;
    for (const table::Field& field : table.schema()) {
        // The caption is already trimmed, so one of mere blanks counts as none.
        if (ListedField listed = ListedField::of(records, table.alias(), field.name); !listed.Header.isEmpty()) {
            fields.push_back(std::move(listed));
        }
    }
    return fields;
}

table::Cursor& createFieldList(table::DataSession& session, const QString& alias, std::vector<table::Field> further) {
    constexpr auto Character = table::FieldType::Character;
    // These names must match the ones in ListedField::values.
    further.insert(
        further.begin(),
        {{"TABULKA", Character, 20}, {"POLOZKA", Character, 10}, {"POPIS", Character, 20}, {"HEADER", Character, 20}});
    table::Cursor& list = session.createCursor(alias, further);
    list.createTag({"POLOZKA", "POLOZKA"});
    list.setOrder("POLOZKA");
    return list;
}

void showFieldsOf(table::Cursor& list, const QString& table) {
    list.setFilter("TABULKA == " + expr::literalOf(table));
    list.first();
}

} // namespace forms
