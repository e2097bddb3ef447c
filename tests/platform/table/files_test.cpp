/*
 * Checks the files beneath the cursors: whether other programs can exchange tables with this
 * layer, whether damage is told by its proper error, and whether changes survive faults, power
 * cuts and killed processes. The crash tests walk the shared commit cases, work out the view
 * before and after a change on undisturbed scenes, and then demand one of the two from every
 * disturbed run. The process tests run real child processes on one folder, and use numbered rows
 * to show that none was lost or written twice.
 */
#include "commit_cases.h"

#include "platform/files/disk.h"
#include "platform/table/format/field_codec.h"
#include "platform/table/format/table_header.h"
#include "platform/table/table_files.h"
#include "support/damage.h"
#include "support/faults.h"
#include "support/power_cut.h"
#include "support/processes.h"

#include <QRandomGenerator>
#include <QThread>

#include <unistd.h>

namespace table {
namespace {

using support::errorNumberOf;
using enum FieldType;

// Reading every field as text also makes each one be decoded, memos included; the test of mutated
// files relies on that to reach damage that opening does not notice. Texts are not trimmed here.
QString wholeRow(const Cursor& cursor) {
    QStringList values;
    for (int field = 0; field < cursor.schema().size(); ++field) {
        values << cursor.value(field).toString();
    }
    return values.join('|');
}

// An independent reader is the judge, so a mistake made alike in writing and reading cannot hide.
// The row of values shows rounding, -12.345 to -12.35 in two decimals. The second row shows how
// blank fields look to others, and the third must not be printed, as it is deleted.
TEST(TableFiles, AnotherReaderGetsEveryTypeBack) {
    const support::TempFolder folder;
    createTable(folder.path("ALL"), {{{"C", Character, 12},
                                      {"N", Numeric, 8, 2},
                                      {"F", Float, 8, 3},
                                      {"I", Integer},
                                      {"B", Double, 0, 2},
                                      {"Y", Currency},
                                      {"L", Logical},
                                      {"D", FieldType::Date},
                                      {"T", DateTime},
                                      {"M", Memo}}});
    DataSession session;
    Cursor& all = session.open(folder.path("ALL"));
    // The memo is 800 characters long. The script compares it whole and prints just the outcome.
    all.append({{"C", "Žluťoučký"},
                {"N", -12.345},
                {"F", 1.5},
                {"I", -7},
                {"B", 0.25},
                {"Y", 1234.5678},
                {"L", true},
                {"D", QDate(2024, 2, 29)},
                {"T", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58))},
                {"M", QString("kůň ").repeated(200)}});
    all.append();
    all.append();
    all.remove();
    EXPECT_EQ(support::runPython(R"(
import dbfread, sys
for row in dbfread.DBF(sys.argv[1]):
    print(*list(row.values())[:-1], row['M'] == 'kůň ' * 200, sep='|'))",
                                 {folder.path("ALL.DBF")}),
              "Žluťoučký|-12.35|1.5|-7|0.25|1234.5678|True|2024-02-29|1999-12-31 23:59:58|True\n"
              "|None|None|0|0.0|0|False|None|None|False\n");
}

