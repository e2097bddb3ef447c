// A report's query as a whole process, beside the sqlite3 program on the same data.

#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/table_writer.h"
#include "support/measure.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using enum table::FieldType;

constexpr int runs = 5;
constexpr int rowCount = 200'000;

struct Lookup {
    QString name;
    int rows = 0;
};
// The order counts: hardwareSchema adds one key field for each entry, and writeHardware fills
// those fields by walking the same array.
const Lookup lookups[] = {{"OSOBY", 5000}, {"MISTA", 500}, {"FIRMY", 200}};

// These read the same in both dialects.
const QString joins = " FROM HW, OSOBY, MISTA, FIRMY"
                      " WHERE HW.OSOBY = OSOBY.CISLO AND HW.MISTA = MISTA.CISLO AND HW.FIRMY = FIRMY.CISLO";
const QString columns =
    "SELECT HW.CISLO, HW.NAZEV, HW.MODEL, HW.CENA, HW.KOUPENO, OSOBY.NAZEV, MISTA.NAZEV, FIRMY.NAZEV";
const QString report = columns + joins + " AND HW.CENA < 30000 ORDER BY OSOBY.NAZEV, HW.NAZEV";
const QString totals = "SELECT FIRMY.NAZEV, COUNT(*), SUM(HW.CENA)" + joins + " GROUP BY 1 ORDER BY 1";
// Reads HW alone, so this one measures the scan and the removal of duplicates without a join.
const QString values = "SELECT DISTINCT MODEL FROM HW ORDER BY 1";

// Padding with zeros makes the order of the texts the order of the numbers: 60000 becomes
// "00060000", which main compares with < as text. It also fills the eight characters of a key
// field exactly.
QString keyOf(int number) {
    return QString::number(number).rightJustified(8, '0');
}

/// A register of one size, as tables and as an sqlite3 database.
class Register {
public:
    // The lookups are written first, and random_ starts from a fixed seed, so registers of
    // different sizes hold the same lookups and agree in their first HW rows. The memory
    // comparison in main rests on this order of draws.
    explicit Register(int rows) {
        for (const Lookup& lookup : lookups) {
            writeLookup(lookup);
        }
        writeHardware(rows);
    }

    // Starts a new process for each query, so the times include its start and the opening of the
    // tables. The file is replaced by the next query that names it.
    void query(const QString& statement, const QString& file = "ours.csv") const {
        bench::run(queryTool(), {folder_.path(), statement, "CSV", folder_.filePath(file)});
    }
    double timeOf(const QString& statement) const {
        return bench::bestOf(runs, [&] { query(statement); });
    }

    /// The peak of the whole process, in megabytes.
    double memoryOf(const QString& statement) const {
        // GNU time writes the peak resident size to this file in kilobytes, apart from what the
        // tool itself prints. Dividing by 1024 gives megabytes: 51200 becomes 50.
        const QString peak = folder_.filePath("peak");
        bench::run("/usr/bin/time", {"-f", "%M", "-o", peak, queryTool(), folder_.path(), statement, "CSV",
                                     folder_.filePath("ours.csv")});
        return files::readAll(peak).trimmed().toDouble() / 1024;
    }

    void copyToSqlite() const {
        import("HW", hardwareSchema(), "");
        for (const Lookup& lookup : lookups) {
            import(lookup.name, lookupSchema(), ", PRIMARY KEY (CISLO)");
        }
        // The statistics for the sqlite3 planner are gathered from the rows present, so this comes
        // after the last import.
        sqlite({"ANALYZE"});
    }

    void compare(const QString& work, const QString& statement) const {
        const double ours = timeOf(statement);
        const QString output = ".output " + folder_.filePath("theirs.csv");
        // The header line is switched on because our CSV has one too, and linesOf counts it in
        // both files.
        const double theirs = bench::bestOf(runs, [&] { sqlite({".headers on", output, statement}); });
        // More than one line means at least one row below the header. Only the numbers of lines
        // are compared, not the contents of the files.
        bench::require(linesOf("ours.csv") > 1 && linesOf("ours.csv") == linesOf("theirs.csv"), "as many rows");
        bench::print({work, ours, "sqlite3, keys on the lookups", theirs, 0.5});
    }

private:
    // The query program has to lie in the same directory as this benchmark.
    static QString queryTool() { return files::join(QCoreApplication::applicationDirPath(), "delmaro-query"); }
    static table::Schema lookupSchema() {
        return {{"CISLO", Character, 8}, {"NAZEV", Character, 30}, {"POPIS", Character, 40}};
    }
    static table::Schema hardwareSchema() {
        std::vector<table::Field> fields = {{"CISLO", Character, 8},
                                            {"NAZEV", Character, 30},
                                            {"MODEL", Character, 20},
                                            {"CENA", Numeric, 10, 2},
                                            {"KOUPENO", Date}};
        for (const Lookup& lookup : lookups) {
            fields.push_back({lookup.name, Character, 8});
        }
        // Five fixed fields and three keys make 8, so the fillers run from UDAJ8 to UDAJ24 and
        // bring the record to 25 fields. They give the query columns that it has to pass over.
        while (fields.size() < 25) {
            fields.push_back({QString("UDAJ%1").arg(fields.size()), Character, 12});
        }
        return fields;
    }

