/*
 * Tests printing from the output dialog and the export of reports to files, including several
 * processes writing into one folder. The dialog tests script the NastTisk form and look at the
 * files that result. The FullExport tests call exportAndOpen on small or paged reports and examine
 * the folder afterwards. Injected faults, change hooks and child processes interrupt an export at
 * chosen moments, and the folder must then hold complete documents and no temporaries. Child
 * processes report back through marker files and exit statuses.
 */
#include "library/output/full_export.h"
#include "library/output/tiskex_progress.h"
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/files/folder_claim.h"
#include "platform/report/paginator.h"
#include "platform/report/quick_report.h"
#include "support/app/data_forms.h"
#include "support/faults.h"
#include "support/gui/controls.h"
#include "support/processes.h"
#include "support/testing.h"
#include "support/waits.h"

#include <QDir>
#include <QRegularExpression>
#include <QUuid>

#include <thread>

#include <unistd.h>

namespace library {
namespace {

using namespace support;
using testing::ElementsAre;

TEST(OutputChooser, CompletesAFileNameAndRefusesAPathAWildcardOrNone) {
    RunningApp app;
    openForm(app, "FrmHard");
    app.user().when("NastTisk", [&](ui::Form& form) {
        const auto& box = control<QLineEdit>(form, "Txt1");
        // Typed names become upper case, and an accepted one is cut at its first dot and given the
        // extension: " a.b.c" becomes "A.DOC". A refused name stays without the extension.
        const std::pair<const char*, const char*> names[] = {
            {"report.txt", "REPORT.DOC"},
            {" a.b.c", "A.DOC"},
            {"../x", "../X"},
            {"c:x", "C:X"},
            {"*", "*"},
            {"a?", "A?"},
        };
        click(form, "Soubor (doc)");
        screenshot(app.window(), "print_form");
        for (const auto& [typed, completed] : names) {
            app.messenger.messages.clear();
            fill(form, "Txt1", typed);
            press(form, Qt::Key_Tab);
            // Acceptance is read off the completed name and must agree with the two other signs:
            // focus leaves the box, and no message appears.
            const bool accepted = box.text().endsWith(".DOC");
            EXPECT_EQ(box.text(), completed);
            EXPECT_EQ(form.focusWidget() != &box, accepted) << typed;
            EXPECT_EQ(app.messenger.messages.empty(), accepted) << typed;
        }
        // The box still holds the refused "A?", so OK complains again. With the message from the
        // last Tab and the one for the empty name below, that makes three.
        click(form, "OK");
        fill(form, "Txt1", "");
        click(form, "OK");
        EXPECT_THAT(app.messenger.texts(), ElementsAre(Says("bez cesty"), Says("bez cesty"), Says("Zadejte výstupní")));

        fill(form, "Txt1", "MOJE.DOC");
        click(form, "Soubor (doc)");
        // Choosing the kind that is already chosen keeps the typed name, while going by way of the
        // screen brings back the default.
        EXPECT_EQ(box.text(), "MOJE.DOC");
        click(form, "Obrazovka");
        EXPECT_FALSE(box.isEnabled());
        click(form, "Soubor (doc)");
        EXPECT_EQ(box.text(), "HARDWARE.DOC");
        click(form, "Zpět");
    });
    app.press("CmdTisk");
    // The dialog was left by "Zpět", so nothing may have been written.
    EXPECT_THAT(files::listFiles(app.folder.path("TISK")), ElementsAre());
}

TEST(OutputChooser, SendsTheFilteredListToTheScreenAndToEachKindOfFile) {
    RunningApp app;
    table::Cursor& computers = *openForm(app, "FrmHard").mainTable();
    app.user().clickIn("NastTisk", "OK");
    app.user().when("Preview", [&](ui::Form& preview) {
        screenshot(app.window(), "list_preview");
        click(preview, "Zavřít");
    });
    app.press("CmdTisk");

    // The filter hides one record, so a file that contains HW000002 was not made from the filtered
    // list. For PDF only the signature is checked.
    computers.setFilter("CISLO <> 'HW000002'");
    for (const QString extension : {"doc", "htm", "pdf", "rtf", "xml"}) {
        app.user().when("NastTisk", [&](ui::Form& form) {
            click(form, "Soubor (" + extension + ")");
            click(form, "OK");
        });
        app.press("CmdTisk");
        const QByteArray file = app.folder.read("TISK/HARDWARE." + extension.toUpper());
        EXPECT_TRUE(extension == "pdf" ? file.startsWith("%PDF")
                                       : file.contains("HW000003") && !file.contains("HW000002"));
    }
    // One file for each extension, so no temporary was left beside them.
    EXPECT_EQ(files::listFiles(app.folder.path("TISK")).size(), 5);
    EXPECT_EQ(app.messenger.texts().back(), "XML soubor byl vygenerován ...");
}

class FullExport : public testing::Test {
protected:
    FullExport() { rows.append({{"NAME", "Čeněk"}}); }

