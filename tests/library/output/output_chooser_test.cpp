#include "library/output/full_export.h"
#include "library/output/tiskex_progress.h"
#include "platform/files/disk.h"
#include "platform/files/folder_claim.h"
#include "platform/report/quick_report.h"
#include "support/app/data_forms.h"
#include "support/faults.h"
#include "support/gui/controls.h"
#include "support/processes.h"
#include "support/testing.h"

#include <QDir>
#include <QUuid>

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
            const bool accepted = box.text().endsWith(".DOC");
            EXPECT_EQ(box.text(), completed);
            EXPECT_EQ(form.focusWidget() != &box, accepted) << typed;
            EXPECT_EQ(app.messenger.messages.empty(), accepted) << typed;
        }
        click(form, "OK");
        fill(form, "Txt1", "");
        click(form, "OK");
        EXPECT_THAT(app.messenger.texts(), ElementsAre(Says("bez cesty"), Says("bez cesty"), Says("Zadejte výstupní")));

        fill(form, "Txt1", "MOJE.DOC");
        click(form, "Soubor (doc)");
        EXPECT_EQ(box.text(), "MOJE.DOC");
        click(form, "Obrazovka");
        EXPECT_FALSE(box.isEnabled());
        click(form, "Soubor (doc)");
        EXPECT_EQ(box.text(), "HARDWARE.DOC");
        click(form, "Zpět");
    });
    app.press("CmdTisk");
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
    EXPECT_EQ(files::listFiles(app.folder.path("TISK")).size(), 5);
    EXPECT_EQ(app.messenger.texts().back(), "XML soubor byl vygenerován ...");
}

class FullExport : public testing::Test {
protected:
    FullExport() { rows.append({{"NAME", "Čeněk"}}); }

    void write(const QString& name, const QString& type, bool opens = true) {
        const Printout printout{"", report::quickReport(report::quickColumns(rows.schema()), {}), {rows}};
        exportAndOpen(context, printout, folder.path(name), type, [&](const QString& path) {
            opened << path;
            return opens;
        });
    }

    TempFolder folder;
    ScriptedMessenger messenger;
    host::Context context{messenger};
    table::Cursor& rows = context.data.createCursor("T", {{"NAME", table::FieldType::Character, 9}});
    QStringList opened;
};

TEST_F(FullExport, LeavesOtherFilesThatLookLikePartsAlone) {
    for (const char* name : {"SEST.DOC", "SEST01.DOC", "SESTAV.DOC"}) {
        folder.write(name, "older");
    }
    write("SEST.DOC", "DOC");
    EXPECT_TRUE(folder.read("SEST.DOC").startsWith("{\\rtf"));
    EXPECT_EQ(folder.read("SEST01.DOC") + folder.read("SESTAV.DOC"), "olderolder");
    EXPECT_THAT(files::listFolders(folder.path()), ElementsAre());
    EXPECT_THAT(opened, ElementsAre(folder.path("SEST.DOC")));
    EXPECT_THAT(messenger.texts(), ElementsAre());
}

TEST_F(FullExport, TellsOfSuccessOnlyWhenTheFileIsWritten) {
    atEveryFault([&](Fault& fault) {
        messenger.messages.clear();
        folder.write("A.XML", "older");
        const auto error = fault.during([&] { write("A.XML", "XML"); });
        EXPECT_EQ(messenger.texts().size(), error ? 0 : 1);
        EXPECT_TRUE(error || folder.read("A.XML").startsWith("<?xml"));
    });
    write("A.TXT", "TXT");
    EXPECT_EQ(messenger.texts().back(), exportRefused);
    EXPECT_THAT(opened, ElementsAre());
    write("A.PDF", "PDF", false);
    EXPECT_THAT(messenger.texts().back(), Says("nemáte asociován"));
}

// An export that dies leaves its temporaries and the folder in which it makes a long document's parts. The next export
// into that folder clears them, though not the folder of another station's export that is still at work.
TEST_F(FullExport, ClearsWhatAnExportThatDiedLeftInItsFolder) {
    const QString atWork = "~" + QUuid::createUuid().toString(QUuid::Id128);
    ChildProcess station([&] {
        std::optional<files::FolderClaim> working = files::FolderClaim::take(folder.path(atWork));
        folder.write(atWork + "/PART01.DOC", "");
        return pause();
    });
    ASSERT_TRUE(waitUntil([&] { return files::isFile(folder.path(atWork + "/PART01.DOC")); }));
    const auto everything = [&] {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    atEveryFault([&](Fault& fault) {
        folder.write("A.DOC", "older");
        fault.during([&] { write("A.DOC", "DOC"); });
        write("B.PDF", "PDF");
        EXPECT_EQ(everything(), QStringList({"A.DOC", "B.PDF", atWork}));
        EXPECT_TRUE(files::isFile(folder.path(atWork + "/PART01.DOC")));
    });
}

TEST_F(FullExport, ShowsItsProgressInWholeNumbers) {
    tiskex_progress(messenger).UpdateProgress(3, 42.6);
    EXPECT_THAT(messenger.notices, ElementsAre("Strana #: 3    (43%)"));
}

} // namespace
} // namespace library
