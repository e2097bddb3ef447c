// What it costs that a change is one commit: a change to the definition store against the same rows written each on
// their own, and a record of a data form against the same bytes written plainly.

#include "app/sample/root.h"
#include "forms/manager/definitions.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/store/tables.h"
#include "support/measure.h"
#include "support/sample/scripted_windows.h"
#include "support/scripted_messenger.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

using sestavy::QueryId;
using sestavy::SetKind;

// A save is short, so one slow write would distort it; the best of many runs evens that out.
constexpr int runs = 25;

/// Ten conditions whose values tell one save from the next.
sestavy::Conditions tenConditions(int version) {
    return sestavy::Conditions(sestavy::nCond_max, {.left = "HARDWARE.CENA ",
                                                    .operatorText = "> ",
                                                    .value = QString::number(version) + ' ',
                                                    .connector = sestavy::Connector::And});
}

/// The rows of a query in one of the three tables, saved in one write of a buffer: what a save was before it became a
/// part of one change.
void saveAlone(table::DataSession& session, const QString& path, const QueryId& id,
               const std::vector<table::Assignments>& rows) {
    // Opened under an alias of its own, so it does not meet another cursor on the same table in
    // this session.
    table::Cursor& buffered = session.open(path, {.alias = "SAVING"});
    buffered.setBuffering(table::Buffering::Table);
    // Taken before the rows are looked up, so no other writer can add or move rows of this query
    // between the search and the save.
    const table::Lock lock = buffered.lockTable();
    // The places are collected before the first change. A filter saved again finds its ten rows
    // and overwrites them in order; a copied report has a new id, finds none, and has its rows
    // appended. Callers pass at least as many rows as are stored, since the loop only replaces and
    // appends.
    std::vector<table::RowId> places = buffered.rowsWithKey("F_QUERY_ID", id.keyPrefix());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index < places.size()) {
            buffered.goTo(places[index]);
            buffered.replace(rows[index]);
        } else {
            buffered.append(rows[index]);
        }
    }
    // With table buffering the changes above have stayed in memory until here and go out together.
    bench::require(buffered.saveChanges() == table::SaveResult::Saved, "the rows are saved");
    session.close(buffered);
}

/// The row of `VX_LIST`, written at once.
void updateAlone(table::DataSession& session, const QString& store, const QueryId& id,
                 const table::Assignments& values) {
    table::Cursor& list = session.use(files::join(store, "VX_LIST"));
    // The search also moves the cursor to the row, and the lock and the replacement below act on
    // that row.
    bench::require(list.seekIn("F_QUERY_ID", id.text()), "the query is there");
    const table::Lock lock = list.lockRow();
    list.replace(values);
}

void compareFilterSaves(sestavy::DefinitionStore& store, platform::Messenger& messenger) {
    // Two definitions of the same size, so that each way of saving overwrites rows of its own and
    // neither measures the first creation.
    const QueryId ours("HW", 9'000'001);
    const QueryId theirs("HW", 9'000'002);
    // Titles of their own, as no two definitions of one id may share one.
    bench::require(VX_SAVE(store, messenger, ours, "Deset", tenConditions(0)) &&
                       VX_SAVE(store, messenger, theirs, "Jiných deset", tenConditions(0)),
                   "the filters are saved");
    // Counts on through both measurements: the commits store the values 1 to 25, the separate
    // writes 26 to 50. A save thus never repeats the values already stored, which are 0 at first.
    int version = 0;
    const double committed = bench::bestOf(runs, [&] {
        bench::require(VX_SAVE(store, messenger, ours, "Deset", tenConditions(++version)), "the filter is saved");
    });
    table::DataSession session;
    const double alone = bench::bestOf(runs, [&] {
        // The separate way also writes the title and the number of conditions to VX_LIST, since a
        // saved filter consists of that row and its rows in VX_COND.
        updateAlone(session, store.folder(), theirs,
                    {{"F_DESCRIP", "Jiných deset"}, {"F_COND_SUM", static_cast<int>(sestavy::nCond_max)}});
        std::vector<table::Assignments> rows;
        // The list is a temporary, but it is the range of the loop itself and so lives until the
        // loop ends. The keys are numbered from 1.
        for (int number = 1; const sestavy::Condition& condition : tenConditions(++version)) {
            rows.push_back({{"F_QUERY_ID", theirs.conditionKey(number++)},
                            {"F_FIELD", condition.left},
                            {"F_OPER", condition.operatorText},
                            {"F_COMPARE", condition.value},
                            {"F_CONNECT", "AND"}});
        }
        saveAlone(session, files::join(store.folder(), "VX_COND"), theirs, rows);
    });
    // After 26 saves of each filter there must still be ten rows, which shows that the saves
    // replaced the rows and did not pile them up.
    bench::require(store.conditionRows(ours).size() == sestavy::nCond_max &&
                       store.conditionRows(theirs).size() == sestavy::nCond_max,
                   "both hold ten conditions");
    bench::print(
        {"Save a filter of ten conditions, as one commit", committed, "each table's rows on their own", alone, 2});
}

