/*
 * Runs the maintenance commands through the windows of the application, on a sample root in a
 * temporary folder. A test first registers what the user does in a form and then chooses the menu
 * item that opens it, because the answer must be ready when the form appears. What counts
 * afterwards are the messages, the files and rows on disk, and whether the program still runs.
 */
#include "maint/progress/teplomer.h"
#include "platform/files/disk.h"
#include "support/app/running_app.h"
#include "support/folder_features.h"
#include "support/processes.h"
#include "support/testing.h"

#include <QFile>
#include <QProgressBar>

namespace {

using support::click;
using support::control;
using support::Says;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the value of each progress bar whenever it is painted with a new one.
class PaintedProgress : public QObject {
public:
    // A filter on the application sees the events of every widget, also of windows that are opened
    // later. Qt drops it when this object is destroyed. The window is kept by reference and has to
    // live longer.
    PaintedProgress(QWidget& window, QString picture) : window_(window), picture_(std::move(picture)) {
        qApp->installEventFilter(this);
    }

    // The values of all bars in the order of their first painting. Two bars that show the same
    // value leave one entry.
    QList<int> widths;

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* bar = qobject_cast<QProgressBar*>(watched);
        // The value 0 is left out. The check for known values also keeps a repaint caused by the
        // screenshot from asking for another one.
        if (bar != nullptr && event->type() == QEvent::Paint && bar->value() > 0 && !widths.contains(bar->value())) {
            widths << bar->value();
            // The picture waits until the event loop runs again, as the window can't be captured
            // in the middle of a paint event. The size is copied now, so each picture keeps its
            // own number even if more values come first.
            QTimer::singleShot(0, this, [this, size = widths.size()] {
                support::screenshot(window_, picture_ + QString::number(size));
            });
        }
        // The event goes on to the bar; returning true would keep it from being painted.
        return false;
    }

    QWidget& window_;
    QString picture_;
};

class Maintenance : public testing::Test, public support::SampleApp {
protected:
    // The session lives only until the end of the statement, so the table is closed again before
    // the test goes on.
    int rowsOf(const QString& table) { return table::DataSession().open(folder.path(table)).count(); }
    /// Writes a table as another program would: without our index and container.
    void writeForeign(const QString& path, const QString& fields, const QString& rows) {
        // The script writes a name in small letters. Where the file system tells them apart, the
        // former .DBF would otherwise stay beside the new file.
        files::removeFile(folder.path(path + ".DBF"));
        // Python evaluates the rows, so they may hold expressions such as a text times 20.
        support::runPython("import dbf, sys\n"
                           "t = dbf.Table(sys.argv[1], sys.argv[2], dbf_type='db3', codepage='cp1250')\n"
                           "t.open(dbf.READ_WRITE)\n"
                           "for row in eval(sys.argv[3]): t.append(row)\n"
                           "t.close()\n",
                           {folder.path(path + ".dbf"), fields, rows});
    }
};

TEST_F(Maintenance, TheProgressWindowShowsWholeSharesAndLeavesTheToolbarAlone) {
    ASSERT_TRUE(start());
    const QStringList before = enabledTools();
    {
        maint::form_teplo progress(desktop());
        progress.showModeless();
        // Shares are rounded to whole numbers: 1 of 8 is 12.5 % and shows as 13 %, with 50 of the
        // bar's 400; 2 of 3 gives 67 % and 267.
        for (const auto& [step, total, percent, width] : {std::tuple{1, 8, "13 %", 50}, {2, 3, "67 %", 267}}) {
            progress.Teplo->Update(step, "Příprava souborů", total);
            EXPECT_EQ(control<QLabel>(progress, "txtProc").text(), percent);
            EXPECT_EQ(control<QProgressBar>(progress, "Ukaz").value(), width);
        }
        // bottom() is the last row of pixels that belongs to the window, so the 31 means a gap of
        // 30 pixels below it.
        EXPECT_EQ(progress.parentWidget()->geometry().bottom() + 31, window().centralWidget()->height());
        support::screenshot(window(), "form_teplo");
    }
    EXPECT_EQ(enabledTools(), before);
}

TEST_F(Maintenance, TheRebuildWindowsArePaintedAtEveryStep) {
    ASSERT_TRUE(start());
    {
        const PaintedProgress painted(window(), "reindex");
        choose("Údržba", "Obnova databáze");
        // These are sevenths of 400, rounded: 57.1, 114.3, 171.4, 228.6, 285.7, 342.9 and 400. The
        // list must match exactly, so a step that is never painted fails the test.
        EXPECT_THAT(painted.widths, ElementsAre(57, 114, 171, 229, 286, 343, 400));
    }
    // The block above has ended the first filter, which would otherwise go on taking pictures
    // under its own name.
    const PaintedProgress painted(window(), "index");
    choose("Údržba", "Reindexace dat");
    // Several runs of steps end up in this one list, so only some of their values are asked for,
    // and in no order. A quarter of 400 is 100, an eighth is 50.
    EXPECT_THAT(painted.widths, testing::IsSupersetOf({100, 200, 300, 36, 50, 350, 400}));
    EXPECT_THAT(messenger.texts(), ElementsAre("Indexy GENERÁTORU SESTAV byly obnoveny ..."));
    // The data must be open again after the reindexing, and no window may be left.
    EXPECT_NE(context.data.find("HARDWARE"), nullptr);
    EXPECT_THAT(window().forms(), IsEmpty());
}