// The reverse direction: a foreign library writes three kinds of table, told apart by their first
// byte, in two code pages.
TEST(TableFiles, TablesOfAnotherWriterAreReadAndWritten) {
    const support::TempFolder folder;
    support::runPython(R"(
import dbf, datetime, decimal, sys
def write(name, kind, page, fields, row):
    dialect = next((key for key, cls in dbf.table_types.items() if cls._yesMemoMask == kind), None)
    table = dbf.Table(sys.argv[1] + '/' + name, fields, dbf_type=dialect, codepage=page)
    table.open(dbf.READ_WRITE)
    table.append(row)
    table.append()
    table.close()
day = datetime.date(2024, 2, 29)
write('new', 0x30, 'cp1250', 'c C(12) null; n N(8,2); f F(8,3); i I; b B; y Y; l L; d D; t T; m M',
      ('Žluťoučký', -12.35, 1.5, -7, 3.0, decimal.Decimal('1234.5678'), True, day,
       datetime.datetime(1999, 12, 31, 23, 59, 58), 'kůň'))
write('older', 0xF5, 'cp852', 'c C(12); d D; m M', ('Žluťoučký', day, 'kůň'))
write('oldest', 0x03, 'cp852', 'c C(12); n N(8,2); l L', ('Žluťoučký', 1.5, True)))",
                       {folder.path()});
    // The same table with another kind in its first byte must read the same. The memo file is
    // copied under the new name, as it is found by the table's.
    folder.write("counted.dbf", folder.read("new.dbf").replace(0, 1, "\x31"));
    folder.write("counted.fpt", folder.read("new.fpt"));

    DataSession session;
    // Numbers show the decimals their field declares: 1.5 in F(8,3) reads as 1.500, while the
    // double, declared without any, reads as 3.
    const QString everyType = "Žluťoučký|-12.35|1.500|-7|3|1234.5678|.T.|29.02.2024|31.12.1999 23:59:58|kůň";
    EXPECT_EQ(wholeRow(session.open(folder.path("NEW"))), everyType);
    EXPECT_EQ(wholeRow(session.open(folder.path("COUNTED"))), everyType);
    EXPECT_EQ(wholeRow(session.open(folder.path("OLDEST"))), "Žluťoučký|1.50|.T.");
    Cursor& older = session.open(folder.path("OLDER"));
    EXPECT_EQ(wholeRow(older), "Žluťoučký|29.02.2024|kůň");
    older.next();
    EXPECT_EQ(wholeRow(older), "||");
    // The change must be encoded in the table's own code page and memo format, not in those of new
    // tables, or the foreign reader below would get other letters.
    older.replace({{"C", "šíp"}, {"M", "řeřicha"}});
    EXPECT_EQ(support::runPython("import dbfread, sys\nfor r in dbfread.DBF(sys.argv[1]): print(r['C'], r['M'])",
                                 {folder.path("older.dbf")}),
              "Žluťoučký kůň\nšíp řeřicha\n");
}

// Each case spoils one file of a fresh folder, by cutting it short or removing it, and expects the
// error that names the part concerned. A bare open does without the index and the container, so it
// gets past damage to those, but not past a damaged table or a missing memo file.
TEST(TableFiles, OpeningTellsDamageApart) {
    struct Case {
        const char* table;
        const char* file;
        // The bytes are counted from the start of the file.
        std::optional<int> keptBytes; ///< Nothing: the file is gone.
        platform::ErrorNumber error;
        bool opensBare;
    };
    for (const Case& damage : std::vector<Case>{
             {"PEOPLE", "PEOPLE.DBF", std::nullopt, platform::FileNotFound, false},
             {"PEOPLE", "PEOPLE.DBF", 10, platform::NotATable, false},
             {"PEOPLE", "PEOPLE.DBF", 420, platform::DamagedTable, false},
             {"PEOPLE", "PEOPLE.FPT", std::nullopt, platform::DamagedMemoFile, false},
             {"PEOPLE", "PEOPLE.CDX", 100, platform::DamagedIndex, true},
             {"PEOPLE", "PEOPLE.CDX", std::nullopt, platform::PrimaryIndexMissing, true},
             {"THINGS", "THINGS.CDX", std::nullopt, platform::IndexMissing, true},
             {"THINGS", "ALL.DBC", 30, platform::NotInContainer, true},
         }) {
        const People folder;
        if (damage.keptBytes) {
            folder.write(damage.file, folder.read(damage.file).left(*damage.keptBytes));
        } else {
            files::removeFile(folder.path(damage.file));
        }
        const QString table = folder.path(damage.table);
        EXPECT_EQ(errorNumberOf([&] { DataSession().open(table); }), damage.error) << damage.file;
        // The bare open must succeed exactly where the case says so; which error it gives
        // otherwise is not checked.
        EXPECT_EQ(errorNumberOf([&] { DataSession().open(table, {.bare = true}); }) == 0, damage.opensBare)
            << damage.file;
    }
}

