// What the generator adds to the SELECT and the file that a stored report comes down to.

#include "app/sample/root.h"
#include "platform/convert/convert.h"
#include "platform/files/disk.h"
#include "platform/sql/select.h"
#include "sestavy/run/driver.h"
#include "support/measure.h"
#include "support/sample/scripted_windows.h"
#include "support/scripted_messenger.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace sestavy;

// Sets both the size of the sample and the number of lines that main expects in the written file.
constexpr int computers = 200'000;
// Spells out by hand what storeReport stores: the same four fields, and ORDER BY 4, 1, which
// counts the SELECT columns and so means CIS_ORGA.NAZEV, then HARDWARE.CISLO. The two must change
// together, or the files compared in main differ.
constexpr auto statement = "SELECT HARDWARE.CISLO, HARDWARE.NAZEVPC, HARDWARE.CENA, CIS_ORGA.NAZEV "
                           "FROM HARDWARE, CIS_ORGA "
                           "WHERE EMPTY(HARDWARE.CISLO) = .F. AND HARDWARE.ORG_CS = CIS_ORGA.CISLO ORDER BY 4, 1";

QueryId storeReport(DefinitionStore& store) {
    const QueryId id = store.issueQueryId("HW").id;
    const SetRow fields[]{{"HARDWARE.CISLO"}, {"HARDWARE.NAZEVPC"}, {"HARDWARE.CENA"}, {"CIS_ORGA.NAZEV"}};
    const SetRow sort[]{{"CIS_ORGA.NAZEV"}, {"HARDWARE.CISLO"}};
    bench::require(store.addQuery({.id = id, .outputCode = "CSV", .outputName = "STORED", .browse = false}) &&
                       store.saveSetRows(id, SetKind::Fields, fields) && store.saveSetRows(id, SetKind::Sort, sort),
                   "the report is stored");
    return id;
}

void selectAndWrite(const host::Globals& globals) {
    table::DataSession session;
    // Declared after the session, so it ends first. The row appended below carries no values, so a
    // computer whose ORG_CS is blank still finds a partner in the join.
    const table::Transaction neverCommitted(session);
    session.open(globals.Path + "/CIS_ORGA").append();
    convert::write(sql::select(session, statement, "RESULT", {globals.Path}), convert::Format::Csv,
                   globals.absolute("BARE.CSV"));
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir root;
    support::ScriptedMessenger messenger;
    support::ScriptedWindows windows;
    host::Context context(messenger);
    sample::createRoot(root.path(), {.computers = computers});
    sample::describeRoot(root.path(), host::Variant::Delmaro, context.globals);

    Generator generator(context, windows, windows, "HW");
    // Taken before the report is stored, so this first query cannot be the new report. front()
    // needs a list with at least one query.
    const QueryId everything = generator.store.queries("HW").front().id;
    const QueryId report = storeReport(generator.store);
    const double stored = bench::bestOf(7, [&] { VX_SQL(generator, report, everything); });
    const double bare = bench::bestOf(7, [&] { selectAndWrite(context.globals); });

    const QByteArray file = files::readAll(root.filePath("STORED.CSV"));
    // The line count rules out two files that are equal but short: with 200,000 computers, more
    // than 180,000 line ends are required.
    bench::require(file.count('\n') > computers * 9 / 10 && file == files::readAll(root.filePath("BARE.CSV")),
                   "both write the same file");
    bench::print({"Stored report over 200,000 computers, to CSV", stored, "the bare SELECT and write", bare, 1.2});
}