    void write(const QString& name, const QString& type, bool opens = true) {
        const Printout printout{"", report::quickReport(report::quickColumns(rows.schema()), {}), {rows}};
        // The callback stands in for opening the finished file. It records the path, and returning
        // false plays a system that could not open it.
        exportAndOpen(context, printout, folder.path(name), type, [&](const QString& path) {
            opened << path;
            return opens;
        });
    }

    /// A long document of one part per page, each page of rows that say who wrote them.
    void writeInPages(const QString& name, int pages, const QString& writer) {
        // The row count is a multiple of the rows on a page, which gives the wanted number of
        // pages.
        table::Cursor& pageRows = filled(pages * rowsPerPage(), writer);
        const Printout printout{"", report::quickReport(report::quickColumns(pageRows.schema()), {}), {pageRows}};
        exportAndOpen(
            context, printout, folder.path(name), "DOC", [](const QString&) { return true; }, 0);
    }

    table::Cursor& filled(int count, const QString& text) {
        // Static, so that each cursor gets a name of its own, even when several are made in one
        // context.
        static int made = 0;
        table::Cursor& cursor = context.data.createCursor(QString("P%1").arg(++made), rows.schema());
        for (int row = 0; row < count; ++row) {
            cursor.append({{"NAME", text}});
        }
        return cursor;
    }

    /// About as many rows as the quick report puts on a page, found out once.
    int rowsPerPage() {
        static const int perPage = [&] {
            constexpr int many = 500;
            table::Cursor& cursor = filled(many, "x");
            int count = 0;
            for (report::Paginator pages(report::quickReport(report::quickColumns(cursor.schema()), {}), {cursor});
                 pages.next();) {
                ++count;
            }
            // The division rounds down, so the estimate does not exceed a full page. If 60 rows
            // fit, 500 rows take 9 pages and the result is 55; three times 55 rows still take
            // three pages.
            return many / count;
        }();
        return perPage;
    }

    /// The writers of the parts of a document, in the order of the parts, one for each part.
    QStringList writersOfParts(const QString& stem) {
        QStringList writers;
        for (const QString& part : files::listFiles(folder.path(), stem + "??.DOC")) {
            const QByteArray content = folder.read(part);
            // Only the unaccented beginnings of "První" and "Druhý" are sought, so the result does
            // not depend on how the document encodes the accented letters.
            writers << (content.contains("Prvn") ? "first" : content.contains("Druh") ? "second" : "?");
        }
        return writers;
    }