/// A table of three text fields and a number, which stands in a header of 32 bytes for each and 32 + 1 + 263 more.
QByteArray threeFieldsAndANumber(const support::TempFolder& folder) {
    // The widths give a record of 1 + 12 + 40 + 1 + 12 = 66 bytes, the first being the deletion
    // mark, and a header of 4 * 32 + 296 = 424. The cases of damage below are measured against
    // these.
    TableWriter writer(folder.path("SORTS.DBF"), {.schema = {{"F_QUERY_ID", Character, 12},
                                                             {"FIELD_NAME", Character, 40},
                                                             {"DESCENDING", Character, 1},
                                                             {"WIDTH", Numeric, 12, 3}}});
    writer.append(std::vector<text::Value>{"HW0000001001", "HARDWARE.CISLO", "X", 17374.998});
    writer.append(std::vector<text::Value>{"HW0000001002", "HARDWARE.NAZEV", "", 1.5});
    writer.commit();
    return folder.read("SORTS.DBF");
}

TEST(TableFiles, AHeaderThatDoesNotAddUpIsNoTable) {
    struct Case {
        const char* damage;
        std::function<void(support::TableBytes&)> apply;
    };
    // Overwrites one byte in a field's description of 32 bytes. As used below, the name takes
    // bytes 0 to 10, the type is at 11, the field's offset in the record starts at 12, the width
    // is at 16 and the decimals are at 17.
    const auto description = [](support::TableBytes& table, const char* field, int at, char value) {
        table.bytes[table.descriptionOf(field) + at] = value;
    };
    // Each case breaks one agreement between the parts of the header. With FIELD_NAME at 1 the
    // fields fill 27 bytes of 66, and at 41 they need 67. WIDTH starts at 1 + 12 + 40 + 1 = 54, so
    // an offset of 7 contradicts the widths before it.
    const std::vector<Case> cases{
        {"a header a byte longer", [](auto& table) { table.setHeaderSize(table.headerSize() + 1); }},
        {"a header a byte shorter", [](auto& table) { table.setHeaderSize(table.headerSize() - 1); }},
        {"a record a byte longer", [](auto& table) { table.setRecordSize(table.recordSize() + 1); }},
        {"a field narrowed, so that the fields do not fill the record",
         [&](auto& table) { description(table, "FIELD_NAME", 16, 1); }},
        {"a field widened beyond the record", [&](auto& table) { description(table, "FIELD_NAME", 16, 41); }},
        {"a text of no width", [&](auto& table) { description(table, "DESCENDING", 16, 0); }},
        {"99 decimals", [&](auto& table) { description(table, "WIDTH", 17, 99); }},
        {"decimals as many as the width", [&](auto& table) { description(table, "WIDTH", 17, 12); }},
        {"decimals in a text", [&](auto& table) { description(table, "DESCENDING", 17, 1); }},
        {"a number wider than any",
         [&](auto& table) {
             // The 9 bytes added here are taken from the first field, so the sum stays 66 and the
             // record size alone does not give the damage away.
             description(table, "WIDTH", 16, 21);
             description(table, "F_QUERY_ID", 16, 3);
         }},
        {"a byte of a name that no name has", [&](auto& table) { description(table, "FIELD_NAME", 5, '('); }},
        {"two fields of one name",
         [](auto& table) {
             // Ten letters and the closing zero fill the 11 bytes of the name exactly, so nothing
             // after them moves.
             table.bytes.replace(table.descriptionOf("DESCENDING"), 11, QByteArray("FIELD_NAME").append('\0'));
         }},
        {"an offset that is not where the field starts", [&](auto& table) { description(table, "WIDTH", 12, 7); }},
        {"a type that the format lacks", [&](auto& table) { description(table, "DESCENDING", 11, 'Q'); }},
    };
    const support::TempFolder folder;
    const QByteArray sound = threeFieldsAndANumber(folder);
    for (const Case& damage : cases) {
        // Every case starts from the sound bytes again, so damage does not add up.
        support::TableBytes table{sound};
        damage.apply(table);
        folder.write("SORTS.DBF", table.bytes);
        EXPECT_EQ(errorNumberOf([&] { DataSession().open(folder.path("SORTS"), {.readOnly = true}); }),
                  platform::NotATable)
            << damage.damage;
    }
}

