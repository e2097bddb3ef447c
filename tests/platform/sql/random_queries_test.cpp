/*
 * Builds random statements in two dialects at once, runs one through select() and the other
 * through sqlite3 over the same rows, and expects equal answers. A Generator draws everything from
 * one seeded source, so the seed in a failure message is enough to get the same tables and queries
 * again. fill() makes the tables that the statements of query() name, so it has to run before they
 * are executed. Phrases are picked, filled with table names and joined in pairs, which keeps the
 * two spellings in step.
 */
#include "platform/sql/select.h"

#include "support/sqlite_database.h"
#include "support/testing.h"

#include <QRandomGenerator>

namespace sql {
namespace {

using enum table::FieldType;

/// The same thing in both dialects. "%1" and "%2" stand for tables.
struct Phrase {
    // A phrase given with one text is spelled alike in both dialects.
    QString ours;
    QString theirs = ours;
};

const std::vector<Phrase> links = {
    {"%1.K = %2.K"},
    {"%1.N = %2.N"},
    {"%1.K = %2.K AND %2.Z = %1.Z"},
    {"%1.K = %2.K AND %1.Z = %2.Z AND %1.D = %2.D"},
    {"%1.K = %2.K AND (%1.Z = %2.Z OR EMPTY(%2.K))", "%1.K = %2.K AND (%1.Z = %2.Z OR %2.K = '')"},
    {"%1.N = %2.N AND %1.P < %2.P"},
    {"(%1.K = %2.K OR %1.P = %2.P)"},
};
// On texts a single = compares the beginning and ignores letter case, hence LIKE 'al%': "Al",
// "alfa" and "Alfa 2" all match. A blank date is an empty text to sqlite3.
const std::vector<Phrase> filters = {
    {"%1.N > 1"},
    {"%1.P <= 20.5"},
    {"%1.S = 'al'", "%1.S LIKE 'al%'"},
    {"%1.S == 'beta'"},
    {"'ET' $ %1.S", "%1.S LIKE '%ET%'"},
    {".NOT. EMPTY(%1.D)", "%1.D <> ''"},
    {"%1.D >= {^2020-01-02}", "%1.D >= '2020-01-02'"},
    {"%1.L"},
};
const std::vector<Phrase> fields = {{"%1.K"}, {"%1.Z"}, {"%1.N"}, {"%1.P"}, {"%1.S"}, {"%1.D"}, {"%1.L"}};
// Sums of fractions are rounded to hide binary noise, and adding 0 turns a negative zero into a
// plain one. The 1e-9 lifts halves that are stored a little too low: an average of 1.005 is
// 1.00499... in binary and would round to 1.00 instead of 1.01. NOCASE makes sorting by that
// column ignore letter case.
const std::vector<Phrase> aggregates = {
    {"SUM(%1.P)", "ROUND(SUM(%1.P), 2) + 0"},
    {"SUM(%1.N * 2)"},
    {"AVG(%1.N)", "ROUND(AVG(%1.N) + 1e-9, 2)"},
    {"COUNT(%1.S)"},
    {"MAX(%1.S)", "MAX(%1.S) COLLATE NOCASE"},
    {"MIN(%1.P)"},
    {"MAX(%1.D)"},
};

class Generator {
public:
    explicit Generator(quint32 seed) : random_(seed) {}

    /// Keys differ in width and letter case and begin with each other; some are blank.
    void fill(table::DataSession& session, support::SqliteDatabase& database) {
        for (const QString& name : allTables_) {
            // K is 2 to 5 characters wide and N is of either number type, so joins meet keys of
            // unequal width and type.
            table::Cursor& cursor = session.createCursor(name, {{"K", Character, 2 + below(4)},
                                                                {"Z", Character, 2},
                                                                {"N", below(2) ? Numeric : Integer, 3},
                                                                {"P", Numeric, 8, 2},
                                                                {"S", Character, 8},
                                                                {"D", Date},
                                                                {"L", Logical}});
            for (int rows = 5 + below(25); rows > 0; --rows) {
                appendRow(cursor);
            }
            database.copy(cursor);
        }
    }

    /// sqlite3 is told the order that we promise without being asked.
    Phrase query() {
        std::ranges::shuffle(allTables_, random_);
        tables_ = allTables_.first(1 + below(4));
        const int kind = below(3);
        const bool distinct = kind == 1;
        const bool grouped = kind == 2;
        std::vector<Phrase> items = several(fields, 1 + below(3));
        // Taken before the aggregates are added, so that GROUP BY lists plain fields alone.
        const QString groups = joined(items, ", ").ours;
        std::ranges::copy(several(aggregates, grouped ? 2 : 0), std::back_inserter(items));
        const QStringList order = sortKeys(items, kind == 0);

        Phrase query = joined({{distinct ? "SELECT DISTINCT" : "SELECT"},
                               joined(items, ", "),
                               {"FROM " + tables_.join(", ") + " WHERE"},
                               condition(),
                               {grouped ? "GROUP BY " + groups : ""}},
                              " ");
        // Distinct rows get all their columns as last sort keys in both dialects. Grouped rows get
        // them in sqlite3's text alone, as select() is to return groups in that order unasked.
        const QStringList ownOrder = distinct ? order + QStringList{groups} : order;
        query.ours += ownOrder.isEmpty() ? "" : " ORDER BY " + ownOrder.join(", ");
        // Plain rows that tie must come in the order of the FROM list: for TB and TD the keys are
        // "TB.rowid, TD.rowid".
        const QString ties = kind == 0 ? tables_.join(".rowid, ") + ".rowid" : groups;
        query.theirs += " ORDER BY " + (order + QStringList{ties}).join(", ");
        return query;
    }

private:
    int below(qsizetype limit) { return random_.bounded(static_cast<int>(limit)); }
    QString oneOf(const QStringList& texts) { return texts[below(texts.size())]; }

