/*
 * Runs reports on the sample data of both variants and checks their joins against SQLite, their
 * output to files, and what happens when a run is killed or meets another one. setUp opens a run
 * with the first delivered filter of an id, and rowsOf runs it with given fields and catches the
 * rows in the browse window. For the joins, Peer gathers these rows together with a matching SQL
 * script, and compares both sides once at the end.
 */
#include "platform/files/disk.h"
#include "sestavy/conditions/field_dictionary.h"
#include "sestavy/joins/join_rules.h"
#include "sestavy/joins/resolution.h"
#include "sestavy/run/output_name.h"
#include "support/processes.h"
#include "support/sample/sample_root.h"
#include "support/sample/scripted_windows.h"
#include "support/sqlite_database.h"
#include "support/testing.h"

#include <csignal>

namespace sestavy {
namespace {

using host::Variant;
using testing::IsEmpty;

class SampleReports : public testing::TestWithParam<Variant> {
protected:
    /// Opens the set-up of a browse over the delivered filter on all rows, and gives it to `work`.
    void setUp(const QString& id, const std::function<void(RunContext&)>& work) {
        // The run refers to this generator, which ends with the call, so work must not keep the
        // run for later.
        Generator generator(root.context, windows, windows, id);
        RunContext run{.generator = generator,
                       .VybFiltr = generator.store.queries(id).at(0).id,
                       .cOutput_type = OutputType::Browse};
        run.aCondition = conditionsForRun(generator, run.VybFiltr).value();
        work(run);
    }

    QStringList rowsOf(RunContext& run, const FieldSet& fields) {
        QStringList rows;
        // The hook writes into the list of this call, so each later run has to set its own, as it
        // does by coming through here.
        windows.onBrowse = [&](table::Cursor& result, const auto&) { rows = support::comparableRows(result); };
        run.aFld_list = fields;
        EXPECT_EQ(runReport(run), RunOutcome::Executed);
        return rows;
    }

    /// Reports the main table of each id with each table that its dictionary offers.
    void joinAsSqliteDoes(const QStringList& ids);

    /// Computers with their units, which takes a blank row.
    static FieldSet computersAndUnits(RunContext& run) {
        const auto dictionary = run.generator.store.dictionary("HW");
        return {{*fieldNamed(dictionary, "HARDWARE.CISLO")}, {*fieldNamed(dictionary, "CIS_ORGA.NAZEV")}};
    }

    // Files are kept by name and content, so a changed, a lost and a left-over file all make two
    // snapshots differ.
    [[nodiscard]] QMap<QString, QByteArray> snapshot() const {
        QMap<QString, QByteArray> contents;
        for (const QString folder : {"DATA/", "GEN_SEST/"}) {
            for (const QString& name : files::listFiles(root.folder.path(folder))) {
                contents[folder + name] = root.folder.read(folder + name);
            }
        }
        return contents;
    }

    support::SampleRoot root{GetParam()};
    support::ScriptedWindows windows;
};

/// The first text field of each table that a dictionary offers.
FieldSet oneFieldPerTable(const std::vector<DictionaryField>& dictionary) {
    FieldSet fields;
    for (const DictionaryField& field : dictionary) {
        // Only the table chosen last is compared. That is enough while the fields of a table lie
        // together in the dictionary; a table that came back later would be taken again.
        if (field.type == FieldKind::Text &&
            (fields.empty() || FieldName::of(fields.back().field.name).table != FieldName::of(field.name).table)) {
            fields.push_back({field});
        }
    }
    return fields;
}

/// Writes joins for sqlite3, which is given a table when a join first needs it.
class Peer {
public:
    explicit Peer(support::SampleRoot& root) : root_(root) {}