// Fields are read leniently where writers differ and strictly otherwise. A number may stand
// anywhere in its width, with a sign, a comma or an exponent; blanks, zero bytes and a field full
// of asterisks read as 0. Anything else is reported as damage and not read as some plausible
// value.
TEST(TableFiles, AFieldHoldsWhatAWriterWritesOrItIsDamage) {
    struct Case {
        const char* field;
        QByteArray bytes;
        std::optional<QString> read; ///< Nothing: the row is damaged.
    };
    // Each text is exactly as wide as its field. Where a digit follows \x88, the literal is split
    // in two, since the escape would otherwise swallow the digit. Results carry the three decimals
    // of WIDTH, so ".5" reads as 0.500 and "1.5E+03" as 1500.000.
    const std::vector<Case> cases{
        {"WIDTH", "   17374.998", "17374.998"},
        {"WIDTH",
         "   1\x88"
         "374.998",
         std::nullopt},
        {"WIDTH", "17374.998   ", "17374.998"},
        {"WIDTH", "  -17374.998", "-17374.998"},
        {"WIDTH", "  +17374.998", "17374.998"},
        {"WIDTH", "   17374,998", "17374.998"},
        {"WIDTH", "     .5     ", "0.500"},
        {"WIDTH", "        12. ", "12.000"},
        {"WIDTH", "   1.5E+03  ", "1500.000"},
        {"WIDTH", "            ", "0.000"},
        {"WIDTH", QByteArray(12, '\0'), "0.000"},
        {"WIDTH", "************", "0.000"},
        {"WIDTH", "     17 374.", std::nullopt},
        {"WIDTH", "  17374.9.98", std::nullopt},
        {"WIDTH", "           -", std::nullopt},
        {"WIDTH", "           .", std::nullopt},
        {"WIDTH", "       1.5E ", std::nullopt},
        {"WIDTH", "   0x1F     ", std::nullopt},
        {"WIDTH", "   17374.99*", std::nullopt},
        {"WIDTH", "  - 17374.99", std::nullopt},
        {"DAY", "20240229", "29.02.2024"},
        {"DAY", "        ", ""},
        {"DAY",
         "2024\x88"
         "229",
         std::nullopt},
        {"DAY", "  240229", std::nullopt},
        {"SURE", "T", ".T."},
        {"SURE", "y", ".T."},
        {"SURE", "N", ".F."},
        {"SURE", "?", ".F."},
        {"SURE", " ", ".F."},
        {"SURE", "\x88", std::nullopt},
        {"OLDMEMO", "          ", ""},
        {"OLDMEMO",
         "       1\x88"
         "1",
         std::nullopt},
    };
    const support::TempFolder folder;
    {
        // The older format is chosen for the memo field, whose block number is written there as
        // ten characters of text and can therefore be malformed like any number.
        TableWriter writer(folder.path("KINDS.DBF"), {.schema = {{"WIDTH", Numeric, 12, 3},
                                                                 {"DAY", FieldType::Date},
                                                                 {"SURE", Logical},
                                                                 {"OLDMEMO", Memo, writtenMemoNumberWidth}},
                                                      .format = FileFormat::Version2});
        writer.append(std::vector<text::Value>{0.0, QDate(2024, 2, 29), true, ""});
        writer.commit();
    }
    const support::TableBytes sound{folder.read("KINDS.DBF")};
    for (const Case& field : cases) {
        support::TableBytes table = sound;
        // Replaces the field in row 1 by as many bytes, so the neighbouring fields and the record
        // size stay as they were.
        table.bytes.replace(table.fieldAt(field.field, 1), static_cast<qsizetype>(field.bytes.size()), field.bytes);
        folder.write("KINDS.DBF", table.bytes);
        QString read;
        // Opening and reading are both inside, so it does not matter which of them notices the
        // damage. The one field is read, and the others cannot interfere.
        const int error =
            errorNumberOf([&] { read = DataSession().open(folder.path("KINDS")).value(field.field).toString(); });
        SCOPED_TRACE(field.bytes.toStdString());
        EXPECT_EQ(error, field.read ? 0 : platform::DamagedTable);
        if (field.read) {
            EXPECT_EQ(read, *field.read);
        }
    }
}

