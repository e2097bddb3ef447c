/*
 * Exercises the dialogs reached from a grid or a link field: the column chooser, the choice of
 * sort tags behind it, and the search by index. Scripts act on the chooser's two lists, Grd2 with
 * the columns in use and Grd1 with those on offer, and GridZmena() applies the result to the grid
 * once the dialog has closed. The grid's fields, tags and order are then compared with what was
 * chosen.
 */
#include "forms/dialogs/columns/column_choice.h"
#include "forms/dialogs/columns/column_chooser.h"
#include "forms/dialogs/hled_vaz.h"
#include "library/grid/gridzmena.h"
#include "support/app/data_forms.h"
#include "support/gui/controls.h"
#include "support/testing.h"

#include <QAction>
#include <QComboBox>

namespace forms {
namespace {

using namespace support;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Column 0 of both lists carries the check mark, column 1 the field name.
constexpr int fieldColumn = 1;

// Picking the field makes its row current; the mark is then set through the model on column 0 of
// that same row.
void tick(ui::Form& chooser, const QString& list, const QString& field) {
    auto& view = control<QAbstractItemView>(chooser, list);
    pick(view, field, fieldColumn);
    view.model()->setData(view.currentIndex().siblingAtColumn(0), Qt::Checked, Qt::CheckStateRole);
}

QStringList fieldsIn(const ui::Form& chooser, const QString& list) {
    return textsOf(control<QAbstractItemView>(chooser, list), fieldColumn);
}

TEST(ColumnChooser, AddsRemovesAndReordersColumnsAndKeepsTheSort) {
    RunningApp app;
    library::mgrid& grid = *openForm(app, "FrmHard").Grd1;
    // Sorts by OSOBA before the chooser opens. The column is removed and added again below, and
    // the order must survive that.
    doubleClickHeader(grid, "OSOBA");
    app.user().when("FrmGridZmena", [&](ui::Form& chooser) {
        EXPECT_EQ(fieldsIn(chooser, "Grd2").mid(0, 4), QStringList({"POMOC", "CISLO", "NAZEVPC", "OSOBA"}));
        EXPECT_THAT(fieldsIn(chooser, "Grd1"), AllOf(Contains("CENA_CELK"), Not(Contains("CENA"))));
        tick(chooser, "Grd2", "POMOC");
        click(chooser, "Označ vše");
        // Everything is marked, but POMOC cannot be removed: it stays in the list and causes the
        // one message checked at the end.
        click(chooser, "cmdOdebrat");
        EXPECT_THAT(fieldsIn(chooser, "Grd2"), ElementsAre("POMOC"));

        for (const char* field : {"VC", "OSOBA"}) {
            tick(chooser, "Grd1", field);
        }
        click(chooser, "cmdPridat");
        tick(chooser, "Grd1", "IC"); // Turning to another table drops the mark.
        pick(control<QComboBox>(chooser, "cmbTabulky"), "CIS_UMIS");
        tick(chooser, "Grd1", "NAZEV");
        click(chooser, "cmdPridat");
        // One step down and two up leave NAZEV directly after POMOC. OSOBA stands before VC
        // although VC was ticked first.
        click(chooser, "cmdDolu");
        click(chooser, "cmdNahoru");
        click(chooser, "cmdNahoru");
        pick(control<QComboBox>(chooser, "cmbTabulky"), "HARDWARE");
        // Nothing is marked any more, so this must add nothing; had the mark on IC survived, IC
        // would appear in the list below.
        click(chooser, "cmdPridat");
        EXPECT_THAT(fieldsIn(chooser, "Grd2"), ElementsAre("POMOC", "NAZEV", "OSOBA", "VC"));
        screenshot(app.window(), "column_chooser");
        click(chooser, "OK");
    });
    GridZmena(grid);

    EXPECT_THAT(app.messenger.texts(), ElementsAre("Tuto položku nelze odebrat..."));
    // Differs from the list confirmed in the dialog: the column that sorts the grid, OSOBA, has
    // moved ahead of NAZEV.
    EXPECT_THAT(shownFields(grid), ElementsAre("POMOC", "OSOBA", "NAZEV", "VC"));
    EXPECT_EQ(grid.RecordSource().order(), "OSOBA");
    // NAZEV comes from CIS_UMIS and gets no tag, so the grid cannot be sorted by it, unlike VC.
    EXPECT_EQ(grid.columns()[2].tag, "");
    EXPECT_EQ(grid.columns()[3].tag, "VC");
}

TEST(ColumnChooser, RefusesAnEmptyListAndBackLeavesTheGridAsItWas) {
    RunningApp app;
    library::mgrid& grid = *openForm(app, "FrmFirmy").Grd1;
    doubleClickHeader(grid, "MESTO");
    const QStringList before = shownFields(grid);
    app.user().when("FrmGridZmena", [](ui::Form& chooser) {
        tick(chooser, "Grd2", "ICO");
        click(chooser, "Označ vše");
        click(chooser, "cmdOdebrat");
        // The refusal leaves the dialog open, which is why Zpět can still be clicked afterwards.
        click(chooser, "OK");
        click(chooser, "Zpět");
    });
    GridZmena(grid);
    EXPECT_THAT(app.messenger.texts(), ElementsAre("Musíte vybrat minimálně jeden sloupec..."));
    EXPECT_EQ(shownFields(grid), before);
}

TEST(ColumnChooser, FindsTheTagsByWhichColumnsCanSort) {
    RunningApp app;
    constexpr auto Character = table::FieldType::Character;
    table::DataSession session;
    table::Cursor& rows = session.createCursor("T", {{"A", Character, 2}, {"B", Character, 2}, {"C", Character, 2}});
    rows.createTag({"PLAIN_A", "A+B"});
    rows.createTag({"UPPER_A", "UPPER(A)"});
    rows.createTag({"UPPER_B", "UPPER(B+A)"});
    rows.createTag({.name = "SOME_C", .key = "C", .filter = "A='x'"});
    const auto tagsOf = [&](const library::GridLayout& columns, const QString& Vazba) {
        QStringList tags;
        for (const auto& column : ColumnChoice(*app.desktop().records, {rows, columns, {"T"}, Vazba}).layout()) {
            tags << column.tag;
        }
        return tags;
    };
    // Without a link, A gets UPPER_A in place of the PLAIN_A it came with. UPPER(B+A) does not
    // serve B, and the tag on C is passed over because its own filter would hide rows.
    EXPECT_THAT(tagsOf({{"T.A", "", "PLAIN_A"}, {"B"}, {"T.C"}}, ""), ElementsAre("UPPER_A", "", ""));
    // With the link field A, given here with a blank and in lower case, the key A+B sorts the
    // linked rows by B. A column B of another table gets nothing.
    EXPECT_THAT(tagsOf({{"T.A"}, {"B"}, {"OTHER.B"}}, " a"), ElementsAre("", "PLAIN_A", ""));
}

TEST(FindByIndex, FillsALinkFieldOfTheHardwareForm) {
    RunningApp app;
    auto& form = openForm(app, "FrmHard");
    table::Cursor& places = app.context.data.cursor("CIS_UMIS");
    places.append({{"CISLO", "Q1"}, {"NAZEV", "Zvonice"}});
    click(form, "CmdOprava");
    // Opens the search from the first action of the combo box and returns what the record holds
    // afterwards, whichever button closed the dialog.
    const auto find = [&](const QString& typed, const QString& button) {
        app.user().when("FrmHled_Vaz", [&](ui::Form& dialog) {
            type(dialog, typed);
            screenshot(app.window(), "find_by_index");
            click(dialog, button);
        });
        control<QComboBox>(form, "MISTO_CS").actions().front()->trigger();
        return form.mainTable()->text("MISTO_CS");
    };
    const QString before = form.mainTable()->text("MISTO_CS");
    EXPECT_EQ(find("zvon", "Zpět"), before);
    EXPECT_EQ(find("zvonek", "OK"), before);
    EXPECT_THAT(app.messenger.texts(), ElementsAre("Hledaný údaj nebyl nalezen ..."));
    // The typed text is matched without case or trailing blank against the start of Zvonice, and
    // the field receives the place's CISLO, not its name.
    EXPECT_EQ(find("zvon ", "OK"), "Q1");
}

} // namespace
} // namespace forms