TEST_F(Maintenance, ForeignTablesAreAdoptedWithEveryRow) {
    // The town is 6 letters times 20 and fills the 120 characters to the last one. Two rows share
    // a name, which must not cost either of them, and CIZI holds a number that has to survive too.
    writeForeign("DATA/CIS_VYR", "MESTO C(120); NAZEV C(30); CIZI N(3,0)",
                 "[('Třebíč' * 20, 'Žluťoučký', 1), ('Brno', 'Stejný', 2), ('Aš', 'Stejný', 3)]");
    folder.write("DATA/CIS_VYR.CDX", "a foreign index");
    files::removeFile(folder.path("DATA/DELMARO.DBC"));
    writeForeign("GEN_SEST/VX_ID", "ID_VALUE C(7)", "[('0004711',)]");

    ASSERT_TRUE(start());
    EXPECT_EQ(rowsOf("DATA/CIS_VYR"), 3);
    // The search goes through an index that the start must have built in place of the foreign one.
    // It also moves to the row that the next two checks read.
    EXPECT_TRUE(data("CIS_VYR").seekIn("NAZEV", "Žluťoučký"));
    EXPECT_EQ(data("CIS_VYR").text("MESTO"), QString("Třebíč").repeated(20));
    EXPECT_EQ(data("CIS_VYR").integer("CIZI"), 1);

    const int dictionaryRows = rowsOf("GEN_SEST/VX_DICT");
    folder.write("GEN_SEST/VX_DICT.CDX", "a foreign index");
    choose("Sestavy", "Reindex");
    EXPECT_EQ(rowsOf("GEN_SEST/VX_DICT"), dictionaryRows);
    // The counter is text, so its leading zeros have to be kept.
    EXPECT_EQ(store("VX_ID").text("ID_VALUE"), "0004711");
    // The reindexing must not leave a work folder behind in the store.
    EXPECT_THAT(files::listFolders(folder.path("GEN_SEST")), IsEmpty());
}

TEST_F(Maintenance, AForcedRestoreBringsBackAnArchiveOrEndsTheProgram) {
    ASSERT_TRUE(start());
    const int computers = rowsOf("DATA/HARDWARE");
    const auto runPacked = [&](ui::Form& form) {
        click(form, "Komprimovat data");
        support::screenshot(window(), "archiv");
        click(form, "OK");
        click(form, "Zpět");
    };
    user().when("archiv", runPacked);
    choose("Údržba", "Archivace dat");
    EXPECT_EQ(messenger.texts().last(), "Záložní kopie provedeny ...");

    // The program is stopped first, because the table that is spoilt next belongs to its open
    // data.
    stop();
    folder.write("DATA/HARDWARE.DBF", "rubbish");
    ASSERT_TRUE(start());
    // The form opens only when events are processed after the start, so there is still time to
    // register the answer.
    user().when("archiv", [&](ui::Form& form) {
        EXPECT_FALSE(control(form, "Konfigurační soubory").isEnabled());
        click(form, "Zpět");
    });
    QCoreApplication::processEvents();
    // Leaving the form without a restore ends the program, as it can't work with the damaged
    // table.
    EXPECT_TRUE(program().application().hasEnded());

    // The table is still rubbish, so this start asks for the restore again. This time it is
    // carried out and the program goes on.
    ASSERT_TRUE(start());
    user().when("archiv", runPacked);
    QCoreApplication::processEvents();
    EXPECT_EQ(messenger.texts().last(), "Obnova souborů byla provedena ...");
    EXPECT_FALSE(program().application().hasEnded());
    EXPECT_TRUE(enabledTools().contains("cmdHW"));
    EXPECT_EQ(rowsOf("DATA/HARDWARE"), computers);
}

TEST_F(Maintenance, AConfigurationRestoreEndsTheProgramAndTheNextStartUsesIt) {
    ASSERT_TRUE(start());
    const auto runConfiguration = [&](ui::Form& form) {
        click(form, "Konfigurační soubory");
        EXPECT_FALSE(control(form, "Komprimovat data").isEnabled());
        click(form, "OK");
        form.release();
    };
    user().when("archiv", runConfiguration);
    choose("Údržba", "Archivace dat");
    // The setting is changed after the archiving. The tool can thus be enabled at the end only if
    // the restore brought the archived setting back.
    configure("plPS_HW", "NE");
    user().when("archiv", runConfiguration);
    choose("Údržba", "Obnova dat");
    EXPECT_TRUE(program().application().hasEnded());
    ASSERT_TRUE(start());
    EXPECT_TRUE(enabledTools().contains("cmdHW"));
}

