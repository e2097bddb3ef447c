/*
 * Builds the delivered dictionary rows from three sources: the fields of a table's schema, their
 * captions, and the refinements listed here, which replace a caption or add a picture, rule or
 * expression. For each id the main table comes first and the joinable tables follow. A table's
 * fields are worked out once per call and then copied for each id that reaches the table. Numbers
 * are given by counting, so the order of ids, tables and schema fields decides them. The code
 * lists at the end hold the values behind the "/CODE" rules.
 */
#include "app/sample/store/dictionary.h"

#include "app/sample/schema.h"
#include "captions/crea_capt.h"
#include "platform/files/path.h"
#include "sestavy/joins/join_rules.h"

#include <algorithm>

namespace sample {
namespace {

using sestavy::DictionaryField;

// Limits only the captions taken from the caption procedures. A caption in a refinement is used
// whole, whatever its length.
constexpr int captionWidth = 16;

/// What the dictionary says of a field beyond its caption and type.
struct Refinement {
    const char* table; ///< A mask. The first row that fits a field holds.
    const char* field;
    const char* caption = nullptr; ///< It offers a field that has none, and "" hides one that has.
    const char* picture = "";
    const char* rule = "";
    const char* message = "";
    const char* expression = "";
    bool caseExact = false;
};

// The order matters, since rows are not merged: POZADAV.STAV must meet its own row before the "*"
// row, which would give it STAV_MAJETKU. A field that needs both a picture and a rule needs them
// in one row, as CENA has. A row adds no field by itself; KAP_PAM is offered only where the schema
// of HARDWARE has it.
constexpr Refinement refinements[] = {
    {"*", "HESLO", ""},
    {"*", "ZAVOD", "Závod"},
    // Their own captions would be cut in the middle of a word.
    {"CIS_ORGA", "NAZEV", "Název org.člen."},
    {"HARDWARE", "ORG_NAZEV", "Název org.člen."},
    {"DOKUMENT", "IDZAPUJCIL", "ID zapůjčení"},

    {.table = "POZADAV", .field = "STAV", .rule = "/CODE STAV_POZADAVKU"},
    {.table = "OPR_*", .field = "STAV", .rule = "/CODE STAV_OPRAVY"},
    {.table = "*", .field = "STAV", .rule = "/CODE STAV_MAJETKU"},
    {.table = "CIS_OSOB", .field = "POHLAVI", .rule = "/CODE POHLAVI"},
    {.table = "HARDWARE", .field = "PROVEDENI", .rule = "/CODE PROVEDENI"},
    {.table = "*", .field = "ZARUKA", .rule = "/EXPR"},
    {.table = "*", .field = "PSC", .picture = "999 99"},
    {.table = "*", .field = "ROKVYR", .picture = "9999"},
    {.table = "*", .field = "CENA", .picture = "999999999.99", .rule = "gv >= 0", .message = "Cena nesmí být záporná."},
    {.table = "SOFTWARE", .field = "LICEN", .caseExact = true},
    {.table = "CIS_OSOB", .field = "USERJM", .caseExact = true},
    {.table = "HARDWARE", .field = "KAP_PAM", .caption = "Paměť v GB", .expression = "HARDWARE.PAMET/1024 AS KAP_PAM"},
};

// With no matching row the result is a default Refinement, whose null caption sends the caller to
// the caption procedures.
Refinement refinementOf(const QString& table, const QString& field) {
    const auto* found = std::ranges::find_if(refinements, [&](const Refinement& refinement) {
        return field == QLatin1String(refinement.field) && files::matchesMask(table, refinement.table);
    });
    return found != std::end(refinements) ? *found : Refinement{};
}

// Empty for a field without a caption, which leaves that field out of the dictionary. A table
// without a caption procedure makes captions::of throw UnknownName.
QString captionOf(const QString& table, const QString& field) {
    const auto& all = captions::of(table);
    const auto found = std::ranges::find(all, field, &captions::FieldCaption::field);
    return found != all.end() ? found->caption.left(captionWidth) : QString();
}

std::vector<DictionaryField> offeredFields(const QString& table, host::Variant variant) {
    std::vector<DictionaryField> fields;
    const auto definition = definitionOf(table, variant);
    for (const auto& field : definition.schema) {
        const auto refinement = refinementOf(table, field.name);
        // Null and "" differ here: null means that the row says nothing of the caption, so it is
        // looked up, while "" stays empty and hides the field, as for HESLO.
        const auto caption = refinement.caption != nullptr ? refinement.caption : captionOf(table, field.name);
        if (caption.isEmpty()) {
            continue;
        }
        const sestavy::FieldName name{table, field.name};
        // The length is given for character fields and is 0 for the others. The file and the id
        // are left unset, because they depend on where the field lands in the dictionary;
        // deliveredDictionary fills them in.
        fields.push_back({.name = name.text(),
                          // The register uses only the types that the dictionary knows, and by the same letters.
                          .type = static_cast<sestavy::FieldKind>(field.type),
                          .length = field.type == table::FieldType::Character ? field.width : 0,
                          .description = name.description(),
                          .caption = caption,
                          .picture = refinement.picture,
                          .caseExact = refinement.caseExact,
                          .rule = refinement.rule,
                          .ruleMessage = refinement.message,
                          .expression = refinement.expression});
    }
    return fields;
}

} // namespace

std::vector<DictionaryField> deliveredDictionary(host::Variant variant) {
    // Several ids may reach the same table, so its fields are kept here by table name.
    std::map<QString, std::vector<DictionaryField>> byTable;
    std::vector<DictionaryField> dictionary;
    for (const auto& id : sestavy::dataDicIds()) {
        // Starts again for each id, while field.id runs on through the whole dictionary. If the
        // first id gives 40 rows, the second begins with number 1 but with the field id made from
        // 41.
        int number = 0;
        for (const auto& table : QStringList(sestavy::mainTableOf(id)) + sestavy::joinableTables(variant, id)) {
            if (!byTable.contains(table)) {
                byTable[table] = offeredFields(table, variant);
            }
            // A copy on purpose: it is numbered and moved away, and the kept fields stay intact
            // for the next id.
            for (auto field : byTable[table]) {
                field.file = sestavy::fieldFileOf(id, ++number);
                field.id = sestavy::fieldIdOf(static_cast<int>(dictionary.size()) + 1);
                dictionary.push_back(std::move(field));
            }
        }
    }
    return dictionary;
}

// The list names must be spelled as in the "/CODE" rules of the refinements. The delivered filters
// also use these values, so renumbering a list changes what they select.
std::vector<sestavy::CodeRow> deliveredCodes() {
    // A value is written as it stands in a filter, so a text has its quotes.
    return {
        {"STAV_MAJETKU", "1", "V provozu"},
        {"STAV_MAJETKU", "2", "Na skladě"},
        {"STAV_MAJETKU", "3", "V opravě"},
        {"STAV_MAJETKU", "4", "K vyřazení"},
        {"STAV_OPRAVY", "1", "Probíhá"},
        {"STAV_OPRAVY", "2", "Ukončena"},
        {"STAV_POZADAVKU", "1", "Nový"},
        {"STAV_POZADAVKU", "2", "Převzatý"},
        {"STAV_POZADAVKU", "3", "Vyřešený"},
        {"STAV_POZADAVKU", "4", "Uzavřený"},
        {"POHLAVI", "1", "Muž"},
        {"POHLAVI", "2", "Žena"},
        {"PROVEDENI", R"("Notebook")", "Notebook"},
        {"PROVEDENI", R"("Pracovní stanice")", "Pracovní stanice"},
        {"PROVEDENI", R"("Server")", "Server"},
        {"PROVEDENI", R"("Stolní")", "Stolní počítač"},
    };
}

} // namespace sample
