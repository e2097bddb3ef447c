// Building an order, and keeping it right when another process writes.

#include "platform/table/data_session.h"
#include "platform/table/table_writer.h"
#include "support/measure.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <array>

namespace {

constexpr int rowCount = 200'000;

/// Writes the same rows to a table and to a database.
void createPeople(const QString& table, const QString& database) {
    using enum table::FieldType;
    const QStringList syllables{"čer", "no",  "vák", "chal", "u",  "pa",  "ří",
                                "ha",  "svo", "bo",  "da",   "ži", "šek", "dvo"};
    table::TableWriter writer(
        table, {{{"ID", Numeric, 8}, {"NAME", Character, 30}, {"NOTE", Character, 60}}, {{"NAME", "NAME"}}});
    // A fixed seed gives the same names in each run of the benchmark.
    QRandomGenerator random(1);
    // One transaction around the inserts, as sqlite3 would otherwise commit each of the 200,000 on
    // its own.
    QString script = "CREATE TABLE people (id, name, note); BEGIN;\n";
    for (int id = 1; id <= rowCount; ++id) {
        QString name;
        // Three to six syllables of at most four letters make at most 24 characters, which fit
        // NAME. None contains an apostrophe, so the names can stand in the SQL text as they are.
        for (int length = 3 + random.bounded(4); length > 0; --length) {
            name += syllables[random.bounded(syllables.size())];
        }
        const QString note = QString("Poznámka k osobě číslo %1").arg(id);
        writer.append(std::array<text::Value, 3>{id, name, note});
        script += QString("INSERT INTO people VALUES (%1, '%2', '%3');\n").arg(id).arg(name, note);
    }
    writer.commit();
    bench::run("sqlite3", {database}, QString(script + "COMMIT;").toUtf8());
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    table::DataSession session;
    // The number of arguments alone selects this role; the last measurement below starts this same
    // program with a table and a name.
    if (argc == 3) { // The other process: gives the first row of a table a new name.
        session.open(argv[1]).replace("NAME", argv[2]);
        return 0;
    }
    const QTemporaryDir folder;
    const QString table = folder.filePath("PEOPLE.DBF");
    const QString database = folder.filePath("people.db");
    createPeople(table, database);

    const auto seek = [&](const QString& name) { bench::require(session.use(table).seekIn("NAME", name), "a row"); };
    // Closing the tables before each run makes the seek build the order again. A name has at least
    // three syllables, so "čer" can only be found as the beginning of one.
    const double build = bench::bestOf(
        5, [&] { seek("čer"); }, [&] { session.closeAll(); });
    const double createIndex = bench::bestOf(
        5,
        [&] {
            // The setting holds for one connection only, so it goes in the same call as the index.
            bench::run("sqlite3", {database, "PRAGMA synchronous = OFF; CREATE INDEX byName ON people (name)"});
        },
        [&] {
            // The first run has no index to drop yet, hence IF EXISTS.
            bench::run("sqlite3", {database, "DROP INDEX IF EXISTS byName"});
        });
    bench::print({"Build a Czech order of 200,000 rows", build, "sqlite3, CREATE INDEX", createIndex, 1});

    // Grows by one x before each run, so the other process writes "Změnax", then "Změnaxx", and
    // the seek, which sees this variable by reference, looks for a name that the order cannot hold
    // yet. The session stays open here, so the order is brought up to date and not built from
    // nothing. The goal is a twentieth of the build time.
    QString name = "Změna";
    const double patch = bench::bestOf(
        5, [&] { seek(name); },
        [&] {
            bench::run(QCoreApplication::applicationFilePath(), {table, name += 'x'});
        });
    bench::print({"First seek after another process changed a row", patch, "building the order", build, 0.05});
}