    // Needs at least one syllable, as front() is taken from the result. No syllable is longer than
    // three letters, so word(4) has at most 12 and just fits a filler field, and word(10) has at
    // most 30 of the 40 in POPIS.
    QString word(int syllables) {
        static const QStringList parts = {"ba", "če", "do", "chu", "ka", "lí", "mo", "ná", "ře", "sta", "ši", "ži"};
        QString text;
        while (syllables-- > 0) {
            text += parts[random_.bounded(parts.size())];
        }
        return text.front().toUpper() + text.mid(1);
    }

    void writeLookup(const Lookup& lookup) {
        table::TableWriter writer(folder_.filePath(lookup.name + ".DBF"), {lookupSchema()});
        for (int row = 0; row < lookup.rows; ++row) {
            writer.append(std::vector<text::Value>{keyOf(row), word(4) + ' ' + word(3), word(10)});
        }
        writer.commit();
    }

    void writeHardware(int rows) {
        const table::Schema schema = hardwareSchema();
        table::TableWriter writer(folder_.filePath("HW.DBF"), {schema});
        // One row is reused for the whole table. The fillers keep this single word, while the
        // first eight values are overwritten for each record.
        std::vector<text::Value> row(schema.fields().size(), word(4));
        for (int number = 0; number < rows; ++number) {
            // Walks the row in the order of hardwareSchema, so a field added there before the
            // fillers needs its value here at the same place. CENA falls between 0 and 99,999.99,
            // so the report's condition CENA < 30000 keeps about three rows in ten.
            auto value = row.begin();
            *value++ = keyOf(number);
            *value++ = word(3) + ' ' + word(4);
            *value++ = word(3);
            *value++ = random_.bounded(10'000'000) / 100.0;
            *value++ = QDate(2010, 1, 1).addDays(random_.bounded(5000));
            for (const Lookup& lookup : lookups) {
                *value++ = keyOf(random_.bounded(lookup.rows));
            }
            writer.append(row);
        }
        writer.commit();
    }

    void sqlite(const QStringList& commands) const {
        // With -bail the program stops at the first failing command and exits with an error, which
        // bench::run turns into the end of the benchmark. The commands run in turn within one
        // process, so settings such as .output hold for the statement after them.
        bench::run("sqlite3", QStringList{"-bail", "-csv", folder_.filePath("copy.db")} + commands);
    }

    void import(const QString& table, const table::Schema& schema, const QString& constraint) const {
        QStringList declarations;
        for (const table::Field& field : schema) {
            // CENA must be REAL to be compared and summed as a number.
            declarations << field.name + (field.type == Numeric ? " REAL" : " TEXT");
        }
        query("SELECT * FROM " + table, "copy.csv");
        // The table is created before the import so that it gets these types, and --skip 1 then
        // drops the header line, which would otherwise become a row. The constraint goes inside
        // the parentheses, hence its leading comma: (CISLO TEXT, NAZEV TEXT, POPIS TEXT, PRIMARY
        // KEY (CISLO)).
        sqlite({QString("CREATE TABLE %1 (%2%3)").arg(table, declarations.join(", "), constraint),
                QString(".import --skip 1 %1 %2").arg(folder_.filePath("copy.csv"), table)});
    }

    qsizetype linesOf(const QString& file) const { return files::readAll(folder_.filePath(file)).count('\n'); }

    QTemporaryDir folder_;
    QRandomGenerator random_{1};
};

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const Register normal(rowCount);
    normal.copyToSqlite();
    normal.compare("Query: 200,000 rows, 3 joins, filter, sort, to CSV", report);
    normal.compare("Query: the same joins, totals of 200 groups", totals);
    normal.compare("Query: the distinct values of a field", values);

    // One million rows, compared only with our own smaller register, so no sqlite3 copy is made.
    // The goal of 6 leaves a little room above growth in proportion to the rows.
    const Register large(5 * rowCount);
    bench::print({"Query: five times the rows", large.timeOf(report), "200,000 rows", normal.timeOf(report), 6});
    // Keeps the numbers 0 to 59,999, which both registers hold with the same values. The results
    // are equal in size, so a higher peak comes from the rows read and not from the rows returned.
    const QString sameResult = columns + joins + " AND HW.CISLO < '00060000' ORDER BY OSOBY.NAZEV, HW.NAZEV";
    bench::print({"Query: memory, same result of five times the rows", large.memoryOf(sameResult), "200,000 rows",
                  normal.memoryOf(sameResult), 1.1, "MB"});
}