void compareReportCopies(sestavy::Generator& generator) {
    sestavy::DefinitionStore& store = generator.store;
    std::vector<sestavy::QueryRow> reports = store.queries("HW");
    // Filters are stored in the same list as reports, and only a report has the field sets and
    // layout that are copied here. At least one must remain for front().
    std::erase_if(reports, [](const sestavy::QueryRow& query) { return query.isFilter; });
    const sestavy::QueryRow source = reports.front();
    const QString layouts = generator.context.globals.PathSestQ;
    for (const char* extension : {".FRX", ".FRT"}) {
        // Gives the source a layout of known size, so both ways copy the same 128 KB in two files.
        files::writeAll(files::join(layouts, source.id.cLayoutNameCol() + extension), QByteArray(64 * 1024, 'x'));
    }
    forms::Definitions definitions(generator);
    QueryId copy;
    // Passed to bestOf as the untimed preparation: each run copies to a fresh id, and since the id
    // appears in the title, the titles differ too. Afterwards copy holds the id of the last run,
    // and the checks look at that one.
    const auto issue = [&] { copy = store.issueQueryId("HW").id; };
    const double committed = bench::bestOf(
        runs, [&] { definitions.copy(source, copy, "Kopie " + copy.text()); }, issue);
    bench::require(store.query(copy) && !store.setRows(copy, SetKind::Fields).empty(), "the report is copied");

    table::DataSession session;
    const double alone = bench::bestOf(
        runs,
        [&] {
            const QString folder = store.folder();
            table::Cursor& list = session.use(files::join(folder, "VX_LIST"));
            table::Assignments values{{"F_QUERY_ID", copy.text()}, {"F_DESCRIP", "Kopie " + copy.text()}};
            bench::require(list.seekIn("F_QUERY_ID", source.id.text()), "the source is there");
            // Carries over the remaining fields by the table's own schema, so a column added to
            // VX_LIST is copied as well. The values are read while the cursor stands on the source
            // row, before the append.
            for (const table::Field& field : list.schema()) {
                if (field.name != "F_QUERY_ID" && field.name != "F_DESCRIP") {
                    values.push_back({field.name, list.value(field.name)});
                }
            }
            {
                // The block ends the lock on VX_LIST before the tables of the sets are written.
                const table::Lock lock = list.lockTable();
                list.append(values);
            }
            for (const SetKind kind : {SetKind::Fields, SetKind::Sort}) {
                std::vector<table::Assignments> rows;
                // The rows get new keys, numbered from 1 under the id of the copy, while their
                // contents come from the source.
                for (int number = 1; const sestavy::SetRow& row : store.setRows(source.id, kind)) {
                    rows.push_back(row.values(copy.setKey(number++), kind));
                }
                saveAlone(session, files::join(folder, sestavy::tableOf(kind)), copy, rows);
            }
            for (const char* extension : {".FRT", ".FRX"}) {
                files::copyFile(files::join(layouts, source.id.cLayoutNameCol() + extension),
                                files::join(layouts, copy.cLayoutNameCol() + extension));
            }
        },
        issue);
    bench::require(store.query(copy) && !store.setRows(copy, SetKind::Fields).empty(), "the report is copied");
    bench::print({"Copy a report with its sets and layout, as one commit", committed, "each table's rows on their own",
                  alone, 2});
}

