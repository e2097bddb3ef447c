/*
 * Writes a small register and its field dictionary into a temporary folder and drives the
 * generator over them with scripted windows. The constructor goes from globals and folders to data
 * tables, definition store, dictionary and a first stored query and filter, each step building on
 * earlier ones. A test then saves its own filter or report under the two fixed ids, and `run`
 * passes both ids to `VX_SQL` and collects the rows when the browse window opens.
 */
#include "support/sample/small_register.h"

#include "platform/files/disk.h"
#include "sestavy/conditions/field_dictionary.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/store/tables.h"
#include "support/sqlite_database.h"

namespace sestavy {
namespace {

using Type = table::FieldType;
using Row = std::vector<text::Value>;

// The order of the fields is also the order of the cells in `computer`, so a change to one needs
// the same change in the other.
const table::Schema& hardwareFields() {
    static const table::Schema schema{{"CISLO", Type::Character, 3},  {"NAZEV", Type::Character, 12},
                                      {"KOD", Type::Character, 4},    {"CENA", Type::Numeric, 8, 2},
                                      {"DATUM", Type::Date},          {"CAS", Type::DateTime},
                                      {"AKTIV", Type::Logical},       {"POZN", Type::Memo},
                                      {"ORG_CS", Type::Character, 3}, {"ZAVOD", Type::Character, 1}};
    return schema;
}

const table::Schema& unitFields() {
    static const table::Schema schema{
        {"CISLO", Type::Character, 3}, {"NAZEV", Type::Character, 12}, {"ZAVOD", Type::Character, 1}};
    return schema;
}

// Derives two cells from the others: the date-time is the date at 08:30, and the logical is true
// above a price of 50, so 100.4 gives yes and 20.6 gives no. A null date, as for computer 3, makes
// the date-time invalid as well.
Row computer(const char* number, const char* name, const char* code, double price, QDate date, const char* note,
             const char* unit, const char* plant) {
    return {number, name, code, price, date, QDateTime(date, QTime(8, 30)), price > 50, note, unit, plant};
}

void writeRegister(const QString& folder) {
    table::TableWriter hardware(folder + "/HARDWARE.DBF", {hardwareFields()});
    hardware.append(computer("1", "Server", "ab", 100.4, {2020, 2, 1}, "v racku", "10", "A"));
    hardware.append(computer("2", "Čtečka, USB", "AB", 20.6, {2021, 6, 15}, "", "10", "B"));
    hardware.append(computer("3", "", "", 0, {}, "", "", "A"));
    hardware.append(computer("4", "server 2", "abc", 300, {2022, 12, 31}, "vyřadit", "20", "A"));
    // Shares its name, code, date, unit and plant with computer 1, so a query that overlooked the
    // deletion would show an extra row.
    hardware.append(computer("5", "Server", "ab", 1, {2020, 2, 1}, "", "10", "A"), true);
    hardware.commit();
    table::TableWriter units(folder + "/CIS_ORGA.DBF", {unitFields()});
    // Number 10 occurs in plants A and B, so joining `ORG_CS` to `CISLO` alone gives computer 1
    // two units; with `ZAVOD` added, only "Účtárna" remains.
    for (const Row& unit : {Row{"10", "Účtárna", "A"}, Row{"10", "Server", "B"}, Row{"20", "Sklad", "A"}}) {
        units.append(unit);
    }
    units.commit();
}

void writeDictionary(table::Cursor& dictionary) {
    // File and id are both numbered from the row count before the append, so they agree within a
    // row and differ between rows: with three rows present, the next gets 4.
    const auto add = [&](const FieldName& name, DictionaryField row) {
        row.file = fieldFileOf("HW", dictionary.rowCount() + 1);
        row.id = fieldIdOf(dictionary.rowCount() + 1);
        row.name = name.text();
        row.description = name.description();
        dictionary.append(row.values());
    };
    for (const auto& [table, schema] : {std::pair{"HARDWARE", hardwareFields()}, std::pair{"CIS_ORGA", unitFields()}}) {
        for (const table::Field& field : schema) {
            // The cast holds only as long as `FieldKind` uses the same values as
            // `table::FieldType`.
            add({table, field.name},
                {.type = static_cast<FieldKind>(field.type), .length = field.width, .caseExact = field.name == "KOD"});
        }
    }
    // No column of HARDWARE.DBF stands behind this field: a price of 100.40 gives 200.80 through
    // the expression.
    add({"HARDWARE", "DPH"}, {.type = FieldKind::Number, .expression = "hardware.cena * 2 as dph"});
}

// Runs within the initialiser of `generator`, so that the globals are set and the folders exist
// before the generator is constructed. This relies on `folder`, `windows` and `context` being
// declared ahead of `generator`.
host::Context& withRoot(host::Context& context, const support::TempFolder& folder) {
    host::Globals& globals = context.globals;
    globals.prg = folder.path();
    globals.Path = globals.PathCis = folder.path("DATA");
    globals.PathSestQ = folder.path("SESTAVY");
    globals.PathTisk = "TISK";
    globals.SouNaz = {"HARDWARE", "CIS_ORGA"};
    for (const char* name : {"DATA", "SESTAVY", "TISK", "GEN_SEST"}) {
        files::makeFolder(folder.path(name));
    }
    return context;
}

QString qualified(const QString& name) {
    return name.contains('.') ? name : "HARDWARE." + name;
}

} // namespace

SmallRegister::SmallRegister() : generator(withRoot(context, folder), windows, windows, "HW") {
    store.session().settings.lockRetry = {};
    writeRegister(context.globals.Path);
    CreaDbcQ(store.folder(), messenger);
    writeDictionary(store.table("VX_DICT"));
    EXPECT_TRUE(store.addQuery({.id = reportId, .title = "Přehled", .browse = false}));
    saveFilter({everything()});
    // Comes last, so that a test sees only notices of its own work and none from the preparation.
    messenger.notices.clear();
}

// The name must be in the dictionary, since the result of the search is dereferenced without a
// test.
DictionaryField SmallRegister::field(const QString& name) {
    return *fieldNamed(store.dictionary("HW"), qualified(name));
}

// The seek chooses the row that `replace` then changes; if it fails, the assertion returns first
// and no other row is overwritten.
void SmallRegister::changeDictionary(const QString& name, const table::Assignment& change) {
    ASSERT_TRUE(store.table("VX_DICT").seekIn("FIELD_ID", field(name).id));
    store.table("VX_DICT").replace({change});
}

Condition SmallRegister::condition(const QString& name, char code, const QString& left, const QString& operatorText,
                                   const QString& value) {
    return {forConditions(field(name)), static_cast<OperatorCode>(code), left, operatorText, value};
}

void SmallRegister::saveFilter(const Conditions& conditions) {
    ASSERT_TRUE(VX_SAVE(store, messenger, filterId, "Filtr", conditions));
}

void SmallRegister::saveReport(std::vector<SetRow> fields, std::vector<SetRow> sort, OutputType type) {
    // Both sets are saved, even an empty sort, and each field name gets its table first: "CENA"
    // becomes "HARDWARE.CENA".
    for (auto [kind, rows] : {std::pair{SetKind::Fields, fields}, std::pair{SetKind::Sort, sort}}) {
        for (SetRow& row : rows) {
            row.fieldName = qualified(row.fieldName);
        }
        ASSERT_TRUE(store.saveSetRows(reportId, kind, rows));
    }
    ASSERT_TRUE(store.updateQuery(reportId, {{"F_OUT_TYPE", infoOf(type).code}}));
}

QStringList SmallRegister::run() {
    QStringList rows;
    // Replaces a browse handler that the test may have set. Without a browse window the result
    // stays empty, and with several the last one counts.
    windows.onBrowse = [&](table::Cursor& result, const auto&) { rows = support::comparableRows(result); };
    VX_SQL(generator, reportId, filterId);
    return rows;
}

// With `CISLO` as the only field a row is just a number, so rows 1, 2 and 4 join to "124". The
// report saved before is changed by this.
QString SmallRegister::selectedBy(const Conditions& conditions) {
    saveFilter(conditions);
    saveReport({{"CISLO"}});
    return run().join("");
}

} // namespace sestavy