TEST_F(Maintenance, TheStoreIsArchivedAndRestoredFromItsOwnPad) {
    folder.write("SESTAVY/HW000001.FRT", "memo");
    ASSERT_TRUE(start());
    const int queries = rowsOf("GEN_SEST/VX_LIST");
    user().clickIn("FrmArchiv", "OK");
    choose("Sestavy", "Archivace");
    // The whole folder is removed, so the restore has to make it again and can't lean on what is
    // left in it.
    files::removeFolder(folder.path("GEN_SEST"));

    user().when("FrmObnova", [&](ui::Form& form) {
        support::screenshot(window(), "q_obnova");
        // The first folder holds no archive, and the form stays open for another try. The second
        // is typed in small letters and with a backslash at its end, and is found all the same.
        for (const char* typed : {"TISK", "archiv\\"}) {
            support::fill(form, "Odkud obnovit", typed);
            click(form, "OK");
        }
    });
    choose("Sestavy", "Obnova");
    EXPECT_THAT(messenger.texts(), ElementsAre("Záložní kopie provedeny ...", "V archívu chybí záložní soubor ...",
                                               "Obnova souborů byla provedena ..."));
    EXPECT_EQ(rowsOf("GEN_SEST/VX_LIST"), queries);
}

TEST_F(Maintenance, AFolderThatDoesNotExistKeepsTheFocusInItsBox) {
    ASSERT_TRUE(start());
    user().when("archiv", [&](ui::Form& form) {
        auto& box = control<QLineEdit>(form, "txtDir");
        // Whatever separators are typed at the end, one slash is left, so "TISK\/" becomes
        // "TISK/". It exists, and the focus moves on; NIKDE doesn't, and keeps it.
        for (const auto& [typed, shown, stays] : {std::tuple{"NIKDE", "NIKDE/", true}, {"TISK\\/", "TISK/", false}}) {
            box.setFocus();
            box.setText(typed);
            support::press(form, Qt::Key_Tab);
            EXPECT_EQ(box.text(), shown);
            EXPECT_EQ(form.focusWidget() == &box, stays);
        }
        click(form, "Zpět");
    });
    choose("Údržba", "Archivace dat");
    // One message for two folders: the one that exists gives none.
    EXPECT_THAT(messenger.texts(), ElementsAre("Zadaný adresář neexistuje ..."));
}

TEST_F(Maintenance, WithoutRoomTheStoreReindexWaitsToBeClosedAndNothingIsArchived) {
    SKIP_WITHOUT(support::Feature::SparseFiles);
    ASSERT_TRUE(start());
    // A file that is all holes counts with its full size and takes no room.
    folder.write("GEN_SEST/HUGE.DBF", "");
    // Twice the free space can't fit on the disk, whatever its size, so both the reindexing and
    // the archiving must refuse.
    ASSERT_TRUE(QFile::resize(folder.path("GEN_SEST/HUGE.DBF"), 2 * files::freeSpace(folder.path()).value()));
    user().when("REINDEX", [&](ui::Form& form) {
        QCoreApplication::processEvents();
        support::screenshot(window(), "q_index_refused");
        EXPECT_TRUE(form.isOpen());
        // The form stays open after its refusal, so the test has to close it, through the window
        // around it.
        form.parentWidget()->close();
    });
    choose("Sestavy", "Reindex");
    EXPECT_THAT(messenger.texts(), ElementsAre(Says("Nedostatek volného místa na disku s datovými soubory")));

    user().clickIn("FrmArchiv", "OK");
    choose("Sestavy", "Archivace");
    EXPECT_THAT(messenger.texts().last(2),
                ElementsAre("Nedostatek volného místa na pracovním disku ...", "Záložní kopie nebyly provedeny ..."));
    // The refusal must come before anything is written, so not even a part of an archive is there.
    EXPECT_THAT(files::listFiles(folder.path("ARCHIV")), IsEmpty());
}

TEST_F(Maintenance, BringingBackAConfigurationFileDoesNotStartRestoreMode) {
    ASSERT_TRUE(start());
    // The file disappears while the program runs, so it is the menu command and not a start that
    // brings it back.
    files::removeFile(folder.path("DATA/PRISTUPY.DBF"));
    user().clickIn("obnovmemo", "Obnovit");
    choose("Údržba", "Obnova konfiguračních souborů");
    EXPECT_TRUE(files::isFile(folder.path("DATA/PRISTUPY.DBF")));
    // Were this flag set, the program would be in restore mode after a single file was brought
    // back.
    EXPECT_FALSE(context.globals.lObnova);
}

TEST_F(Maintenance, AnAutomaticArchiveIsOfferedOnlyWhenItIsDue) {
    configure("nAutoArchiv", "7");
    // The answer is registered within the start, because the offer already comes up there.
    ASSERT_TRUE(start([&] { user().clickIn("archiv", "OK"); }));
    EXPECT_THAT(messenger.texts().last(), Says("Záložní kopie provedeny"));
    // The archive has just been made, so none is due. No answer is registered this time, as no
    // form is expected.
    EXPECT_TRUE(start());
}

} // namespace
