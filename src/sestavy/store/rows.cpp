/*
 * Converts rows of the definition tables to structs and back. Each `read` takes the fields of the
 * current row by name, and the matching `values` lists assignments for `append` or `replace`, so a
 * field added to one has to be added to the other. `QueryRow` includes the assignments of its
 * `DetailSummary`. Condition and set rows do not keep their own key; the caller passes it to
 * `values`.
 */
#include "sestavy/store/rows.h"

#include <algorithm>

namespace sestavy {

// `trimmed` on the caption and the rule removes leading blanks too, so a row that is read and
// written back may differ there from what was stored. The designated initializers must follow the
// order in which the struct declares its members.
DictionaryField DictionaryField::read(const table::Cursor& row) {
    return {.file = row.text("FIELD_FILE"),
            .name = row.text("FIELD_NAME"),
            .type = codeOfLetter<FieldKind>(row.text("FIELD_TYPE")),
            .length = row.integer("FIELD_LEN"),
            .description = row.text("FIELD_DESC"),
            .caption = row.text("FIELD_CAPT").trimmed(),
            .picture = row.text("FIELD_PICT"),
            .caseExact = row.logical("FIELD_CASE"),
            .rule = row.text("FIELD_VALD").trimmed(),
            .ruleMessage = row.text("FIELD_MESG"),
            .expression = row.text("FIELD_EXPR"),
            .pickable = row.logical("FIELD_PICK"),
            .id = row.text("FIELD_ID")};
}

table::Assignments DictionaryField::values() const {
    return {{"FIELD_FILE", file},
            {"FIELD_NAME", name},
            {"FIELD_TYPE", letterOf(type)},
            {"FIELD_LEN", length},
            {"FIELD_DESC", description},
            {"FIELD_CAPT", caption},
            {"FIELD_PICT", picture},
            {"FIELD_CASE", caseExact},
            {"FIELD_VALD", rule},
            {"FIELD_MESG", ruleMessage},
            {"FIELD_EXPR", expression},
            {"FIELD_PICK", pickable},
            {"FIELD_ID", id}};
}

// All three group fields are written whatever `levels` says, so a report with one level still
// stores the second and third as they stand in the struct.
table::Assignments DetailSummary::values() const {
    return {{"F_G_LEVEL", levels},       {"F_G_1ST", groupFields[0]}, {"F_G_2ND", groupFields[1]},
            {"F_G_3RD", groupFields[2]}, {"F_G_SUM", summaryField},   {"F_G_TYPE", static_cast<int>(total)}};
}

QueryRow QueryRow::read(const table::Cursor& row) {
    const int direction = row.integer("F_P_OUTPUT");
    // The number is checked before the cast, with `Xml` as the highest direction accepted. A
    // stored 0, or a number above that of `Xml`, is read as `Printer`, and `values` would then
    // store the number of `Printer`.
    const bool isDirection = direction >= 1 && direction <= static_cast<int>(PrintDirection::Xml);
    // The group level is clamped to the size of `groupFields`: a stored 7 becomes 3 and a stored
    // -1 becomes 0.
    return {.id = QueryId(row.text("F_QUERY_ID")),
            .title = row.text("F_DESCRIP"),
            .isFilter = row.logical("FILTR"),
            .conditionCount = row.integer("F_COND_SUM"),
            .setLock = row.text("F_SET_LOCK"),
            .outputCode = row.text("F_OUT_TYPE"),
            .outputNumber = row.integer("F_QRY_TYPE"),
            .outputName = row.text("F_QRY_NAME").trimmed(),
            .browse = row.logical("F_BROWSE"),
            .unique = row.logical("F_UNIQUE"),
            .printDirection = isDirection ? static_cast<PrintDirection>(direction) : PrintDirection::Printer,
            .eject = row.logical("F_P_EJECT"),
            .printName = row.text("F_P_NAME"),
            .detailSummary = {std::clamp(row.integer("F_G_LEVEL"), 0, 3),
                              {row.text("F_G_1ST"), row.text("F_G_2ND"), row.text("F_G_3RD")},
                              row.text("F_G_SUM"),
                              static_cast<TotalKind>(row.integer("F_G_TYPE"))}};
}

table::Assignments QueryRow::values() const {
    // Nothing reads the port, the layout, the width and the truncation; they get what stored rows have always held.
    table::Assignments values{{"F_QUERY_ID", id.text()},
                              {"F_DESCRIP", title},
                              {"F_COND_SUM", conditionCount},
                              {"F_SET_LOCK", setLock},
                              {"F_QRY_TYPE", outputNumber},
                              {"F_QRY_NAME", outputName},
                              {"F_BROWSE", browse},
                              {"F_UNIQUE", unique},
                              {"F_P_OUTPUT", static_cast<int>(printDirection)},
                              {"F_P_PORT", 1},
                              {"F_P_EJECT", eject},
                              {"F_P_NAME", printName},
                              {"F_R_LAYOUT", 1},
                              {"F_R_WIDTH", 80},
                              {"F_R_TRUNC", 2},
                              {"F_OUT_TYPE", outputCode}};
    // The `F_G_` fields go between `F_OUT_TYPE` and `FILTR`, which keeps the list in the table's
    // order; `FILTR` therefore cannot move into the initializer above.
    std::ranges::copy(detailSummary.values(), std::back_inserter(values));
    values.push_back({"FILTR", isFilter});
    return values;
}

ConditionRow ConditionRow::read(const table::Cursor& row) {
    // A row with an empty `F_EXPRCODE` counts as a typed value, and `values` then writes the
    // letter of `Typed` in its place.
    const QString source = row.text("F_EXPRCODE");
    return {.fieldId = row.text("F_FIELD_ID"),
            .left = row.text("F_FIELD"),
            .operatorText = row.text("F_OPER"),
            .value = row.text("F_COMPARE"),
            .connector = row.text("F_CONNECT"),
            .code = codeOfLetter<OperatorCode>(row.text("F_OP_CODE")),
            .negation = row.text("F_OP_NOT"),
            .openingBrackets = row.text("F_L_BRACK"),
            .closingBrackets = row.text("F_R_BRACK"),
            .source = source.isEmpty() ? ValueSource::Typed : codeOfLetter<ValueSource>(source)};
}

// `key` is the full row key, such as `QueryId::conditionKey` builds: row 2 of HW0000123 has
// "HW000012302". `read` does not return it, so a row can be written under another key unchanged.
table::Assignments ConditionRow::values(const QString& key) const {
    return {{"F_QUERY_ID", key},
            {"F_FIELD_ID", fieldId},
            {"F_FIELD", left},
            {"F_OPER", operatorText},
            {"F_COMPARE", value},
            {"F_CONNECT", connector},
            {"F_OP_CODE", letterOf(code)},
            {"F_OP_NOT", negation},
            {"F_L_BRACK", openingBrackets},
            {"F_R_BRACK", closingBrackets},
            {"F_EXPRCODE", letterOf(source)}};
}

QString tableOf(SetKind kind) {
    return kind == SetKind::Fields ? "VX_F_SET" : "VX_S_SET";
}

SetRow SetRow::read(const table::Cursor& row, SetKind kind) {
    // `F_GROUP` is asked for only in the field set and `DESCENDING` only in the sort set, because
    // the other operand is not evaluated. The member that does not belong to the kind gets its
    // default, and anything but "X" means ascending.
    return {row.text("FIELD_NAME"), kind == SetKind::Fields ? markOf(row.text("F_GROUP")) : Mark::None,
            kind == SetKind::Sort && row.text("DESCENDING") == "X"};
}

table::Assignments SetRow::values(const QString& key, SetKind kind) const {
    // The third assignment depends on the kind, which must therefore be the one whose table is
    // written. A mark on a sort row, or `descending` on an output field, is dropped.
    return {{"F_QUERY_ID", key},
            {"FIELD_NAME", fieldName},
            kind == SetKind::Fields ? table::Assignment{"F_GROUP", markText(mark)}
                                    : table::Assignment{"DESCENDING", descending ? "X" : ""}};
}

CodeRow CodeRow::read(const table::Cursor& row) {
    // Only the description is trimmed; the list name and the value are passed on just as `text`
    // gives them.
    return {row.text("CODE_FIELD"), row.text("CODE_VALUE"), row.text("CODE_DESC").trimmed()};
}

table::Assignments CodeRow::values() const {
    return {{"CODE_FIELD", list}, {"CODE_VALUE", value}, {"CODE_DESC", description}};
}

} // namespace sestavy
