/*
 * Runs statements over two small tables in a temporary folder and compares the result's rows,
 * written with | between their values, with expected texts. The fixture writes the tables to disk,
 * and select() finds them through the folder that run() passes. The tables begin with a deleted
 * row, so the expected rows also show that such rows are left out. run() puts its result under one
 * alias, closing the one before, while tests that need several cursors use other aliases or
 * sessions.
 */
#include "platform/sql/column_names.h"
#include "platform/sql/select.h"

#include "platform/files/disk.h"
#include "platform/table/container.h"
#include "platform/table/table_writer.h"
#include "support/sqlite_database.h"
#include "support/testing.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>

namespace sql {
namespace {

using support::comparableRows;
using testing::ElementsAre;
using enum table::FieldType;
using Rows = std::vector<std::vector<text::Value>>;

struct Case {
    QString statement;
    QStringList rows;
};

class Select : public testing::Test {
protected:
    Select() {
        // The rows are chosen for their edge cases. "m1" differs from the key M1 in letter case,
        // "M10" merely begins with it, and H4 has no place at all. H2 and H4 share a name but for
        // its case, H1 and H5 share a date, and H3 has none.
        create("HW",
               {{"CISLO", Character, 4},
                {"NAZEV", Character, 12},
                {"MISTO", Character, 4},
                {"ZAVOD", Character, 2},
                {"CENA", Numeric, 7, 2},
                {"KOUPENO", Date},
                {"POZN", Memo}},
               {{"H1", "Chladič", "M2", "01", 9999.99, QDate(2020, 5, 1), "hlučný\r\nvětrák"},
                {"H2", "čtečka", "m1", "01", 0.1, QDate(2019, 1, 1), ""},
                {"H3", "Hub", "M10", "02", 9999.99, QDate(), "půjčený"},
                {"H4", "Čtečka", "", "02", 0.2, QDate(2021, 2, 3), "Půjčený "},
                {"H5", "Disk", "M2", "02", -5.0, QDate(2020, 5, 1), ""}});
        create("MISTA", {{"CISLO", Character, 2}, {"NAZEV", Character, 8}, {"ZAVOD", Character, 2}},
               {{"M1", "Sklad", "01"}, {"M2", "Účtárna", "01"}, {"M2", "Dílna", "02"}});
        auto container = table::Container::create(folder.path("DATA.DBC"));
        container.addTable("HW");
        container.addTable("MISTA");
        container.save();
    }

    void create(const QString& name, const table::Schema& schema, const Rows& rows) const {
        table::TableWriter writer(folder.path(name + ".DBF"), {.schema = schema, .container = "DATA.DBC"});
        // The first row is written twice, once as deleted, so a query that took deleted rows would
        // show it doubled. `rows` must not be empty.
        writer.append(rows.front(), /*deleted=*/true);
        for (const auto& row : rows) {
            writer.append(row);
        }
        writer.commit();
    }

    table::Cursor& run(const QString& statement) {
        // The alias has to be free before the next result takes it, so a cursor from one call is
        // not to be used after the next.
        session.close("RESULT");
        return select(session, statement, "RESULT", {folder.path()});
    }

    void expectRows(const std::vector<Case>& cases) {
        for (const auto& [statement, rows] : cases) {
            EXPECT_EQ(comparableRows(run(statement)), rows) << statement.toStdString();
        }
    }

    QString namesOf(const QString& items) {
        QStringList names;
        for (const table::Field& field : run("SELECT " + items + " FROM HW, MISTA").schema()) {
            names << field.name;
        }
        return names.join(' ');
    }