    /// Everything in the folder, hidden names too.
    QStringList everything() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    TempFolder folder;
    ScriptedMessenger messenger;
    host::Context context{messenger};
    // The order of these members matters: the context takes the messenger, and this reference
    // points into the context's data.
    table::Cursor& rows = context.data.createCursor("T", {{"NAME", table::FieldType::Character, 9}});
    QStringList opened;
};

TEST_F(FullExport, LeavesOtherFilesThatLookLikePartsAlone) {
    // The first name is the target itself. The others share its stem, one of them with two digits
    // like a part, and a clean-up by a loose pattern would remove them.
    for (const char* name : {"SEST.DOC", "SEST01.DOC", "SESTAV.DOC"}) {
        folder.write(name, "older");
    }
    write("SEST.DOC", "DOC");
    EXPECT_TRUE(folder.read("SEST.DOC").startsWith("{\\rtf"));
    EXPECT_EQ(folder.read("SEST01.DOC") + folder.read("SESTAV.DOC"), "olderolder");
    // A document that fits into one file must not leave its working folder behind.
    EXPECT_THAT(files::listFolders(folder.path()), ElementsAre());
    EXPECT_THAT(opened, ElementsAre(folder.path("SEST.DOC")));
    EXPECT_THAT(messenger.texts(), ElementsAre());
}

TEST_F(FullExport, TellsOfSuccessOnlyWhenTheFileIsWritten) {
    // The body runs again for each point at which a fault can strike, so it first resets the
    // messages and the old file.
    atEveryFault([&](Fault& fault) {
        messenger.messages.clear();
        folder.write("A.XML", "older");
        const auto error = fault.during([&] { write("A.XML", "XML"); });
        // A failed export raises its error and says nothing, while a successful one reports
        // exactly once.
        EXPECT_EQ(messenger.texts().size(), error ? 0 : 1);
        EXPECT_TRUE(error || folder.read("A.XML").startsWith("<?xml"));
    });
    write("A.TXT", "TXT");
    EXPECT_EQ(messenger.texts().back(), exportRefused);
    // Neither the XML exports nor the refused type may reach the callback that opens files.
    EXPECT_THAT(opened, ElementsAre());
    write("A.PDF", "PDF", false);
    EXPECT_THAT(messenger.texts().back(), Says("nemáte asociován"));
}

// An export that dies leaves its temporaries and the folder in which it makes a long document's parts. The next export
// into that folder clears them, though not the folder of another station's export that is still at work.
TEST_F(FullExport, ClearsWhatAnExportThatDiedLeftInItsFolder) {
    // Shaped like the name of a parts folder, so that only the claim held on it tells it from an
    // abandoned one.
    const QString atWork = "~" + QUuid::createUuid().toString(QUuid::Id128);
    ChildProcess station([&] {
        // The claim lives in this variable while the child pauses, which makes the folder one that
        // is still in use.
        std::optional<files::FolderClaim> working = files::FolderClaim::take(folder.path(atWork));
        folder.write(atWork + "/PART01.DOC", "");
        return pause();
    });
    // The file is written after the claim is taken, so once it exists the claim is known to be
    // held.
    ASSERT_TRUE(waitUntil([&] { return files::isFile(folder.path(atWork + "/PART01.DOC")); }));
    const auto everything = [&] {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    atEveryFault([&](Fault& fault) {
        folder.write("A.DOC", "older");
        fault.during([&] { write("A.DOC", "DOC"); });
        // An export under another name has to clear what the interrupted one left, since clearing
        // concerns the whole folder and not one document.
        write("B.PDF", "PDF");
        // A.DOC is there whether the fault struck or not, with old or new content. Beyond the two
        // documents only the folder of the living station may remain.
        EXPECT_EQ(everything(), QStringList({"A.DOC", "B.PDF", atWork}));
        EXPECT_TRUE(files::isFile(folder.path(atWork + "/PART01.DOC")));
    });
}

// Another station that clears the folder at the moment at which a parts folder is being made must not take it for
// one that an export left that died.
TEST_F(FullExport, AStationClearingTheFolderMeanwhileTakesNoPartsFolderThatIsBeingMade) {
    int cleared = 0;
    {
        const files::ChangeHook hook([&](const QString& path) {
            if (cleared == 0 && path.endsWith("/.~delmaro-claim")) {
                // Counted before clearing, so that changes made by the clearing itself cannot
                // start it a second time.
                ++cleared;
                clearAbandonedExports(folder.path());
            }
        });
        EXPECT_EQ(errorNumberOf([&] { write("A.DOC", "DOC"); }), 0);
    }
    // Proves that the hook met the claim file. Without this check the test would also pass if the
    // clearing had never run.
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(folder.read("A.DOC").startsWith("{\\rtf"));
    EXPECT_EQ(everything(), QStringList({"A.DOC"}));
}

// The parts under one name are those of one export: none of an earlier one stays beside them, also when another
// station exports under that name while this one puts its parts in place.
TEST_F(FullExport, ADocsPartsReplaceAllPartsOfTheExportBefore) {
    struct Case {
        const char* name;
        int firstPages;
        int secondPages;
        bool secondBeside; ///< The second export runs while the first puts its third part in place.
        QStringList writers;
    };
    const Case cases[] = {
        {"fewer parts after more", 3, 2, false, {"second", "second"}},
        {"another station in between", 3, 2, true, {"second", "second"}},
        {"another station with more parts in between", 2, 3, true, {"second", "second", "second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parts left from the case before would be counted among the writers of this one.
        for (const QString& name : files::listFiles(folder.path())) {
            files::removeFile(folder.path(name));
        }
        // Declared outside the hook's block, so that the process can be awaited after the first
        // export has ended.
        std::optional<ChildProcess> second;
        const auto runSecond = [&] { writeInPages("A.DOC", c.secondPages, "Druhý"); };
        {
            // The number is padded to two digits, so three pages give A03.DOC and two give
            // A02.DOC.
            const QString lastPart = folder.path(QString("A%1.DOC").arg(c.firstPages, 2, 10, QChar('0')));
            const files::ChangeHook hook([&](const QString& path) {
                // The second station is started once, at the moment the first touches its last
                // part and is therefore still replacing the set.
                if (c.secondBeside && !second && path == lastPart) {
                    second.emplace([&] {
                        // The child starts with the files that this process has open. It closes
                        // them first, so that it meets the first export's lock as a separate
                        // station would.
                        closeInheritedFiles();
                        NotedWaits noted(folder.path("WAITING"));
                        // While watched, a wait in this process creates the WAITING file, by which
                        // the parent learns that the child has reached the lock.
                        const platform::WatchedWaits watched(noted);
                        runSecond();
                        folder.write("SECOND", "done");
                        return 0;
                    });
                    // The other station comes to the lock of the name, which this one holds, and waits there.
                    EXPECT_TRUE(waitUntil(
                        [&] { return files::isFile(folder.path("WAITING")) || files::isFile(folder.path("SECOND")); },
                        &*second));
                    // Had the second export finished already, it would have written under the name
                    // while the first was still putting its parts in place.
                    EXPECT_FALSE(files::isFile(folder.path("SECOND")));
                }
            });
            writeInPages("A.DOC", c.firstPages, "První");
        }
        if (second) {
            // The first export is over and no longer holds the lock, so the second can finish. It
            // writes last, hence its parts alone are expected.
            EXPECT_EQ(second->wait(), 0);
            files::removeFile(folder.path("SECOND"));
            files::removeFile(folder.path("WAITING"));
        } else {
            runSecond();
        }
        // With two pages after three, a surviving A03.DOC would add a third entry, "first".
        EXPECT_EQ(writersOfParts("A"), c.writers);
    }
}

// Stations export into one folder, each under a name of its own and each clearing the folder first: long documents,
// or one long document beside pages.
TEST_F(FullExport, StationsExportingIntoOneFolderAtOnceAreEachDoneWhole) {
    struct Case {
        const char* name;
        QStringList types; ///< One station for each.
    };
    const Case cases[] = {
        {"two documents", {"DOC", "DOC"}},
        {"a document beside pages", {"DOC", "HTML", "HTML", "HTML"}},
    };
    constexpr int exports = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<ChildProcess>> running;
        for (int station = 0; station < c.types.size(); ++station) {
            running.push_back(std::make_unique<ChildProcess>([&, station] {
                const QString type = c.types[station];
                // The station's number is in the name, as in S0.DOC and S1.HTML, so stations share
                // the folder but never a target.
                const QString name = QString("S%1.%2").arg(station).arg(type);
                int failed = 0;
                for (int round = 0; round < exports; ++round) {
                    failed +=
                        errorNumberOf([&] { type == "DOC" ? writeInPages(name, 2, "První") : write(name, type); }) != 0;
                }
                // The count of failures is the exit status. At most 60 can occur, which fits into
                // the eight bits that a status has.
                return failed;
            }));
        }
        int failed = 0;
        for (auto& station : running) {
            failed += station->wait();
        }
        EXPECT_EQ(failed, 0) << "of " << c.types.size() * exports;
        const QStringList left = everything();
        // Temporaries and working folders begin with a tilde or a dot, so no such name may remain
        // once all stations have ended.
        EXPECT_EQ(left.filter(QRegularExpression("^[~.]")), QStringList()) << left.join(' ').toStdString();
        for (const QString& name : files::listFiles(folder.path())) {
            files::removeFile(folder.path(name));
        }
    }
}

// A long document's parts go in as one set: wherever its export fails, the old set is back, and wherever it dies, the
// next export into the folder, or the next start, completes the new set or leaves the old one.
TEST_F(FullExport, ADocsPartsGoInAsOneSetWhereverItsExportFailsOrDies) {
    struct Case {
        const char* name;
        int firstPages;
        int secondPages;
    };
    const Case cases[] = {
        {"three parts over three", 3, 3},
        {"two parts over three", 2, 3},
        {"three parts over two", 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of writers that a complete set gives, one entry for each part, so it checks the
        // number of parts as well as their origin.
        const QStringList first(c.firstPages, "first");
        const QStringList second(c.secondPages, "second");
        atEveryFault([&](Fault& fault) {
            // Each fault point starts from an empty folder, since the pass before may have left
            // either set.
            for (const QString& name : files::listFiles(folder.path())) {
                files::removeFile(folder.path(name));
            }
            writeInPages("A.DOC", c.firstPages, "První");
            const auto error = fault.during([&] { writeInPages("A.DOC", c.secondPages, "Druhý"); });
            // An export that was cut off could not put anything back, so its parts may be mixed at
            // this point. One that merely failed must already have restored the old set.
            if (!fault.cutOff()) {
                EXPECT_EQ(writersOfParts("A"), error ? first : second);
            }
            // Does what the next export or start would do after a death: it finishes the new set
            // or goes back to the old one.
            clearAbandonedExports(folder.path());
            // Both sets must be whole. With two parts over three, two new parts beside an old
            // third would match neither list.
            EXPECT_THAT(writersOfParts("A"), testing::AnyOf(first, second));
            // An export that reported no error must have left the new set, not just one of the
            // two.
            EXPECT_TRUE(error || writersOfParts("A") == second);
            EXPECT_EQ(everything().filter(QRegularExpression("^[~.]")), QStringList());
        });
    }
}

TEST_F(FullExport, ShowsItsProgressInWholeNumbers) {
    // The share is rounded and not cut off: 42.6 is shown as 43%.
    tiskex_progress(messenger).UpdateProgress(3, 42.6);
    EXPECT_THAT(messenger.notices, ElementsAre("Strana #: 3    (43%)"));
}

} // namespace
} // namespace library
