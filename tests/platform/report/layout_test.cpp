/*
 * Checks that layouts survive being saved as a table with a memo file, and that the editor keeps
 * objects in the right bands. The file tests save a small sample layout, load it again and
 * compare, also after damage, after a save cut off at each operation in turn, and with two
 * processes saving at once. The editor tests select, drag, resize, add and remove, then compare
 * what each band holds. Most comparisons go through contentOf, which reduces a layout to its
 * expressions by band.
 */
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/report/layout_editor.h"
#include "platform/report/layout_file.h"
#include "platform/report/paginator.h"
#include "platform/report/quick_report.h"
#include "platform/table/table_writer.h"
#include "support/processes.h"
#include "support/report_rows.h"
#include "support/temp_folder.h"
#include "support/testing.h"
#include "support/waits.h"

#include <thread>

namespace report {
namespace {

using support::errorNumberOf;

// The caption tells one saved layout from another in the tests below. The default has quotes
// inside it, so that saving and loading must cope with them.
Layout sampleLayout(const QString& caption = "Název \"zboží\"") {
    return quickReport(
        {{"NAZEV", table::FieldType::Character, 26, caption, "@!"}, {"CENA", table::FieldType::Numeric, 10}},
        QuickKind::Columns);
}

/// The expressions of each band's objects, from the top.
std::vector<QStringList> contentOf(const Layout& layout) {
    // The reference from emplace_back is used up before the next band is added, which could move
    // the lists.
    std::vector<QStringList> content;
    for (const Band& band : layout.bands()) {
        QStringList& expressions = content.emplace_back();
        for (const std::size_t member : band.members) {
            expressions << layout.objects[member].expr;
        }
    }
    return content;
}

TEST(LayoutFile, IsATableThatOthersReadAndThatComesBackAsItWas) {
    const support::TempFolder folder;
    saveLayout(sampleLayout(), folder.path("HW000123"));
    // Found by a name in lower case and with its extension, though it was saved in upper case
    // without one.
    const Layout loaded = loadLayout(folder.path("hw000123.frx"));
    EXPECT_EQ(contentOf(loaded), contentOf(sampleLayout()));
    saveLayout(loaded, folder.path("COPY"));
    // The first load is compared by its expressions alone; saving and loading once more must then
    // change nothing at all.
    EXPECT_EQ(loadLayout(folder.path("COPY")), loaded);

    // The reader looks for the memos beside the table, under the same name with the extension fpt,
    // so both files are copied under the usual extensions.
    folder.write("other.dbf", folder.read("HW000123.FRX"));
    folder.write("other.fpt", folder.read("HW000123.FRT"));
    EXPECT_EQ(support::runPython("import sys, dbfread\n"
                                 "r = list(dbfread.DBF(sys.argv[1]))\n"
                                 "print(r[0]['EXPR'], [x['OBJTYPE'] for x in r[:6]], r[5]['EXPR'], r[5]['PICTURE'])",
                                 {folder.path("other.dbf")})
                  .trimmed(),
              "ORIENTATION=0 [1, 9, 9, 9, 5, 8] nazev \"@!\"");
}

TEST(LayoutFile, DamageGivesAnErrorOrAUsableLayout) {
    const support::TempFolder folder;
    support::ReportRows data(2);
    // A sound table, but with the columns of the sample data instead of a layout's.
    table::createTable(folder.path("OTHER.FRX"), {.schema = data.rows.schema()});
    EXPECT_EQ(errorNumberOf([&] { (void)loadLayout(folder.path("OTHER")); }), platform::DamagedTable);

    saveLayout(sampleLayout(), folder.path("A"));
    for (const char* name : {"A.FRX", "A.FRT"}) {
        const QByteArray whole = folder.read(name);
        // The step of 23 goes through all remainders of 4, which mixes the kinds of damage: at 0
        // the file is emptied, at 23 two bytes become "99", at 46 they become "-9", at 69 "99"
        // again, and at 92 the file is cut to 92 bytes. An error and a printable layout are
        // equally good; a crash or an endless run is not.
        for (qsizetype at = 0; at < whole.size(); at += 23) {
            folder.write(name,
                         at % 4 == 0 ? whole.first(at) : QByteArray(whole).replace(at, 2, at % 2 == 0 ? "-9" : "99"));
            (void)errorNumberOf([&] {
                for (Paginator pages(loadLayout(folder.path("A")), {data.rows}); pages.next();) {
                }
            });
        }
        // Put back whole, so that the memo file is damaged beside a sound table.
        folder.write(name, whole);
    }
}

TEST(LayoutFile, AFailedSaveLeavesTheOldOrTheNewLayout) {
    const support::TempFolder folder;
    const QString path = folder.path("A");
    for (int operation = 1;; ++operation) {
        saveLayout(sampleLayout("old"), path);
        {
            // The fault is confined to this block, so that the check below loads the layout
            // without it.
            const files::FaultInjection fault(operation, files::FaultInjection::Kind::CutOff);
            (void)errorNumberOf([&] { saveLayout(sampleLayout(QString(300, u'n')), path); });
            if (!fault.struck()) {
                break;
            }
        }
        EXPECT_THAT(contentOf(loadLayout(path)),
                    testing::AnyOf(contentOf(sampleLayout("old")), contentOf(sampleLayout(QString(300, u'n')))))
            << "operation " << operation;
    }
}

// Two stations save one layout at once, whether it was there before or not. The second comes while the first is in the
// middle of its table and waits for it; once let in, it puts its memo file in place and stops short of its table until
// the first has gone. A save waits for the other's, and the layout is then the second one's whole.
TEST(LayoutFile, TwoStationsSavingOneLayoutAtOnceSaveInTurnAndEachWhole) {
    const Layout first = sampleLayout(QString(300, u'f'));
    const Layout second = sampleLayout(QString(200, u's'));
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing" : "new");
        const support::TempFolder folder;
        const QString path = folder.path("A");
        if (existing) {
            saveLayout(sampleLayout("old"), path);
        }
        // The two processes speak through marker files: GO lets this one start, PAUSED says that
        // it has reached its table, WAITING is where its waits are noted, and DONE lets it finish.
        support::ChildProcess other([&] {
            EXPECT_TRUE(support::waitUntil([&] { return files::isFile(folder.path("GO")); }));
            support::NotedWaits noted(folder.path("WAITING"));
            const platform::WatchedWaits watched(noted);
            bool memosMoved = false;
            const files::ChangeHook hook([&](const QString& changed) {
                memosMoved = memosMoved || changed == folder.path();
                // A change reported for the folder itself marks the memo file's move, and the next
                // change of the table is where this process stops. The marker it leaves also keeps
                // it from stopping twice.
                if (memosMoved && changed == folder.path("A.FRX") && !files::isFile(folder.path("PAUSED"))) {
                    folder.write("PAUSED", "");
                    EXPECT_TRUE(support::waitUntil([&] { return files::isFile(folder.path("DONE")); }));
                }
            });
            saveLayout(second, path);
            return 0;
        });
        {
            // The second writer's table comes after the first's temporaries, which it must not wait for.
            int tableChanges = 0;
            const files::ChangeHook hook([&](const QString& changed) {
                if (changed == folder.path("A.FRX") && ++tableChanges == 2) {
                    folder.write("GO", "");
                    // The other's save waits for this one's, which is under way.
                    EXPECT_TRUE(support::waitUntil(
                        [&] { return files::isFile(folder.path("PAUSED")) || files::isFile(folder.path("WAITING")); },
                        &other));
                    // The wait above ends on either marker, so a second save that did not wait its
                    // turn is caught here at once.
                    EXPECT_FALSE(files::isFile(folder.path("PAUSED")));
                }
            });
            EXPECT_EQ(errorNumberOf([&] { saveLayout(first, path); }), 0);
        }
        // Written after the first save has ended; until then the other process stays short of its
        // table.
        folder.write("DONE", "");
        EXPECT_EQ(other.wait(), 0);
        EXPECT_EQ(errorNumberOf([&] { EXPECT_EQ(contentOf(loadLayout(path)), contentOf(second)); }), 0);
    }
}

TEST(LayoutEditor, BandsChangeTheirHeightWithoutLosingOrGainingObjects) {
    LayoutEditor editor(sampleLayout());
    const auto content = contentOf(editor.layout());
    // A point just under the band's lower edge picks the band itself and not an object in it.
    editor.selectAt({70'000, editor.layout().bands()[0].bottom() + 100});
    ASSERT_TRUE(editor.selected().isBand(BandKind::PageHeader));
    // First 9000 more, then far more off than the band has. Objects below must move along, or they
    // would fall into another band, and the height stops at the one line that the band's objects
    // need.
    for (const double change : {9000.0, -90'000.0}) {
        editor.resizeBy({0, change});
        EXPECT_EQ(contentOf(editor.layout()), content);
    }
    EXPECT_NEAR(editor.selected().height, lineHeight, 2);
}

TEST(LayoutEditor, ObjectsAreDraggedIntoOtherBandsAddedAndRemoved) {
    LayoutEditor editor(sampleLayout("N"));
    editor.selectAt({100, 100});
    // The point lies 500 above the detail band but already counts as that band, so the label lands
    // at its top, at 0.
    editor.drag({30'000, editor.layout().bands()[1].top - 500});
    EXPECT_EQ(editor.frameInBand().topLeft(), QPointF(30'000, 0));
    editor.resizeBy({0, 5000});
    editor.add(Object::field("pozn", 0, 0, 60'000));
    EXPECT_EQ(editor.frameInBand().topLeft(), QPointF(0, lineHeight + 5000)) << "no room beside the others";
    editor.selectNext(true);
    editor.remove();
    EXPECT_TRUE(editor.selected().isBand(BandKind::Detail));
    // The object that is missing is "cena", the one that selectNext had reached. The label "N" has
    // moved from the page header to the detail band.
    EXPECT_THAT(contentOf(editor.layout()),
                testing::ElementsAre(QStringList{"\"CENA\"", ""}, QStringList{"\"N\"", "nazev", "pozn"},
                                     QStringList{"DATE()", "\"Stránka \"", "_PAGENO"}));
}

} // namespace
} // namespace report
