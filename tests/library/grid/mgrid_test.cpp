/*
 * Exercises the grid on the FrmHard form: sorting by a header, saving and restoring layouts,
 * searching by typed keys, the child list and the find box. Tests change the grid as a user would,
 * then compare its shown fields, order and current record, often after the form was closed and
 * opened again. Layouts are kept in the SAVEGRID table by user, so some tests edit or damage that
 * table between two openings.
 */
#include "library/forms/mform1.h"
#include "library/grid/gridzmena.h"
#include "platform/files/disk.h"
#include "support/app/data_forms.h"
#include "support/testing.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

namespace {

using support::columnOf;
using support::doubleClickHeader;
using support::shownFields;
using testing::ElementsAre;

class Grids : public testing::Test {
protected:
    // Tests call this again after closing the forms or restarting, instead of keeping a reference
    // to a grid of the earlier form.
    library::mgrid& computers() { return *support::openForm(app, "FrmHard").Grd1; }

    /// Types at a moment, in milliseconds.
    static void typeAt(library::mgrid& grid, quint64 moment, const QString& text) {
        // All characters of one text carry the same moment. The time stamp is set by hand, so
        // pauses between keys can be tested without waiting.
        for (const QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, c == '\b' ? int(Qt::Key_Backspace) : c.toUpper().unicode(), {}, QString(c));
            key.setTimestamp(moment);
            QApplication::sendEvent(&grid, &key);
        }
    }

    support::RunningApp app{host::Variant::Delmaro, 80};
};

TEST_F(Grids, ASortedColumnMovesBehindTheMarkAndTheRecordKeepsItsLine) {
    library::mgrid& grid = computers();
    const QStringList designed = shownFields(grid);
    grid.setCurrentIndex(grid.rows().index(9, 1));
    const table::RowId record = grid.RecordSource().row();
    doubleClickHeader(grid, "OSOBA");

    EXPECT_THAT(shownFields(grid).first(4), ElementsAre("POMOC", "OSOBA", "CISLO", "NAZEVPC"));
    // The order is checked with text::compare, since the plain comparison of QString goes by code
    // units and would place accented letters differently.
    EXPECT_TRUE(std::ranges::is_sorted(support::textsOf(grid, columnOf(grid, "OSOBA")),
                                       [](const QString& a, const QString& b) { return text::compare(a, b) < 0; }));
    EXPECT_EQ(grid.RecordSource().row(), record);
    const int row = grid.currentIndex().row();
    EXPECT_EQ(grid.verticalScrollBar()->value(), std::clamp(row - 9, 0, grid.verticalScrollBar()->maximum()));

    doubleClickHeader(grid, "CISLO");
    EXPECT_EQ(shownFields(grid), designed);
}

TEST_F(Grids, TheLayoutOutlastsARestartForThatUserOnly) {
    const library::GridLayout designed = computers().columns();
    // Column order, width and sorting are each changed, so the comparison after the restart covers
    // all three.
    computers().horizontalHeader()->moveSection(6, 2);
    computers().setColumnWidth(columnOf(computers(), "NAZEVPC"), 222);
    doubleClickHeader(computers(), "OSOBA");
    const library::GridLayout left = computers().columns();

    ASSERT_TRUE(app.start());
    EXPECT_EQ(computers().columns(), left);
    EXPECT_EQ(computers().RecordSource().order(), "OSOBA");

    // The forms are closed before the name changes, so that the next call opens the form anew for
    // the other user.
    app.window().closeForms();
    app.context.globals.cName = "NOVAK";
    EXPECT_EQ(computers().columns(), designed);
}

TEST_F(Grids, ASavedLayoutDropsLostFieldsAndANewVersionRenewsItsCaptions) {
    computers().oZmena()->ZmenitGrid(
        {{"HARDWARE.CISLO", "Staré", "CISLO", 90}, {"HARDWARE.MODEL", "Model", "", 90}, {"SITE.NAZEV", "Síť"}});
    app.window().closeForms();
    table::Cursor& saved = app.context.data.cursor("SAVEGRID");
    ASSERT_TRUE(saved.locate("SOURCE = 'HARDWARE.MODEL'"));
    // Renaming the source to a field that HARDWARE lacks imitates a column that was dropped since
    // the layout was saved. It must vanish from the grid while its neighbours stay.
    saved.replace("SOURCE", "HARDWARE.ZRUSENO");
    EXPECT_THAT(shownFields(computers()), ElementsAre("POMOC", "CISLO", "NAZEV"));
    // Index 0 is the POMOC column, so index 1 is CISLO. Its saved caption holds as long as cPrgVer
    // is unchanged.
    EXPECT_EQ(computers().columns()[1].caption, "Staré");

    app.window().closeForms();
    app.context.globals.cPrgVer = "99";
    EXPECT_EQ(computers().columns()[1].caption, "Ev.číslo");
}