/// The same bytes that a save of one record writes, put in place by plain writes and synced once: what the save costs
/// without the order of writes and syncs that keeps it whole.
class PlainRecords {
public:
    explicit PlainRecords(const QString& path) : file_(path, files::Access::Write, files::Claim::Shared) {
        std::array<char, 12> header{};
        bench::require(file_.read(0, header) == header.size(), "the header is read");
        // A DBF header holds, in little-endian order, the number of records at byte 4, the length
        // of the header at byte 8 and the length of a record at byte 10. It is read once, so the
        // count must already be final when the file is opened.
        rows_ = qFromLittleEndian<quint32>(&header[4]);
        first_ = qFromLittleEndian<quint16>(&header[8]);
        size_ = qFromLittleEndian<quint16>(&header[10]);
    }

    // Reads the record first so that only its last eight bytes change, then writes it back whole.
    // The record must be at least eight bytes long.
    void change(table::RowId row, int version) {
        std::string record(size_, ' ');
        bench::require(file_.read(offsetOf(row), record) == record.size(), "the record is read");
        record.replace(record.size() - 8, 8, QString::number(version).rightJustified(8).toStdString());
        file_.write(offsetOf(row), record);
        file_.sync();
    }

    void append() {
        std::string record(size_, ' ');
        // A record of spaces is a blank one, as a space in its first byte means that it is not
        // deleted. The byte 0x1A marks the end of the file and moves behind the new record, which
        // overwrites the old mark.
        record += '\x1A';
        file_.write(offsetOf(++rows_), record);
        std::string count(4, '\0');
        qToLittleEndian(rows_, count.data());
        // The count in the header follows the record itself, and a single sync covers both writes.
        file_.write(4, count);
        file_.sync();
    }

private:
    // Records are numbered from 1 and follow the header without gaps: with a header of 296 bytes
    // and records of 100, record 3 starts at 296 + 2 * 100 = 496. The product is taken in 64 bits,
    // so a large table does not overflow it.
    [[nodiscard]] qint64 offsetOf(table::RowId row) const { return first_ + qint64{row - 1} * size_; }

    files::File file_;
    quint32 rows_ = 0;
    int first_ = 0;
    int size_ = 0;
};

/// A record of the register saved as a data form saves it, against the same bytes written plainly.
void compareRecordSaves(const QString& path) {
    table::DataSession session;
    table::Cursor& records = session.open(path);
    records.setBuffering(table::Buffering::Table);
    // Shared by the measurements below, so that names and keys do not repeat: the changes use 1 to
    // 25, and the appended keys run from HX000026 to HX000050.
    int version = 0;
    const double changed = bench::bestOf(runs, [&] {
        records.goTo(3);
        records.replace({{"NAZEVPC", QString("PC%1").arg(++version)}});
        bench::require(records.saveChanges() == table::SaveResult::Saved, "the record is saved");
    });
    const double appended = bench::bestOf(runs, [&] {
        records.append({{"CISLO", QString("HX%1").arg(++version, 6, 10, QChar('0'))}, {"NAZEVPC", "NOVY"}});
        bench::require(records.saveChanges() == table::SaveResult::Saved, "the record is saved");
    });
    // The cursor lets go of the table before PlainRecords opens the same file and reads a count
    // that includes the appended records.
    session.closeAll();

    PlainRecords plain(path + ".DBF");
    const double plainChange = bench::bestOf(runs, [&] { plain.change(4, ++version); });
    const double plainAppend = bench::bestOf(runs, [&] { plain.append(); });
    bench::print({"Save one record of a data form", changed, "the same bytes written, synced once", plainChange, 2});
    bench::print({"Append one record in a data form", appended, "the same bytes written, synced once", plainAppend, 2});
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir root;
    sample::createRoot(root.path(), {.computers = 300});
    support::ScriptedMessenger messenger;
    support::ScriptedWindows windows;
    host::Context context(messenger);
    sample::describeRoot(root.path(), host::Variant::Delmaro, context.globals);
    sestavy::Generator generator(context, windows, windows, "HW");

    compareRecordSaves(context.globals.inData("HARDWARE"));
    compareFilterSaves(generator.store, messenger);
    compareReportCopies(generator);
}