TEST(TableFiles, AnOpenTableIsNeitherErasedNorReplaced) {
    const People folder;
    DataSession session;
    session.open(folder.path("PEOPLE"));
    // Both refusals must come before anything is touched: the checks after closing find the
    // container's entry and the memo still there.
    EXPECT_EQ(errorNumberOf([&] { eraseTable(folder.path("PEOPLE")); }), platform::AccessDenied);
    EXPECT_EQ(errorNumberOf([&] { createTable(folder.path("PEOPLE"), {{{"M", Memo}}}); }), platform::AccessDenied);
    session.closeAll();

    EXPECT_EQ(Container::open(folder.path("ALL.DBC")).property("PEOPLE", "NAME", Container::Property::Caption),
              "Příjmení");
    // Freed first, so that the table no longer depends on the container, which is erased next; its
    // rows and memos must outlast it.
    freeTable(folder.path("PEOPLE"));
    eraseTable(folder.path("ALL.DBC"));
    EXPECT_EQ(session.open(folder.path("PEOPLE")).text("NOTE"), "první");
}

// Damage at random must end in a platform error or in some readable content, but not in a crash,
// an endless walk or a foreign exception. What is read does not matter. The seed is fixed, so a
// failure can be repeated.
TEST(TableFiles, MutatedFilesGiveNumberedErrors) {
    const People folder;
    QRandomGenerator random(1);
    for (const QString& name : files::listFiles(folder.path())) {
        const QByteArray sound = folder.read(name);
        for (int round = 0; round < 150; ++round) {
            QByteArray bytes = sound;
            // Starting from 0 to 3 and counting down through 0, this changes one to four bytes.
            // Odd rounds stay within the first 130, where the headers are, as hits spread over a
            // whole file would seldom land there.
            for (int i = random.bounded(4); i >= 0; --i) {
                const auto reach = round % 2 == 0 ? bytes.size() : std::min<qsizetype>(bytes.size(), 130);
                bytes[random.bounded(static_cast<int>(reach))] = static_cast<char>(random.bounded(256));
            }
            // Every fifth round also cuts the file at a random length, down to nothing.
            folder.write(name, round % 5 == 0 ? bytes.left(random.bounded(static_cast<int>(bytes.size()))) : bytes);
            // Anything but a platform error escapes from here and fails the test.
            (void)errorNumberOf([&] { (void)Container::open(folder.path("ALL.DBC")); });
            // The bare open leaves the index and the container aside, so the walk reaches the rows
            // even when damage to those would stop the normal open. It has no tags, hence no order
            // by NAME.
            for (const bool bare : {false, true}) {
                (void)errorNumberOf([&] {
                    DataSession session;
                    Cursor& people = session.open(folder.path("PEOPLE"), {.bare = bare});
                    people.setOrder(bare ? "" : "NAME");
                    for (people.first(); !people.atEnd(); people.next()) {
                        (void)wholeRow(people);
                    }
                });
            }
        }
        // Puts the file right before the next one is spoilt, so one file at a time is damaged.
        folder.write(name, sound);
    }
}

/// A journal, or a table that still names one, which the next writer or reader tidies away.
bool isLeftForTheNextWriter(const CommitScene& scene) {
    const auto named = [&](const QString& table) {
        return HeaderState::read(files::File(scene.path(table), files::Access::Read)).journal != 0;
    };
    // Either sign is enough, as a header can still name a journal whose file is already gone.
    return !files::listFiles(scene.path(), "*.JRN").isEmpty() ||
           std::ranges::any_of(files::listFiles(scene.path(), "*.DBF"), named);
}

/// What a start sees of the scene before the change and after it.
std::pair<QString, QString> beforeAndAfter(const CommitCase& change) {
    // A scene of its own keeps this run apart from the disturbed ones. Views hold table names and
    // values but no paths, so those of different folders can be compared.
    const CommitScene scene;
    DataSession first;
    const QString before = viewOf(first, scene);
    DataSession session;
    change.work(session, scene);
    // A session opened after the change sees what is in the files, not what the working session
    // remembers.
    DataSession next;
    return {before, viewOf(next, scene)};
}

