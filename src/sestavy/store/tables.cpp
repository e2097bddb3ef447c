/*
 * Holds the layout of the eight store tables as data and derives the rest from it. The small
 * builders at the top make fields, tags and schemas, and `storeTables` joins them into one list
 * that is built once. `DefSoubory` takes the names and their order from that list, and
 * `storeTableDefinition` looks one definition up in it. `MT_` and `IDX_` turn such a definition
 * into a file or into tags, and `CreaDbcQ` runs `MT_` over the whole list. The path functions and
 * the test for an unfinished change stand apart and read nothing of the list.
 */
#include "sestavy/store/tables.h"

#include "platform/base/error.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <vector>

namespace sestavy {
namespace {

using table::Field;
using table::FieldType;

Field character(const QString& name, int width) {
    return {name, FieldType::Character, width};
}

Field numeric(const QString& name, int width) {
    return {name, FieldType::Numeric, width};
}

Field logical(const QString& name) {
    return {name, FieldType::Logical, 1};
}

// Without a key the tag indexes the field that it is named after. `VX_CODES` passes its own: the
// tag CODE_FIELD has the key CODE_FIELD+CODE_VALUE, 20 + 24 = 44 characters, so a seek for a field
// alone relies on finding longer keys by their beginning.
table::Tag tag(const QString& name, const QString& key = {}) {
    return {name, key.isEmpty() ? name : key, text::Collation::Machine};
}

// F_QUERY_ID is 11 wide here, 9 in `VX_LIST` and `VX_ID` and 12 in the two set tables. The same
// number is therefore padded to different lengths, which matters wherever a value of one table is
// compared with or sought in another.
table::Schema conditionFields() {
    return {character("F_QUERY_ID", 11), character("F_FIELD_ID", 9),  character("F_FIELD", 66),
            character("F_OPER", 3),      character("F_COMPARE", 254), character("F_CONNECT", 7),
            character("F_OP_CODE", 1),   character("F_OP_NOT", 7),    character("F_L_BRACK", 20),
            character("F_R_BRACK", 20),  character("F_EXPRCODE", 1)};
}

table::Schema listFields() {
    return {
        character("F_QUERY_ID", 9), character("F_DESCRIP", 55),  numeric("F_COND_SUM", 2), character("F_SET_LOCK", 16),
        numeric("F_QRY_TYPE", 2),   character("F_QRY_NAME", 45), logical("F_BROWSE"),      logical("F_UNIQUE"),
        numeric("F_P_OUTPUT", 1),   numeric("F_P_PORT", 1),      logical("F_P_EJECT"),     character("F_P_NAME", 45),
        numeric("F_R_LAYOUT", 1),   numeric("F_R_WIDTH", 3),     numeric("F_R_TRUNC", 1),  character("F_OUT_TYPE", 10),
        numeric("F_G_LEVEL", 1),    character("F_G_1ST", 9),     character("F_G_2ND", 9),  character("F_G_3RD", 9),
        character("F_G_SUM", 9),    numeric("F_G_TYPE", 1),      logical("FILTR")};
}

table::Schema dictionaryFields() {
    return {character("FIELD_FILE", 5),  character("FIELD_NAME", 40), character("FIELD_TYPE", 1),
            numeric("FIELD_LEN", 3),     character("FIELD_DESC", 26), character("FIELD_CAPT", 16),
            character("FIELD_PICT", 20), logical("FIELD_CASE"),       character("FIELD_VALD", 80),
            character("FIELD_MESG", 74), character("FIELD_EXPR", 65), logical("FIELD_PICK"),
            character("FIELD_ID", 9)};
}

// The two set tables differ in this last field alone: DESCENDING, 1 wide, in `VX_S_SET`, and
// F_GROUP, 5 wide, in `VX_F_SET`.
table::Schema setFields(const Field& mark) {
    return {character("F_QUERY_ID", 12), character("FIELD_NAME", 40), mark};
}

struct StoreTable {
    QString name;
    table::TableDefinition definition;
};

// Built at the first call and constant from then on, so references into it stay valid until the
// program ends. The order of the entries is the order that `DefSoubory` gives and in which
// `CreaDbcQ` creates the files.
const std::vector<StoreTable>& storeTables() {
    static const std::vector<StoreTable> tables{
        {"VX_COND", {conditionFields(), {tag("F_QUERY_ID")}}},
        {"VX_ID", {table::Schema{character("ID_VALUE", 7), character("FIELD_ID", 9), character("F_QUERY_ID", 9)}}},
        {"VX_LIST", {listFields(), {tag("F_DESCRIP"), tag("F_QUERY_ID")}}},
        {"VX_DICT", {dictionaryFields(), {tag("FIELD_FILE"), tag("FIELD_ID")}}},
        {"VX_S_SET", {setFields(character("DESCENDING", 1)), {tag("F_QUERY_ID")}}},
        {"VX_F_SET", {setFields(character("F_GROUP", 5)), {tag("F_QUERY_ID")}}},
        {"VX_CODES",
         {table::Schema{character("CODE_FIELD", 20), character("CODE_VALUE", 24), character("CODE_DESC", 32)},
          {tag("CODE_FIELD", "CODE_FIELD+CODE_VALUE")}}},
        {"VX_U_DIC", {dictionaryFields()}},
    };
    return tables;
}

} // namespace

QString storeFolder(const QString& prg) {
    return files::join(prg, "GEN_SEST");
}

QString stagingFolder(const QString& prg) {
    return files::join(prg, "UDR_SEST");
}

QString storeLock(const QString& prg) {
    return files::join(prg, "GEN_SEST.LCK");
}

bool isStoreChangeUnfinished(const QString& storeFolder) {
    // Every entry to the store asks, and the answer is nearly always no: one listing tells that both names are missing,
    // where a look for each in every letter case would list the folder twice over and climb to it from the root.
    const QString folder = files::resolve(storeFolder);
    // The change folder counts by merely being there, even when empty. The maintenance folder
    // counts only with the mark in it, and a plain file that bears either name does not count.
    return std::ranges::any_of(files::listNames(folder), [&](const QString& name) {
        // A maintenance copy without its mark was not in force, and the store that it was taken of is whole.
        return (text::sameName(name, QString(changeFolderName)) && files::isFolder(files::join(folder, name))) ||
               (text::sameName(name, QString(maintenanceFolderName)) &&
                files::isFile(files::join(files::join(folder, name), safetyMarkName)));
    });
}

QStringList DefSoubory() {
    QStringList SouDbfQ;
    for (const StoreTable& table : storeTables()) {
        SouDbfQ << table.name;
    }
    return SouDbfQ;
}

// Gives a reference into the static list, so a caller may keep it. The comparison ignores letter
// case, and a name that is not in the list ends in the throw, never in an empty definition.
const table::TableDefinition& storeTableDefinition(const QString& name) {
    for (const StoreTable& table : storeTables()) {
        if (text::sameName(table.name, name)) {
            return table.definition;
        }
    }
    throw platform::Error(platform::UnknownName, name);
}

// The file name is put in capitals whatever the caller wrote: "vx_cond" creates VX_COND.DBF. An
// unknown name throws while the arguments are still being worked out, before any file is touched.
void MT_(const QString& name, const QString& cPathDataQ) {
    table::createTable(files::join(cPathDataQ, name.toUpper() + ".DBF"), storeTableDefinition(name));
}

// Does nothing for `VX_ID` and `VX_U_DIC`, whose definitions have no tags.
void IDX_(const QString& name, table::Cursor& table) {
    for (const table::Tag& definition : storeTableDefinition(name).tags) {
        table.createTag(definition);
    }
}

// Each notice comes before its table, so when a creation throws, the last notice names the table
// that failed. The tables made until then stay in the folder, and the closing notice is not given.
void CreaDbcQ(const QString& cPathDataQ, platform::Messenger& messenger) {
    for (const QString& name : DefSoubory()) {
        messenger.notice("Vytvářím tabulku " + name + "...");
        MT_(name, cPathDataQ);
    }
    messenger.notice("HOTOVO.");
}

} // namespace sestavy