    // The key comes first in the fields and the other field second; the label and the SELECT rely
    // on that.
    void expect(const QString& id, const DictionaryField& key, const FieldSet& fields, QStringList rows) {
        const QStringList used{FieldName::of(fields[0].field.name).table, FieldName::of(fields[1].field.name).table};
        const JoinCandidates candidates = joinCandidates(root_.context.globals.variant, id, used);
        // Two fields of one table need no join, so none is looked up.
        const Join join = used[0] == used[1] ? Join{{used[0]}} : resolveJoin(candidates.cJoin_str, used);
        QStringList from;
        for (const QString& table : join.cFile_list) {
            from << sourceOf(table, candidates.pPridatPrazdne.contains(table), join);
        }
        // An empty key is left out here, to match the delivered filter.
        QStringList where{key.name + " <> ''"};
        std::ranges::transform(join.terms, std::back_inserter(where), &JoinTerm::text);
        // The label leads the rows on both sides, so equal rows of different ids or tables cannot
        // cancel each other out.
        const QString label = id + ' ' + used[1] + '|';
        script_ += QString("SELECT '%1' || %2, %3 FROM %4 WHERE %5;\n")
                       .arg(label, fields[0].field.name, fields[1].field.name, from.join(", "), where.join(" AND "));
        for (const QString& row : rows) {
            ours_ << label + row;
        }
    }

    void compare() {
        QStringList theirs = database_.rows(script_);
        // The set difference needs both lists sorted. It counts repeats as well: a row that one
        // side has three times and the other twice is reported once.
        theirs.sort();
        ours_.sort();
        QStringList different;
        std::ranges::set_symmetric_difference(ours_, theirs, std::back_inserter(different));
        EXPECT_THAT(different, IsEmpty());
        // Two empty lists would agree as well, so a minimum of rows is asked for.
        EXPECT_GT(theirs.size(), 200);
    }

private:
    /// Where plants are compared, each has a blank row of its own here.
    QString sourceOf(const QString& table, bool withBlankRow, const Join& join) {
        if (root_.context.data.find(table) == nullptr) {
            database_.copy(root_.data(table));
        }
        if (!withBlankRow) {
            return table;
        }
        // If a join term compares the plant, a blank row with an empty plant would match no
        // record, and records with an empty link would vanish.
        const bool byPlant = std::ranges::any_of(
            join.terms, [&](const JoinTerm& term) { return term.isPlantTerm() && term.touches(table); });
        QStringList blanks;
        for (const table::Field& field : root_.data(table).schema()) {
            // The plant column takes its value from HARDWARE and the others are empty. DISTINCT
            // then leaves one blank row per plant, two for plants A and B; without a plant term
            // there is a single row of empty texts.
            blanks << (byPlant && field.name == plantField ? plantField : "''");
        }
        // The subquery takes the table's own name, so the join terms can be used unchanged.
        return QString("(SELECT * FROM %1 UNION ALL SELECT DISTINCT %2%3) AS %1")
            .arg(table, blanks.join(", "), byPlant ? " FROM HARDWARE" : "");
    }