TEST(Crashes, EveryCommitIsWholeWhereverItStops) {
    for (const CommitCase& change : commitCases()) {
        SCOPED_TRACE(change.name);
        const auto [before, after] = beforeAndAfter(change);
        // If both views were equal, the checks below would accept anything.
        ASSERT_NE(before, after);
        support::atEveryFault([&](support::Fault& fault) {
            const CommitScene scene;
            // Another user who has the tables open all along must not see half of it either.
            DataSession other;
            (void)viewOf(other, scene);
            const auto error = fault.during([&] {
                DataSession session;
                change.work(session, scene);
            });
            // Has to be looked at before the next session opens the tables, since that may tidy
            // the leftovers away.
            const bool leftOver = isLeftForTheNextWriter(scene);
            DataSession next;
            const QString seen = viewOf(next, scene);
            // The session that had the tables open all along must come to the same view as one
            // that has just opened them.
            EXPECT_EQ(viewOf(other, scene), seen);
            // Work that was cut off told nobody how it ended, so either state is right. Work that
            // ran on did tell: an error promises that nothing changed, and silence promises that
            // everything did.
            if (fault.cutOff()) {
                EXPECT_THAT(seen, testing::AnyOf(before, after));
            } else {
                EXPECT_EQ(seen, error ? before : after);
            }
            // Only tidying may fail unreported: a sync that failed quietly would pass for a commit on the disk.
            if (fault.struck() && !fault.cutOff() && !error) {
                EXPECT_TRUE(leftOver);
            }
            // An undisturbed run clears up after itself.
            if (!fault.struck()) {
                EXPECT_THAT(files::listFiles(scene.path(), "*.JRN"), testing::IsEmpty());
            }
        });
    }
}

// Where the crash test stops the work, this one asks what the disk may hold if the power fails:
// the work runs on one scene, and the check then opens the tables from each disk image in that
// same folder.
TEST(PowerCuts, EveryCommitIsWholeOnEveryDiskImage) {
    for (const CommitCase& change : commitCases()) {
        SCOPED_TRACE(change.name);
        const auto [before, after] = beforeAndAfter(change);
        const CommitScene scene;
        const int images = support::atEveryPowerCut(
            scene.path(),
            [&] {
                DataSession session;
                change.work(session, scene);
            },
            [&](const support::PowerCut& cut) {
                DataSession next;
                const QString seen = viewOf(next, scene);
                EXPECT_THAT(seen, testing::AnyOf(before, after));
                // What the work told of is on the disk.
                if (cut.workEnded) {
                    // Once the work has returned, the old state is no longer acceptable, even
                    // though it would be whole.
                    EXPECT_EQ(seen, after);
                }
            });
        // Guards against a run that recorded no writes and so checked next to nothing.
        EXPECT_GT(images, 1);
    }
}

// A table that expects an index file and finds none is refused with IndexMissing. So the table
// must stop asking for its index no later than the file disappears, whichever writes reached the
// disk. The rows are the same before and after, so one list serves for every image.
TEST(PowerCuts, ATableWhoseTagsAreDeletedStillOpens) {
    const People folder;
    support::atEveryPowerCut(
        folder.path(),
        [&] {
            DataSession session;
            session.open(folder.path("THINGS"), {.exclusive = true}).deleteTags();
        },
        [&](const support::PowerCut&) {
            DataSession next;
            EXPECT_EQ(listOf(next.open(folder.path("THINGS")), "THING"), "myš disk disk disk");
        });
}

// Replacing a table means replacing its memo file too. A stop between the two must not pair the
// old rows with the new memos or the reverse, so the list may be "old" or "new newer" but no
// mixture.
TEST(Crashes, AReplacedTableKeepsItsOwnMemos) {
    const auto write = [](const QString& path, const std::vector<text::Value>& memos) {
        TableWriter writer(path, {{{"M", Memo}}});
        for (const text::Value& memo : memos) {
            writer.append(std::span(&memo, 1));
        }
        writer.commit();
    };
    support::atEveryFault([&](support::Fault& fault) {
        const support::TempFolder folder;
        write(folder.path("A.FRX"), {"old"});
        // The second table has more rows than the first, so a mixture would show in the number of
        // memos as well as in their text.
        const auto error = fault.during([&] { write(folder.path("A.FRX"), {"new", "newer"}); });
        DataSession session;
        const QString found = listOf(session.open(folder.path("A.FRX")), "M");
        EXPECT_TRUE(found == (error ? "old" : "new newer") || (fault.cutOff() && found == "new newer"))
            << found.toStdString();
    });
}