TEST_F(Grids, ADamagedTableOfLayoutsIsToldOnceByAFormAndNotAtEachGrid) {
    computers().setColumnWidth(columnOf(computers(), "NAZEVPC"), 222);
    app.window().closeForms();
    // The table is closed first, since its file is then read and rewritten directly on disk.
    app.context.data.close("SAVEGRID");
    const QString path = app.context.globals.inData("SAVEGRID.DBF");
    const QByteArray sound = files::readAll(path);
    files::writeAll(path, sound.left(sound.size() - 40));
    // Cleared so that the single message expected below can come only from opening and closing the
    // form with the shortened file.
    app.messenger.messages.clear();

    (void)computers();
    app.window().closeForms();
    EXPECT_THAT(app.messenger.texts(), ElementsAre(support::Says("SAVEGRID")));
}

TEST_F(Grids, TheHeaderMenuRestoresTheDesignedLayout) {
    library::mgrid& grid = computers();
    const QStringList designed = shownFields(grid);
    grid.oZmena()->ZmenitGrid({{"HARDWARE.OSOBA", "Osoba", "OSOBA"}});
    grid.Trideni();
    // The choice is registered before the signal that brings up the menu.
    app.user().choose("Obnovení standardního vzhledu");
    emit grid.horizontalHeader()->customContextMenuRequested({});
    // The message signals that the layout was restored, so the checks must wait for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app.messenger.messages.empty(); }, 30'000));

    EXPECT_EQ(shownFields(grid), designed);
    EXPECT_EQ(grid.RecordSource().order(), "CISLO");
}

TEST_F(Grids, TypingFindsTheFirstValueThatBeginsSoInAnyOrder) {
    table::Cursor& data = app.context.data.cursor("HARDWARE");
    // Rows 40, 41 and 42 receive these names. The first two share their first three letters, and
    // the third contains a quotation mark, which a search must take literally.
    for (int row = 40; const char* person : {"Čermák Q", "Černý Q", "Qu\"ido"}) {
        data.goTo(row++);
        data.replace("OSOBA", person);
    }
    library::mgrid& grid = computers();
    const auto person = [&] { return grid.RecordSource().text("OSOBA"); };
    // The search has to work both when the grid is sorted by another column and when it is sorted
    // by the searched one.
    for (quint64 moment = 10'000; const char* order : {"CISLO", "OSOBA"}) {
        doubleClickHeader(grid, order);
        grid.setCurrentColumn(columnOf(grid, "OSOBA"));
        typeAt(grid, moment, "černý q");
        EXPECT_EQ(person(), "Černý Q");
        // After 900 ms the key still extends the text. Nothing begins with the longer text, so the
        // record stays while the notice shows all that was typed.
        typeAt(grid, moment + 900, "x");
        EXPECT_EQ(person(), "Černý Q");
        EXPECT_EQ(app.messenger.notices.back(), "ČERNÝ QX");
        // Five backspaces cut "ČERNÝ QX" to "ČER", and the added letters make "ČERMÁK Q".
        typeAt(grid, moment + 1800, "\b\b\b\b\bmák q");
        EXPECT_EQ(person(), "Čermák Q");
        // This comes 1200 ms after the previous keys, so the text starts afresh instead of being
        // appended.
        typeAt(grid, moment + 3000, "qu\"");
        EXPECT_EQ(person(), "Qu\"ido");
        moment += 10'000;
    }
}

TEST_F(Grids, AChildListShowsAndSearchesOnlyTheChildrenOfTheCurrentRecord) {
    table::Cursor& installed = app.context.data.cursor("SOFT_PRI");
    // Both names begin with "q" but belong to different parents. A search that ignored the parent
    // could stop at "Qa", so finding "Qb" proves the restriction.
    installed.append({{"CISLO", "HW000001"}, {"SOF_NAZEV", "Qa"}});
    installed.append({{"CISLO", "HW000002"}, {"SOF_NAZEV", "Qb"}});
    auto& form = dynamic_cast<library::mform1&>(computers().form());
    auto& grid = support::control<library::mgrid>(form, "Grd_SOFT_PRI");
    form.Pgf->setCurrentWidget(grid.parentWidget());
    doubleClickHeader(grid, "SOF_NAZEV");
    support::click(form, "CmdNext");

    EXPECT_EQ(grid.RecordSource().order(), "CIS_NAZEV");
    // The expected count comes from the key itself, so it covers children that the table held
    // before the test.
    EXPECT_EQ(grid.rows().rowCount(), std::ssize(installed.rowsWithKey("CISLO", "HW000002")));
    EXPECT_EQ(grid.currentIndex().row(), 0);
    typeAt(grid, 10'000, "q");
    EXPECT_EQ(grid.RecordSource().text("SOF_NAZEV"), "Qb");
}

TEST_F(Grids, TheFindBoxSeeksInThePresentOrderAndStaysPutWhenItFails) {
    library::mgrid& grid = computers();
    // The first text is found despite its lower case. The second is not, and the same expectations
    // then show that neither the grid nor its cursor moved.
    for (const char* typed : {"hw000033", "nic"}) {
        support::fill(grid.form(), "txtHledej", typed);
        support::press(grid.form(), Qt::Key_Return);
        EXPECT_EQ(grid.currentIndex().siblingAtColumn(1).data().toString(), "HW000033");
        EXPECT_EQ(grid.RecordSource().text("CISLO"), "HW000033");
    }
    EXPECT_THAT(app.messenger.texts(), ElementsAre("Hledaný údaj nebyl nalezen ..."));
}

} // namespace
