// What it costs that a change to the definition store is one commit: the same rows written each on their own.

#include "app/sample/root.h"
#include "forms/manager/definitions.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/store/tables.h"
#include "support/measure.h"
#include "support/sample/scripted_windows.h"
#include "support/scripted_messenger.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using sestavy::QueryId;
using sestavy::SetKind;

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
    table::Cursor& buffered = session.open(path, {.alias = "SAVING"});
    buffered.setBuffering(table::Buffering::Table);
    const table::Lock lock = buffered.lockTable();
    std::vector<table::RowId> places = buffered.rowsWithKey("F_QUERY_ID", id.keyPrefix());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index < places.size()) {
            buffered.goTo(places[index]);
            buffered.replace(rows[index]);
        } else {
            buffered.append(rows[index]);
        }
    }
    bench::require(buffered.saveChanges() == table::SaveResult::Saved, "the rows are saved");
    session.close(buffered);
}

/// The row of `VX_LIST`, written at once.
void updateAlone(table::DataSession& session, const QString& store, const QueryId& id,
                 const table::Assignments& values) {
    table::Cursor& list = session.use(files::join(store, "VX_LIST"));
    bench::require(list.seekIn("F_QUERY_ID", id.text()), "the query is there");
    const table::Lock lock = list.lockRow();
    list.replace(values);
}

void compareFilterSaves(sestavy::DefinitionStore& store, platform::Messenger& messenger) {
    const QueryId ours("HW", 9'000'001);
    const QueryId theirs("HW", 9'000'002);
    // Titles of their own, as no two definitions of one id may share one.
    bench::require(VX_SAVE(store, messenger, ours, "Deset", tenConditions(0)) &&
                       VX_SAVE(store, messenger, theirs, "Jiných deset", tenConditions(0)),
                   "the filters are saved");
    int version = 0;
    const double committed = bench::bestOf(runs, [&] {
        bench::require(VX_SAVE(store, messenger, ours, "Deset", tenConditions(++version)), "the filter is saved");
    });
    table::DataSession session;
    const double alone = bench::bestOf(runs, [&] {
        updateAlone(session, store.folder(), theirs,
                    {{"F_DESCRIP", "Jiných deset"}, {"F_COND_SUM", static_cast<int>(sestavy::nCond_max)}});
        std::vector<table::Assignments> rows;
        for (int number = 1; const sestavy::Condition& condition : tenConditions(++version)) {
            rows.push_back({{"F_QUERY_ID", theirs.conditionKey(number++)},
                            {"F_FIELD", condition.left},
                            {"F_OPER", condition.operatorText},
                            {"F_COMPARE", condition.value},
                            {"F_CONNECT", "AND"}});
        }
        saveAlone(session, files::join(store.folder(), "VX_COND"), theirs, rows);
    });
    bench::require(store.conditionRows(ours).size() == sestavy::nCond_max &&
                       store.conditionRows(theirs).size() == sestavy::nCond_max,
                   "both hold ten conditions");
    bench::print(
        {"Save a filter of ten conditions, as one commit", committed, "each table's rows on their own", alone, 2});
}

void compareReportCopies(sestavy::Generator& generator) {
    sestavy::DefinitionStore& store = generator.store;
    std::vector<sestavy::QueryRow> reports = store.queries("HW");
    std::erase_if(reports, [](const sestavy::QueryRow& query) { return query.isFilter; });
    const sestavy::QueryRow source = reports.front();
    const QString layouts = generator.context.globals.PathSestQ;
    for (const char* extension : {".FRX", ".FRT"}) {
        files::writeAll(files::join(layouts, source.id.cLayoutNameCol() + extension), QByteArray(64 * 1024, 'x'));
    }
    forms::Definitions definitions(generator);
    QueryId copy;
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
            for (const table::Field& field : list.schema()) {
                if (field.name != "F_QUERY_ID" && field.name != "F_DESCRIP") {
                    values.push_back({field.name, list.value(field.name)});
                }
            }
            {
                const table::Lock lock = list.lockTable();
                list.append(values);
            }
            for (const SetKind kind : {SetKind::Fields, SetKind::Sort}) {
                std::vector<table::Assignments> rows;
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

    compareFilterSaves(generator.store, messenger);
    compareReportCopies(generator);
}