    void appendRow(table::Cursor& cursor) {
        // P runs from -17.5 to 52.15 in steps of 0.35, so two decimals hold it exactly. One date
        // in four is blank, and the others are the first three days of January 2020.
        cursor.append({{"K", oneOf({"", "A", "a", "AB", "ab", "B", "B1", "E"})},
                       {"Z", oneOf({"01", "02"})},
                       {"N", below(6)},
                       {"P", (below(200) - 50) * 0.35},
                       {"S", oneOf({"", "Al", "alfa", "Alfa 2", "BETA", "beta", "Zeta", "7"})},
                       {"D", below(4) ? QDate(2020, 1, 1 + below(3)) : QDate()},
                       {"L", below(3) > 0}});
        if (below(10) == 0) {
            cursor.remove();
        }
    }

    Phrase pick(const std::vector<Phrase>& phrases, const QString& first, const QString& second = {}) {
        Phrase phrase = phrases[below(std::ssize(phrases))];
        return {phrase.ours.replace("%1", first).replace("%2", second),
                phrase.theirs.replace("%1", first).replace("%2", second)};
    }

    std::vector<Phrase> several(const std::vector<Phrase>& phrases, int count) {
        std::vector<Phrase> picked;
        std::generate_n(std::back_inserter(picked), count, [&] { return pick(phrases, oneOf(tables_)); });
        return picked;
    }

    static Phrase joined(const std::vector<Phrase>& phrases, const QString& separator) {
        QStringList ours;
        QStringList theirs;
        for (const Phrase& phrase : phrases) {
            ours << phrase.ours;
            theirs << phrase.theirs;
        }
        return {ours.join(separator), theirs.join(separator)};
    }

    /// A tree of links that is unrelated to the order of the FROM list, and now and then a cycle.
    Phrase condition() {
        std::vector<Phrase> terms = several(filters, below(2));
        // This group has at least one filter, so WHERE is never left empty. The parentheses keep
        // its ORs from spilling over the ANDs around it.
        terms.push_back(joined({{"("}, joined(several(filters, 1 + below(3)), " OR "), {")"}}, ""));
        QStringList tables = tables_;
        std::ranges::shuffle(tables, random_);
        // Each table is linked to one that stands before it in the shuffled list, so none is left
        // unconnected. After TC, TA, the table TD is linked to either of them.
        for (qsizetype table = 1; table < tables.size(); ++table) {
            terms.push_back(pick(links, tables[table], tables[below(table)]));
        }
        if (tables.size() > 2 && below(3) == 0) {
            terms.push_back(pick(links, tables.front(), tables.back()));
        }
        std::ranges::shuffle(terms, random_);
        return joined(terms, " AND ");
    }

    /// Averages are left out: they are sorted before they are rounded.
    QStringList sortKeys(const std::vector<Phrase>& items, bool anyField) {
        QStringList keys;
        for (int count = below(3); count > 0; --count) {
            // Positions count from 1 and mean the same column in both dialects. Fields outside the
            // list are for plain queries, where a result row comes from one row of each table.
            const int column = below(std::ssize(items));
            if (anyField && below(2)) {
                keys << pick(fields, oneOf(tables_)).ours + oneOf({" ASC", " DESC"});
            } else if (!items[column].ours.startsWith("AVG")) {
                keys << QString::number(column + 1) + oneOf({"", " DESC"});
            }
        }
        return keys;
    }

    QRandomGenerator random_;
    QStringList allTables_ = {"TA", "TB", "TC", "TD"};
    QStringList tables_;
};

TEST(RandomQueries, GiveTheRowsOfSqlite) {
    int withRows = 0;
    for (quint32 seed = 1; seed <= 4; ++seed) {
        Generator generator(seed);
        table::DataSession session;
        support::SqliteDatabase database;
        generator.fill(session, database);
        std::vector<Phrase> queries(100);
        QString script;
        for (Phrase& query : queries) {
            query = generator.query();
            // The mark lets one script answer all queries: the text between two marks belongs to
            // one query. No value in the tables contains it.
            script += query.theirs + "; SELECT '~';\n";
        }
        // Which spelling stands for texts that differ in letter case alone is not sqlite3's to say.
        const QStringList answers = database.rows(script).join('\n').toUpper().split('~');
        for (std::size_t index = 0; index < queries.size(); ++index) {
            const QStringList rows = support::comparableRows(select(session, queries[index].ours, "RESULT"));
            ASSERT_EQ(rows.join('\n').toUpper().trimmed(), answers[index].trimmed())
                << "seed " << seed << ": " << queries[index].ours.toStdString();
            withRows += rows.isEmpty() ? 0 : 1;
            session.close("RESULT");
        }
    }
    // Two empty answers are equal too, so most of the 400 queries must return rows for the
    // comparison to mean anything.
    EXPECT_GT(withRows, 300);
}

} // namespace
} // namespace sql