    support::SampleRoot& root_;
    support::SqliteDatabase database_;
    QString script_;
    QStringList ours_;
};

void SampleReports::joinAsSqliteDoes(const QStringList& ids) {
    Peer peer(root);
    for (const QString& id : ids) {
        setUp(id, [&](RunContext& run) {
            // The first condition of the filter supplies the key field, so the filter must have
            // one.
            const DictionaryField key = run.aCondition.at(0).field;
            for (const SetEntry& other : oneFieldPerTable(run.generator.store.dictionary(id))) {
                SCOPED_TRACE((id + ' ' + other.field.name).toStdString());
                const FieldSet fields{{key}, other};
                peer.expect(id, key, fields, rowsOf(run, fields));
            }
        });
    }
    peer.compare();
}

// The 24 ids are spread over several tests, which can run side by side.
TEST_P(SampleReports, OfCodeListsJoinEveryOfferedTable) {
    // The three slices take 14, 5 and the remaining ids. A moved boundary must be moved in the
    // next slice too, or ids are skipped or run twice.
    joinAsSqliteDoes(dataDicIds().first(14));
}

TEST_P(SampleReports, OfHardwareSoftwareAndAccessoriesJoinEveryOfferedTable) {
    joinAsSqliteDoes(dataDicIds().sliced(14, 5));
}

TEST_P(SampleReports, OfTheOtherRegistersJoinEveryOfferedTable) {
    joinAsSqliteDoes(dataDicIds().sliced(19));
}

TEST_P(SampleReports, GoToEveryFileType) {
    setUp("HW", [&](RunContext& run) {
        const FieldSet fields = computersAndUnits(run);
        // The loop steps through the numbers of the enumeration, so the types from CurrentTable on
        // must follow each other without gaps and end with Unknown.
        for (auto type = OutputType::CurrentTable; type != OutputType::Unknown;
             type = static_cast<OutputType>(static_cast<int>(type) + 1)) {
            run.cOutput_type = type;
            // Each type writes under its own code, which keeps the files apart.
            run.cOutputFileName = QString("TISK\\") + infoOf(type).code;
            rowsOf(run, fields);
            EXPECT_GT(files::sizeOf(root.folder.path(outputFileOf(run))), 200) << infoOf(type).code;
        }
    });
}

TEST_P(SampleReports, ThatAreKilledLeaveEveryFileAsItWas) {
    const auto before = snapshot();
    support::ChildProcess user([&] {
        // The result calls this while the SELECT runs, with the blank rows in place.
        root.context.data.environment.define("KONEC",
                                             {{text::Type::Logical}, [](auto) { return raise(SIGKILL) == 0; }});
        setUp("HW", [&](RunContext& run) {
            FieldSet fields = computersAndUnits(run);
            // SIGKILL cannot be caught and lets no destructor run, so nothing is tidied up after
            // the SELECT. The expression is what makes the SELECT call KONEC.
            fields[0].field.expression = "KONEC() AS KONEC";
            rowsOf(run, fields);
        });
        return 0;
    });
    // A child that ended in the ordinary way would give 0, which would mean that KONEC was not
    // reached.
    EXPECT_EQ(user.wait(), -1);
    EXPECT_TRUE(snapshot() == before);
}

TEST_P(SampleReports, OfTwoUsersCanRunOneFilterAtOnce) {
    QStringList expected;
    setUp("HW", [&](RunContext& run) { expected = rowsOf(run, computersAndUnits(run)); });
    ASSERT_GE(expected.size(), 20);

    // Each waits in the middle of its SELECT until the other has come as far.
    const auto runAs = [&](const QString& self, const QString& other) {
        const auto meet = [&](std::span<const text::Value> arguments) {
            root.folder.write(self, {});
            // The argument goes back unchanged, so the rows can equal the expected ones. If the
            // other run does not turn up in time, the text is empty and the comparison fails.
            return support::waitUntil([&] { return files::isFile(root.folder.path(other)); }) ? arguments[0] : "";
        };
        root.context.data.environment.define("SPOLU", {{text::Type::Text, 20}, meet});
        QStringList rows;
        setUp("HW", [&](RunContext& run) {
            FieldSet fields = computersAndUnits(run);
            fields[0].field.expression = "SPOLU(HARDWARE.CISLO) AS CISLO";
            rows = rowsOf(run, fields);
        });
        return rows;
    };
    // The child has to be started first, because the run below waits for its file B. It has no way
    // to report through the parent's checks, so a difference becomes exit code 2.
    support::ChildProcess second([&] { return runAs("B", "A") == expected ? 0 : 2; });
    EXPECT_EQ(runAs("A", "B"), expected);
    EXPECT_EQ(second.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(, SampleReports, testing::Values(Variant::Delmaro, Variant::Torvelin),
                         [](const auto& test) { return test.param == Variant::Delmaro ? "Delmaro" : "Torvelin"; });

} // namespace
} // namespace sestavy