TEST(Crashes, AFullDiskIsReportedAndLosesNothing) {
    support::atEveryFault(
        [](support::Fault& fault) {
            const People folder;
            DataSession session;
            Cursor& people = session.open(folder.path("PEOPLE"));
            const auto error = fault.during([&] { people.append({{"ID", 6}, {"NOTE", "x"}}); });
            // Wherever the disk fills up, the append must say so, with this very number; no such
            // failure may pass unreported.
            EXPECT_EQ(error ? error->number() : 0, fault.struck() ? platform::DiskFull : 0);
            // Read through the same cursor that failed: it must go on working and must not show
            // the row it could not write.
            const QString found = listOf(people, "ID");
            // A process that died once the row was on the disk told nobody of its failure.
            EXPECT_TRUE(found == (error ? "1 2 3 4 5" : "1 2 3 4 5 6") || (fault.cutOff() && found == "1 2 3 4 5 6"))
                << found.toStdString();
        },
        platform::DiskFull);
}

// Two processes draw numbers from one counter, the OWNER of row 1, and append a row for each
// number drawn. A lost update would issue a number twice, and a lost append would leave a gap;
// either breaks the sequence checked at the end.
TEST(Processes, LockedIncrementsAndAppendsLoseNothing) {
    constexpr int rounds = 700; // Together more than the index file's log remembers.
    const People folder;
    const auto work = [&] {
        // Long enough for a process to wait its turn instead of failing while the other holds a
        // lock.
        DataSession session({.lockRetry = std::chrono::minutes(1)});
        Cursor& things = session.open(folder.path("THINGS"));
        for (int i = 0; i < rounds; ++i) {
            things.goTo(1);
            // The counter is read after the lock is taken. Read before, it could be a number the
            // other process has already issued.
            Lock lock = things.lockRow();
            const int issued = things.integer("OWNER") + 1;
            things.replace("OWNER", issued);
            // Released before the append, so rows may reach the file in another order than their
            // numbers, and the two processes also compete for the end of the table.
            lock.release();
            things.append({{"OWNER", issued}, {"THING", "nová"}});
        }
        return 0;
    };
    support::ChildProcess one(work);
    support::ChildProcess two(work);
    DataSession session;
    Cursor& things = session.open(folder.path("THINGS"));
    things.setOrder("OWNER");
    // Reads the index while the others may still be writing. This cursor then has to catch up with
    // all their changes without being opened again.
    things.first();
    ASSERT_EQ(one.wait(), 0);
    ASSERT_EQ(two.wait(), 0);

    things.setFilter("THING = 'nová'");
    // Row 1 starts at 1, so the first number issued is 2 and the last is 1401, which leaves 1402
    // here. Row 1 ends at 1401 too, but is not 'nová' and is filtered out.
    int expected = 2;
    for (things.first(); !things.atEnd(); things.next()) {
        ASSERT_EQ(things.integer("OWNER"), expected++);
    }
    EXPECT_EQ(expected, 2 + 2 * rounds);
}

// If the two spellings led to different locks, both processes could append at the same place and
// overwrite each other's rows.
TEST(Processes, AppendsThroughTwoSpellingsOfTheFolderLoseNothing) {
    // A file system that ignores letter case finds the table by either spelling, and its locks must meet by both.
    constexpr int rows = 200;
    const support::TempFolder folder;
    files::makeFolder(folder.path("Evid"));
    createTable(folder.path("Evid/T"), {{{"STATION", Numeric, 1}, {"N", Numeric, 4}}});
    const auto append = [&](const QString& spelling, int station) {
        DataSession session({.lockRetry = std::chrono::minutes(1)});
        Cursor& table = session.open(folder.path(spelling));
        for (int n = 1; n <= rows; ++n) {
            table.append({{"STATION", station}, {"N", n}}); // Told saved once it returns.
        }
        return 0;
    };
    // The child takes one spelling and this process the other, at the same time. The station tells
    // whose row it is.
    support::ChildProcess other([&] { return append("evid/t", 2); });
    append("Evid/T", 1);
    ASSERT_EQ(other.wait(), 0);

    DataSession session;
    Cursor& table = session.open(folder.path("EVID/T"));
    QSet<QString> found;
    for (bool more = table.first(); more; more = table.next()) {
        found << QString("%1/%2").arg(table.integer("STATION")).arg(table.integer("N"));
    }
    // Collects the missing rows by name, so a failure shows whose rows were lost and where.
    QStringList missing;
    for (int station = 1; station <= 2; ++station) {
        for (int n = 1; n <= rows; ++n) {
            if (!found.contains(QString("%1/%2").arg(station).arg(n))) {
                missing << QString("%1/%2").arg(station).arg(n);
            }
        }
    }
    // The set hides repeats, so the count is needed as well: 2 * 200 rows and no more.
    EXPECT_EQ(table.rowCount(), 2 * rows);
    EXPECT_THAT(missing, testing::IsEmpty()) << missing.size() << " of the rows told saved are missing";
}