    support::TempFolder folder;
    table::DataSession session;
};

// Names sort the Czech way, with Ch after H. Rows that tie keep the table's order even under DESC:
// H2's "čtečka" stays before H4's "Čtečka". ORDER BY CENA means the result's column where one has
// that name, so H4 with -0.2 comes first, whereas WHERE still reads the table's field. A blank
// date sorts below all others.
TEST_F(Select, FiltersAndSorts) {
    session.environment.set("nLimit", 1);
    expectRows({
        {"SELECT * FROM MISTA", {"M1|Sklad|01", "M2|Účtárna|01", "M2|Dílna|02"}},
        {"select nazev from hw order by 1", {"čtečka", "Čtečka", "Disk", "Hub", "Chladič"}},
        {"SELECT NAZEV FROM HW ORDER BY HW.NAZEV DESC", {"Chladič", "Hub", "Disk", "čtečka", "Čtečka"}},
        {"SELECT CISLO FROM HW ORDER BY KOUPENO DESC, CENA ASC", {"H4", "H5", "H1", "H2", "H3"}},
        {"SELECT CISLO, -CENA AS CENA FROM HW WHERE CENA < m.nLimit ORDER BY CENA", {"H4|-0.2", "H2|-0.1", "H5|5"}},
        {"SELECT CISLO FROM HW WHERE NAZEV = 'ČT' .OR. 'větrák' $ POZN", {"H1", "H2", "H4"}},
        {"SELECT CENA + 6, TRIM(NAZEV) + '!' FROM HW WHERE CISLO = 'H5'", {"1|Disk!"}},
        {"SELECT POZN FROM HW WHERE .NOT. EMPTY(POZN) ORDER BY 1 DESC", {"půjčený", "Půjčený", "hlučný\r\nvětrák"}},
        {"SELECT CISLO FROM HW WHERE .F.", {}},
    });
}

// Of equal rows the first one stays, with its own spelling, and letter case and trailing blanks
// make no difference. Sorting comes before dropping: by CENA the first row is H5 with -5, of plant
// 02, and the first of plant 01 is H2 with 0.1, hence 02 before 01.
TEST_F(Select, DropsRepeatedRows) {
    expectRows({
        {"SELECT DISTINCT NAZEV FROM HW", {"Chladič", "čtečka", "Hub", "Disk"}},
        {"SELECT DISTINCT POZN FROM HW", {"hlučný\r\nvětrák", "", "půjčený"}},
        {"SELECT DISTINCT ZAVOD FROM HW ORDER BY CENA", {"02", "01"}},
        {"SELECT DISTINCT COUNT(*) FROM HW GROUP BY NAZEV", {"2", "1"}},
    });
}

// H3's "M10" finds no partner, although it begins with M1. M2 stands twice in MISTA, so H1 and H5
// appear twice.
TEST_F(Select, JoinsOnWholeKeysInTheOrderOfTheFirstTable) {
    expectRows({
        {"SELECT HW.CISLO, MISTA.NAZEV FROM HW, MISTA WHERE HW.MISTO = MISTA.CISLO",
         {"H1|Účtárna", "H1|Dílna", "H2|Sklad", "H5|Účtárna", "H5|Dílna"}},
        {"SELECT HW.CISLO, MISTA.NAZEV FROM MISTA, HW WHERE HW.MISTO = MISTA.CISLO",
         {"H2|Sklad", "H1|Účtárna", "H5|Účtárna", "H1|Dílna", "H5|Dílna"}},
        {"SELECT HW.CISLO FROM HW, MISTA WHERE (MISTO = MISTA.CISLO .OR. .F.) .AND. MISTA.NAZEV = 'S'", {"H2"}},
    });
    // Compared byte by byte, "m1" is no longer M1, and H2 drops out.
    session.settings.comparison.collation = text::Collation::Machine;
    expectRows({{"SELECT DISTINCT HW.CISLO FROM HW, MISTA WHERE HW.MISTO = MISTA.CISLO", {"H1", "H5"}}});
}

TEST_F(Select, JoinsSeventeenTablesWhateverTheirOrder) {
    // Joined on the plant alone, as the FROM list suggests, this would never end.
    constexpr int rowCount = 50;
    QStringList tables;
    QStringList terms;
    for (int number = 0; number < 17; ++number) {
        table::Cursor& cursor = session.createCursor(QString("T%1").arg(number),
                                                     {{"ID", Integer}, {"NEXT", Numeric, 3}, {"ZAVOD", Character, 2}});
        for (int row = 0; row < rowCount; ++row) {
            cursor.append({{"ID", row}, {"NEXT", (row + 1) % rowCount}, {"ZAVOD", "01"}});
        }
        // Even numbers go to the front and odd ones to the end, giving T16, T14, ... T0, T1, T3,
        // ... T15. Most neighbours in the list are thus linked by no NEXT, merely through the
        // plant that all rows share.
        tables.insert(number % 2 == 0 ? 0 : tables.size(), cursor.alias());
        if (number > 0) {
            terms << QString("T%1.ZAVOD = T16.ZAVOD AND T%1.NEXT = T%2.ID").arg(number - 1).arg(number);
        }
    }
    const QString from = " FROM " + tables.join(", ") + " WHERE " + terms.join(" AND ");
    // A row of T0 leads to one row of T16 whose ID is 16 further on, modulo 50, so 50 rows result.
    // T16 comes first in FROM, so the last row has its ID 49, and T0's is 49 - 16 = 33.
    expectRows({{"SELECT COUNT(*), T0.ID, T16.ID" + from, {"50|33|49"}}});
}

// A plain column in a group takes its value from the group's last row: H2 for plant 01, H5 for
// plant 02. Blank memos are counted, and averages are rounded to two decimals, as 10000.09 / 2 =
// 5000.045 becomes 5000.05. Without any matching row there is no result row, not even a count of
// 0.
TEST_F(Select, GroupsRows) {
    expectRows({
        {"SELECT ZAVOD, CISLO, COUNT(POZN), SUM(CENA), AVG(CENA) FROM HW GROUP BY 1",
         {"01|H2|2|10000.09|5000.05", "02|H5|3|9995.19|3331.73"}},
        {"SELECT MIN(NAZEV), MAX(NAZEV), MIN(KOUPENO), MAX(KOUPENO) FROM HW", {"čtečka|Chladič||2021-02-03"}},
        {"SELECT SUM(CENA) FROM HW ORDER BY 1 ASC GROUP BY HW.NAZEV", {"-5", "0.3", "9999.99", "9999.99"}},
        {"SELECT CISLO FROM HW GROUP BY ZAVOD DESC", {"H5", "H2"}},
        {"SELECT ZAVOD FROM HW GROUP BY 1 ORDER BY COUNT(*) DESC", {"02", "01"}},
        {"SELECT HW.CISLO, MISTA.NAZEV, COUNT(*) FROM MISTA, HW WHERE MISTO = MISTA.CISLO AND CENA > 0",
         {"H1|Dílna|3"}},
        {"SELECT COUNT(*) FROM HW WHERE CENA > 10000", {}},
    });
}

// Names are cut to ten characters, and those that clash get _A, _B and so on, cut further to make
// room. An expression is named after its position. A name that the statement gives with AS is
// kept, so the two maxima skip MAX_NAZE_A and start at B.
TEST_F(Select, NamesItsColumns) {
    EXPECT_EQ(namesOf("HW.NAZEV, CENA, MISTA.NAZEV, CENA * 2, 1 AS dlouhy_nazev"),
              "NAZEV_A CENA NAZEV_B EXP_4 DLOUHY_NAZ");
    EXPECT_EQ(namesOf("SUM(CENA), AVG(CENA), COUNT(CENA), MAX(KOUPENO), MIN(CENA), COUNT(*), SUM(CENA * 2)"),
              "SUM_CENA AVG_CENA CNT_CENA MAX_KOUPEN MIN_CENA CNT SUM_EXP_7");
    EXPECT_EQ(namesOf("MAX(HW.NAZEV), MAX(MISTA.NAZEV), 1 AS MAX_NAZE_A"), "MAX_NAZE_B MAX_NAZE_C MAX_NAZE_A");
    EXPECT_TRUE(namesOf(QStringList(28, "MISTO").join(',')).endsWith("MISTO_Z MISTO_AA MISTO_AB"));
}

TEST(ColumnNames, ComeInOnePassHoweverManyShareOne) {
    // Tens of thousands of columns of one name, which would take hours if each searched the names before it anew.
    const std::vector<Item> items(20'000, Item{.name = "DLOUHY_NAZ"});
    const QStringList names = columnNames(items);
    // Suffixes of one to three letters number 26 + 676 + 17,576 = 18,278, less the one skipped.
    // The last of the 20,000 names is therefore the 1,723rd with four letters, which is ACOG.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    // Among the suffixes of three letters, DLOUHY_NAZ itself is taken and skipped.
    EXPECT_EQ(std::tuple(names[0], names[26], names[702], names.last()),
              std::tuple("DLOUHY_N_A", "DLOUHY__AA", "DLOUHY_AAA", "DLOUH_ACOG"));
}

// A name that two tables share is refused as unknown unless it is qualified, and grouping by an
// aggregate is a bad argument. After a failure the session must hold no cursor, neither a result
// nor a table opened for the statement.
TEST_F(Select, NamesTheCulpritAndLeavesNothingBehind) {
    struct Failure {
        const char* statement;
        platform::ErrorNumber number;
        const char* culprit;
    };
    const Failure failures[] = {
        {"SELECT CISLO HW", platform::SyntaxError, "HW"},
        {"SELECT CISLO FROM HW INTO TABLE X", platform::SyntaxError, "INTO"},
        {"SELECT CISLO FROM '../HW'", platform::SyntaxError, "../HW"},
        {"SELECT CISLO FROM HW ORDER BY 1 ORDER BY 1", platform::SyntaxError, "ORDER"},
        {"SELECT CISLO FROM HW, NENI", platform::FileNotFound, "NENI"},
        {"SELECT CENA FROM HW, HW", platform::AliasInUse, "HW"},
        {"SELECT HW.NENI FROM HW", platform::UnknownName, "HW.NENI"},
        {"SELECT CENA FROM HW WHERE MISTA.CISLO = 'M'", platform::UnknownName, "MISTA.CISLO"},
        {"SELECT NAZEV FROM HW, MISTA", platform::UnknownName, "NAZEV"},
        {"SELECT SUM(HW.NAZEV) FROM HW", platform::TypeMismatch, "HW.NAZEV"},
        {"SELECT CENA FROM HW, MISTA WHERE HW.CENA = MISTA.CISLO", platform::TypeMismatch, "HW.CENA"},
        {"SELECT CENA FROM HW WHERE HW.NAZEV", platform::TypeMismatch, "HW.NAZEV"},
        {"SELECT CENA FROM HW ORDER BY 2", platform::BadArgument, "2"},
        {"SELECT SUM(CENA) FROM HW GROUP BY 1", platform::BadArgument, "SUM_CENA"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.statement);
        const auto error = support::errorOf([&] { run(failure.statement); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number(), failure.number);
        EXPECT_THAT(error->what(), testing::HasSubstr(failure.culprit));
        EXPECT_TRUE(session.cursors().empty());
    }
    // With no folder given, HW can only be the alias of an open cursor, and there is none.
    EXPECT_EQ(support::errorNumberOf([&] { select(session, "SELECT * FROM HW", "R"); }), platform::UnknownAlias);
}

TEST_F(Select, SeesItsOwnTransactionAndLeavesCursorsAlone) {
    const QString statement = "SELECT HW.CISLO, MISTA.NAZEV FROM HW, MISTA WHERE HW.MISTO = MISTA.CISLO"
                              " AND (HW.ZAVOD = MISTA.ZAVOD OR EMPTY(MISTA.CISLO))";
    table::Cursor& hardware = session.open(folder.path("HW"));
    // The filter and position belong to this cursor alone: the query still returns rows other than
    // H3, and the cursor stands on H3 afterwards.
    hardware.setFilter("CISLO = 'H3'");
    hardware.first();
    const QByteArray onDisk = folder.read("MISTA.DBF");
    {
        const table::Transaction transaction(session);
        // The appended row is blank, so its empty CISLO matches H4's empty MISTO and adds "H4|" to
        // the result. It stays within the transaction: another session gets 3 rows and the file
        // does not change. The transaction ends uncommitted with the block, and this session is
        // back to 3 rows as well.
        session.open(folder.path("MISTA")).append();
        expectRows({{statement, {"H1|Účtárna", "H2|Sklad", "H4|", "H5|Dílna"}}});

        table::DataSession otherUser;
        EXPECT_EQ(select(otherUser, statement, "R", {folder.path()}).rowCount(), 3);
        EXPECT_EQ(folder.read("MISTA.DBF"), onDisk);
    }
    EXPECT_EQ(run(statement).rowCount(), 3);
    EXPECT_EQ(hardware.text("CISLO"), "H3");
}

TEST_F(Select, WritesATableButNeverOverOneThatItReads) {
    const QString statement = "SELECT CISLO, CENA, POZN FROM HW WHERE ZAVOD = '01'";
    const table::Cursor& result = selectIntoTable(session, statement, folder.path("o 1.DBF"), "OUT", {folder.path()});
    EXPECT_THAT(comparableRows(result), ElementsAre("H1|9999.99|hlučný\r\nvětrák", "H2|0.1|"));
    EXPECT_EQ(result.schema(), run(statement).schema());
    // The memo column needs a file of its own beside the table.
    EXPECT_TRUE(files::isFile(folder.path("o 1.FPT")));

    const auto overwrite = [&] { selectIntoTable(session, statement, folder.path("HW.DBF"), "X", {folder.path()}); };
    EXPECT_EQ(support::errorNumberOf(overwrite), platform::AccessDenied);
    EXPECT_EQ(run("SELECT * FROM HW").rowCount(), 5);
}

// Runs the query program as a process of its own and goes by its exit code, 1 for a refusal and 0
// for success. Both the existing CSV file and the source table have to keep their bytes after the
// refusals.
TEST_F(Select, TheProbeNeverWritesOverATableThatItReadsNorAfterAnError) {
    folder.write("OLD.CSV", "old");
    const QByteArray table = folder.read("HW.DBF");
    const auto probe = [&](const QString& statement, const QString& type, const QString& file) {
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + "/delmaro-query",
                      {folder.path(), statement, type, folder.path(file)});
        EXPECT_TRUE(process.waitForFinished());
        return process.exitCode();
    };
    EXPECT_EQ(probe("SELECT CISLO FROM HW WHERE NENI = 1", "CSV", "OLD.CSV"), 1);
    for (const char* type : {"CSV", "NDB_DBF"}) {
        EXPECT_EQ(probe("SELECT HW.CISLO FROM HW, MISTA WHERE .T.", type, "HW.DBF"), 1) << type;
    }
    EXPECT_EQ(folder.read("OLD.CSV"), "old");
    EXPECT_EQ(folder.read("HW.DBF"), table);
    // The same target is accepted for a valid statement, so the first refusal came from the
    // unknown field and not from the file's being there.
    EXPECT_EQ(probe("SELECT CISLO FROM HW WHERE .T.", "CSV", "OLD.CSV"), 0);
}

TEST_F(Select, ReportsProgressUpToItsTotal) {
    table::Cursor& large = session.createCursor("LARGE", {{"N", Integer}});
    const text::Datum one[] = {{.number = 1}};
    for (int row = 0; row < 20'000; ++row) {
        large.appendData(one);
    }
    std::vector<qint64> reports;
    // The total is the number of rows read, 20,000, although the query returns a single row.
    // Reports may repeat a value but not go back, and the last one has to reach the total.
    const auto progress = [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, 20'000);
        reports.push_back(done);
    };
    EXPECT_EQ(select(session, "SELECT SUM(N) FROM LARGE", "R", {.progress = progress}).integer("SUM_N"), 20'000);
    ASSERT_GT(reports.size(), 2U);
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    EXPECT_EQ(reports.back(), 20'000);
}

} // namespace
} // namespace sql
