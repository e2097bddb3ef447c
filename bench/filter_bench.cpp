// Filtering a data form's table and counting what is left, as the form does for its caption.

#include "app/sample/root.h"
#include "platform/convert/convert.h"
#include "platform/table/data_session.h"
#include "support/measure.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// Copies the computers and their accessories into an SQLite database, then times the same two
// counts on both sides. The copies come first, then the orders and the relation that tie
// accessories to their computer. Each comparison requires equal counts before it prints the times.
constexpr int computers = 200'000;

/// Copies every field of the table, so that both sides have rows of the same content to scan.
void copyInto(const QString& database, table::Cursor& rows, const QString& csv) {
    convert::write(rows, convert::Format::Csv, csv);
    QStringList columns;
    for (const table::Field& field : rows.schema()) {
        // Numbers must become REAL: in a TEXT column SQLite would compare CENA as text, where
        // "9000" is greater than "20000".
        columns << QString("\"%1\" %2").arg(field.name, field.shape().type == text::Type::Number ? "REAL" : "TEXT");
    }
    // The table already exists when .import runs, so the CSV's line of field names would become a
    // row without --skip 1.
    const QString script = "CREATE TABLE %1 (%2);\n.import --csv --skip 1 '%3' %1\n";
    bench::run("sqlite3", {database}, script.arg(rows.alias(), columns.join(','), csv).toUtf8());
}

void compare(const QString& work, table::Cursor& rows, const QString& condition, const QString& database,
             const QString& statement) {
    int count = 0;
    QByteArray answer;
    const double ours = bench::bestOf(7, [&] {
        rows.setFilter(condition);
        count = rows.count();
    });
    // This time includes starting the sqlite3 process and opening the database.
    const double theirs = bench::bestOf(7, [&] { answer = bench::run("sqlite3", {database, statement}); });
    // An answer that is no number converts to 0, so requiring a count above 0 keeps it from
    // passing as a match.
    bench::require(count > 0 && count == answer.trimmed().toInt(), "both count the same rows");
    bench::print({work, ours, "sqlite3, count(*)", theirs, 1});
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir root;
    const QString database = root.filePath("register.db");
    sample::createRoot(root.path(), {.computers = computers});

    table::DataSession session;
    table::Cursor& hardware = session.open(root.filePath("DATA/HARDWARE"));
    table::Cursor& accessories = session.open(root.filePath("DATA/PRISLUSE"));
    copyInto(database, hardware, root.filePath("rows.csv"));
    copyInto(database, accessories, root.filePath("rows.csv"));
    // Gives SQLite the same help for the join that the PRIRAD order gives the relation.
    bench::run("sqlite3", {database, "CREATE INDEX byComputer ON PRISLUSE (PRIRAD)"});
    hardware.setOrder("CISLO");
    accessories.setOrder("PRIRAD");
    hardware.relate(accessories, "CISLO");

    compare("Filter and count 200,000 computers", hardware, R"(HARDWARE.CENA>20000 AND HARDWARE.NAZEVPC="PC")",
            database, "SELECT count(*) FROM HARDWARE WHERE CENA > 20000 AND NAZEVPC LIKE 'PC%'");
    // Set only now, because from here on a computer counts once for each matching accessory: two
    // of them above 3000 make two rows, as in the SQL join. A computer without accessories has a
    // null p.CENA there and drops out.
    hardware.setSkip(&accessories);
    compare("The same by a field of their accessories", hardware, "PRISLUSE.CENA>3000", database,
            "SELECT count(*) FROM HARDWARE h LEFT JOIN PRISLUSE p ON p.PRIRAD = h.CISLO WHERE p.CENA > 3000");
}