// Each transaction writes its number i in three ways: as a name, as the length of a memo and as
// the owner of a new thing. After a kill all three must agree, whichever transaction was the last
// to be whole.
TEST(Processes, AKilledCommitterLeavesEachTransactionWholeOrAbsent) {
    QRandomGenerator random(3);
    for (int round = 0; round < 20; ++round) {
        const People folder;
        // The loop does not end, so the lambda has no return from which its type could be deduced;
        // it is stated instead.
        support::ChildProcess committer([&]() -> int {
            DataSession session;
            Cursor& people = session.open(folder.path("PEOPLE"));
            Cursor& things = session.open(folder.path("THINGS"));
            for (int i = 1;; ++i) {
                Transaction transaction(session);
                people.goTo(1);
                people.replace({{"NAME", QString::number(i)}, {"NOTE", QString("ř").repeated(i)}});
                things.append({{"OWNER", i}});
                transaction.commit();
                // Tells the parent that one commit is complete. A kill before that would leave the
                // name Hora, which reads as 0 and does not fit the original memo.
                if (i == 1) {
                    folder.write("STARTED", "");
                }
            }
        });
        ASSERT_TRUE(support::waitUntil([&] { return files::isFile(folder.path("STARTED")); }));
        // Up to 20 milliseconds, so that over the rounds the kill falls into different stages of a
        // commit.
        QThread::usleep(random.bounded(20'000));
        committer.kill();

        DataSession session;
        Cursor& people = session.open(folder.path("PEOPLE"));
        Cursor& things = session.open(folder.path("THINGS"));
        const int committed = people.text("NAME").toInt();
        EXPECT_EQ(people.text("NOTE"), QString("ř").repeated(committed)) << round;
        // The scene starts with 4 things and every transaction adds one: after 12 commits there
        // are 16, and the last belongs to 12.
        EXPECT_EQ(things.rowCount(), 4 + committed) << round;
        things.last();
        EXPECT_EQ(things.integer("OWNER"), committed) << round;

        // Whatever journal the dead committer left goes with the next transaction in that folder.
        Transaction transaction(session);
        people.replace("NAME", "po");
        things.append({{"OWNER", 0}});
        transaction.commit();
        EXPECT_THAT(files::listFiles(folder.path(), "*.JRN"), testing::IsEmpty()) << round;
    }
}

// The child is started before this process opens any table, and waits for GO, so its change comes
// after the parent has already searched the index.
TEST(Processes, AKilledHolderFreesItsLocksAndItsChangeIsFound) {
    const People folder;
    support::ChildProcess holder([&] {
        (void)support::waitUntil([&] { return files::isFile(folder.path("GO")); });
        DataSession session;
        Cursor& people = session.open(folder.path("PEOPLE"));
        const Lock lock = people.lockTable();
        people.replace("NAME", "Zeman");
        // Written after the lock and the change, so once the parent sees it, both are in place.
        // The pause then holds the lock until the process is killed.
        folder.write("HELD", "");
        return pause();
    });
    DataSession session(impatient);
    Cursor& people = session.open(folder.path("PEOPLE"));
    EXPECT_TRUE(people.seekIn("NAME", "Hora"));
    folder.write("GO", "");
    ASSERT_TRUE(support::waitUntil([&] { return files::isFile(folder.path("HELD")); }));

    // The cursor was open before the change and must notice it: the old key is gone and the new
    // one leads to the row.
    EXPECT_FALSE(people.seekIn("NAME", "Hora"));
    EXPECT_TRUE(people.seekIn("NAME", "Zeman"));
    // Reading goes on under another's table lock, but locking the row does not, until the holder's
    // death frees it.
    EXPECT_FALSE(people.lockRow());
    holder.kill();
    EXPECT_TRUE(people.lockRow());
}

} // namespace
} // namespace table
