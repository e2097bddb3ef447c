/*
 * Drives the real forms of a running application as a user would, and checks the outcome in the
 * forms, in the messages and in the tables. One parameterized test walks through the described
 * forms in both variants. The others share a fixture that pairs the application with a second data
 * session, which plays another user: it prepares rows, changes or locks them behind the form's
 * back, and reads what was really saved. The expected numbers rest on the sample data, so a change
 * of the sample shows up here.
 */
#include "app/forms/descriptions.h"
#include "library/filter/ofilter.h"
#include "library/forms/mform1.h"
#include "library/grid/gridzmena.h"
#include "sestavy/entry.h"
#include "sestavy/joins/join_rules.h"
#include "support/app/data_forms.h"
#include "support/testing.h"

namespace {

using support::click;
using support::fill;
using support::openForm;
using testing::ElementsAre;
using testing::IsEmpty;

// The parameter is the variant that the application is started as, so each one gets an application
// of its own.
class EveryForm : public testing::TestWithParam<host::Variant> {};

TEST_P(EveryForm, ShowsItsPagesSavesARecordAndTogetherTheyCoverEveryDictionaryId) {
    support::RunningApp app(GetParam());
    QStringList ids;
    for (const auto& description : app::formDescriptions()) {
        SCOPED_TRACE(description.name);
        auto& form = openForm(app, description.nameIn(GetParam()));
        EXPECT_GT(form.Grd1->rows().rowCount(), 0);
        auto* pages = form.findChild<QTabWidget*>();
        // A form without a page frame has a null `pages` and still goes round once, for its single
        // screenshot.
        for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
            pages ? pages->setCurrentIndex(page) : void();
            support::screenshot(app.window(), form.name() + QString::number(page + 1));
        }
        // The record is saved just as it was loaded. Edit mode ending shows that the form's own
        // checks accept a record of the sample.
        click(form, "CmdOprava");
        click(form, "CmdSave");
        EXPECT_FALSE(form.Edit);
        // Forms without a dictionary id are passed over. For the others the report generator must
        // name the same main table as the form's description does.
        if (const QString id = sestavy::dataDicIdOf(form.name()); !id.isEmpty()) {
            ids << id;
            EXPECT_EQ(sestavy::mainTableOf(id), description.table);
        }
        form.release();
    }
    // Compares as a collection without order but with repeats: an id that no form has fails, and
    // so does one that two forms share.
    EXPECT_THAT(ids, testing::UnorderedElementsAreArray(sestavy::dataDicIds()));
    EXPECT_THAT(app.messenger.texts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Variants, EveryForm, testing::Values(host::Variant::Delmaro, host::Variant::Torvelin));

/// Of the sample's 24 computers one is deleted, and a further number went to one that was disposed of.
class Register : public testing::Test {
protected:
    /// The table as another user sees it.
    table::Cursor& theirs(const QString& name) { return other.use(app.context.globals.inData(name)); }

    // Declared before `other`, so it is destroyed after it: the second session ends while the
    // application still stands.
    support::RunningApp app;
    table::DataSession other;
};

TEST_F(Register, ANewComputerGetsTheNextFreeNumberAndWhatWasTyped) {
    app.press("cmdHW");
    auto& form = dynamic_cast<library::mform1&>(*app.window().activeForm());
    click(form, "CmdNew");
    // The 24 computers and the one number that went to a disposed computer use up 25, so the form
    // offers 26. A deleted computer does not give its number back.
    EXPECT_EQ(support::control<QLineEdit>(form, "CISLO").text(), "HW000026");
    fill(form, "Název PC", "NOVÝ-1");
    fill(form, "ORG_CS", theirs("CIS_ORGA").text("CISLO"));
    form.Pgf->setCurrentIndex(2);
    // The 31st of February must be refused, not moved into March.
    fill(form, "DATUM", "31022026");
    fill(form, "CENA", "1.234,5");
    // Another page is in front when the record is saved, and the second refusal must still put the
    // focus on the field at fault.
    form.Pgf->setCurrentIndex(1);
    click(form, "CmdSave");
    fill(form, "DATUM", "28022026");
    click(form, "CmdSave");
    EXPECT_THAT(app.messenger.texts(), ElementsAre("Zadaná hodnota není platná ...", "Zadaná hodnota není platná ..."));
    EXPECT_EQ(QApplication::focusWidget(), &support::control<QLineEdit>(form, "CENA")) << "no part of it is kept";
    fill(form, "CENA", "12 345,67");

    // Someone else saves a computer first.
    ASSERT_TRUE(theirs("SETUP").seekIn("SOUBOR", "HARDWARE"));
    // The counter holds the last number given out. With 26 taken by someone else, the save must
    // pass over the number that the form has been showing and store 27.
    theirs("SETUP").replace("HODNOTA", 26);
    click(form, "CmdSave");

    table::Cursor& saved = theirs("HARDWARE");
    ASSERT_TRUE(saved.seekIn("CISLO", "HW000027"));
    EXPECT_EQ(saved.text("NAZEVPC"), "NOVÝ-1");
    EXPECT_EQ(saved.date("DATUM"), QDate(2026, 2, 28));
    // The blank separates thousands and the comma decimals, so "12 345,67" is stored as 12345.67,
    // whereas "1.234,5" was refused above.
    EXPECT_EQ(saved.number("CENA"), 12345.67);
    EXPECT_EQ(saved.text("ORG_NAZEV"), theirs("CIS_ORGA").text("NAZEV"));
    // One of the 24 is deleted, which leaves 23 in the list, and the new one makes 24. It stands
    // last, at index 23 counted from zero.
    EXPECT_EQ(form.windowTitle(), "Hardware / počet : 24");
    EXPECT_EQ(form.Grd1->currentIndex().row(), 23);
}

// The other user's change gives the refresh something to read while the new record is still open.
// Cancelling afterwards must neither leave an extra row nor take away one of the old ones.
TEST_F(Register, ACancelledNewRecordLeavesAListThatWasRenewedMeanwhile) {
    auto& form = openForm(app, "FrmOsoby");
    const int rows = form.Grd1->rows().rowCount();
    click(form, "CmdNew");
    theirs("CIS_OSOB").replace("TELEFON", "123");
    form.Refresh();
    click(form, "CmdEsc");
    EXPECT_EQ(form.Grd1->rows().rowCount(), rows);
}

TEST_F(Register, TheSecondSaveOfOneRecordIsToldOfTheConflict) {
    auto& form = openForm(app, "FrmHard");
    click(form, "CmdOprava");
    theirs("HARDWARE").replace("MODEL", "jejich");
    // Reading the list again must not make their change pass for what we started from.
    form.Grd1->reload();
    // Rendering the grid makes the view ask for its cells, so the reloaded rows are really read
    // before the save.
    form.Grd1->grab();
    fill(form, "NAZEVPC", "NÁŠ");
    click(form, "CmdSave");

    EXPECT_THAT(app.messenger.texts(), ElementsAre("Větu mezitím změnil jiný uživatel, vaše změny nebyly uloženy ..."));
    // After a conflict the form stays in edit mode with what was typed. Cancelling then shows the
    // other user's value.
    EXPECT_TRUE(form.Edit);
    click(form, "CmdEsc");
    EXPECT_EQ(support::control<QLineEdit>(form, "MODEL").text(), "jejich");

    // With the record gone, editing must not begin on it, and the form moves on to the next
    // computer.
    theirs("HARDWARE").remove();
    click(form, "CmdOprava");
    EXPECT_FALSE(form.Edit);
    EXPECT_EQ(form.mainTable()->text("CISLO"), "HW000002");
}

TEST_F(Register, AComputerGoesWithWhatBelongsToItOrNotAtAll) {
    app.context.sessionSettings.lockRetry = {};
    auto& form = openForm(app, "FrmHard");
    // Counts the software assigned to the first computer and the accessories attached to it, read
    // afresh through the second session.
    const auto belongings = [&] {
        return std::pair(theirs("SOFT_PRI").rowsWithKey("CISLO", "HW000001").size(),
                         theirs("PRISLUSE").rowsWithKey("PRIRAD", "HW000001").size());
    };
    theirs("PRISLUSE").replace("PRIRAD", "HW000001");
    const auto before = belongings();
    const int accessories = theirs("PRISLUSE").count();
    ASSERT_TRUE(theirs("SOFT_PRI").seekIn("CISLO", "HW000001"));
    {
        // The lock lasts until the closing brace. One locked row of the software must undo the
        // whole deletion, including whatever had been done to the accessories, and the second
        // attempt after the brace finds the row free.
        const table::Lock lock = theirs("SOFT_PRI").lockRow();
        app.messenger.answers = {platform::Answer::Yes, platform::Answer::Ignore};
        app.press("CmdDel");
    }
    EXPECT_EQ(app.messenger.texts().back(), "Hodnota nebyla smazána ...");
    EXPECT_EQ(belongings(), before);
    EXPECT_EQ(form.mainTable()->text("CISLO"), "HW000001");

    app.messenger.answers.clear();
    app.press("CmdDel");
    EXPECT_THAT(belongings(), testing::Pair(0, 0));
    // Accessories are only detached: none belongs to the computer any more, yet their table keeps
    // its number of rows.
    EXPECT_EQ(theirs("PRISLUSE").count(), accessories);
    EXPECT_EQ(form.mainTable()->text("CISLO"), "HW000002");
    // 23 computers were listed, so 22 remain.
    EXPECT_EQ(form.Grd1->rows().rowCount(), 22);
}

TEST_F(Register, ACodeInUseCannotBeDeletedOrRepeatedAndItsChangeIsCarriedOn) {
    const QString brand = theirs("HARDWARE").text("ZNACKA");
    auto& form = openForm(app, "FrmHZna");
    auto& name = support::control<QLineEdit>(form, "Název");
    support::pick(*form.Grd1, brand);
    app.press("CmdDel");
    EXPECT_EQ(app.messenger.texts().back(), "Hodnota je v jiném souboru, nelze smazat ...");

    click(form, "CmdNew");
    name.setText(brand);
    click(form, "CmdSave");
    EXPECT_EQ(app.messenger.texts().back(), "Duplicita údajů ...");
    click(form, "CmdEsc");

    click(form, "CmdOprava");
    name.setText("Přejmenovaná");
    click(form, "CmdSave");
    // The second session has read this row before, so it reads it again to see the change that the
    // form carried over from the code list.
    theirs("HARDWARE").refresh();
    EXPECT_EQ(theirs("HARDWARE").text("ZNACKA"), "Přejmenovaná");
}

TEST_F(Register, ACodeThatIsNotInItsListIsNotSaved) {
    // The operating system is outside its list too, but nobody edits it here. The last save must
    // pass all the same, so an old value that was left alone does not block a record.
    theirs("HARDWARE").replace("OS", "Zaniklý");
    auto& form = openForm(app, "FrmHard");
    click(form, "CmdOprava");
    auto& brand = support::control<QComboBox>(form, "ZNACKA");
    const QString whole = brand.currentText();
    // Without its last character the text is still the beginning of a valid code, and that must
    // not pass for the code itself.
    brand.setEditText(whole.chopped(1));
    click(form, "CmdSave");
    EXPECT_THAT(app.messenger.texts(), ElementsAre(support::Says("není v číselníku")));

    brand.setEditText(whole);
    click(form, "CmdSave");
    EXPECT_FALSE(form.Edit);
}

TEST_F(Register, AFilterSeesEveryRowOfATableThatIsRelatedThroughAnother) {
    for (const auto& [name, child] : {std::pair("FrmOrgan", "OPR_HW"), std::pair("FrmCisObla", "SOFTWARE")}) {
        SCOPED_TRACE(name);
        table::Cursor& records = *openForm(app, name).mainTable();
        const QString condition = QString(child) + ".CENA = 7";
        library::ofilter(openForm(app, name)).NastavSkip(condition);
        records.setFilter(condition);
        // The last of several rows with one parent, which a plain relation never reaches.
        table::Cursor& rows = theirs(child);
        rows.first();
        // The fields that tie the child to its parent. They are copied from the first row, so the
        // appended row shares its parent with a row that is already there. For `FrmOrgan` CISLO is
        // then assigned twice, and the test counts on the later value.
        const QStringList link = name == QString("FrmOrgan") ? QStringList{"CISLO"} : QStringList{"NAZEV", "VERZE"};
        table::Assignments values{{"CISLO", "X"}, {"CENA", 7}};
        for (const QString& field : link) {
            values.push_back({field, rows.value(field)});
        }
        // No row costs 7 before the append. The filter is not set again afterwards, so it must
        // notice the new row by itself.
        EXPECT_EQ(records.count(), 0);
        rows.append(values);
        EXPECT_EQ(records.count(), 1);
        EXPECT_TRUE(records.first());
    }
}

TEST_F(Register, ALicenceThatIsOverusedIsRedInAnyColumns) {
    theirs("SOFTWARE").replace({{"PC_DODANO", 1}, {"PC_INST", 2}});
    library::mgrid& grid = *openForm(app, "FrmSoft").Grd1;
    // The grid keeps the name column but neither of the two counts, so the colour has to come from
    // the record and not from what is shown. Two installed of one delivered is red, one of one is
    // not.
    grid.oZmena()->ZmenitGrid({{"SOFTWARE.NAZEV", "Název"}});
    EXPECT_TRUE(grid.rows().index(0, 1).data(Qt::ForegroundRole).isValid());
    theirs("SOFTWARE").replace("PC_INST", 1);
    grid.Refresh();
    EXPECT_FALSE(grid.rows().index(0, 1).data(Qt::ForegroundRole).isValid());
}

TEST_F(Register, TheToolbarSuitsTheFormsThatStayOpen) {
    const QStringList atRest = app.enabledTools();
    // The answer to the dialog is arranged before the button that opens it is pressed.
    app.user().clickIn("HxIni", "Zavřít");
    app.press("cmdHx");
    openForm(app, "FrmHard").release();
    app.window().findForm("HxClient")->release();
    EXPECT_EQ(app.enabledTools(), atRest);

    openForm(app, "FrmHard");
    click(openForm(app, "FrmSoft"), "CmdOprava");
    const QStringList editing = app.enabledTools();
    // Leaving the program while `FrmSoft` is being edited must change nothing: the tools stay
    // those of editing, and it remains the last form.
    app.choose("Program", "Konec");
    EXPECT_EQ(app.enabledTools(), editing);
    EXPECT_EQ(app.context.globals.cLastForm, "FrmSoft");
}

TEST_F(Register, TheArchiveOfDisposalsCanOnlyBeRead) {
    app.press("chkLikvi");
    auto& form = openForm(app, "FrmHard");
    EXPECT_EQ(form.Grd1->rows().rowCount(), theirs("LIK_HARD").count());
    click(form, "CmdNew");
    click(form, "CmdOprava");
    app.press("CmdDel");
    support::press(*form.Grd1, Qt::Key_Home);
    support::press(*form.Grd1, Qt::Key_Space);
    // One refusal for each attempt: new, edit, delete and the space bar on the mark in the grid.
    EXPECT_EQ(app.messenger.texts(), QStringList(4, "Nemáte právo měnit data ..."));
    EXPECT_FALSE(form.mainTable()->logical("POMOC"));
}

TEST_F(Register, AMarkIsSavedAtOnce) {
    auto& form = openForm(app, "FrmHard");
    // No save button is pressed: the click on the cell must itself reach the table, where the
    // second session sees it.
    support::pick(*form.Grd1, "", support::columnOf(*form.Grd1, "POMOC"));
    EXPECT_TRUE(theirs("HARDWARE").logical("POMOC"));
}

TEST_F(Register, TheFindFormLooksInAnyColumnAndGoesOn) {
    for (const int row : {7, 19}) {
        theirs("HARDWARE").goTo(row);
        theirs("HARDWARE").replace("NAZEVPC", "PC-\"ŽÍŽALA\"");
    }
    auto& form = openForm(app, "FrmHard");
    for (const auto& [button, row] : {std::pair("Najít", 7), std::pair("Najít další", 19)}) {
        app.user().when("FrmHledej", [&, button = button](ui::Form& find) {
            support::pick(support::control<QComboBox>(find), "Název PC");
            // Lower case, the middle of the text and a quotation mark at once: the search must
            // ignore case, and the quotation mark must not upset the condition that is made of it.
            fill(find, "Hodnota", "\"žíž");
            click(find, "Kdekoli v textu");
            support::screenshot(app.window(), "find");
            click(find, button);
        });
        app.press("CmdFind");
        // Translates the line of the grid into the row number of the table, as the two differ once
        // a deleted row is left out. The second search goes on from row 7 to row 19.
        EXPECT_EQ(form.Grd1->rows().positions().at(form.Grd1->currentIndex().row()).row, row);
    }
}

TEST_F(Register, EachPageOfTheRepairsListsItsOwnTable) {
    app.choose("Evidence", "Opravy");
    auto& form = dynamic_cast<library::mform1&>(*app.window().activeForm());
    // The pages are walked from the last to the first: OPR_LN is on page 5 and OPR_HW on page 0.
    for (int page = 5; const char* table : {"OPR_LN", "OPR_PV", "OPR_PL", "OPR_PR", "OPR_SW", "OPR_HW"}) {
        form.Pgf->setCurrentIndex(page--);
        EXPECT_EQ(form.mainTable()->alias(), table);
        EXPECT_EQ(form.Grd1->rows().rowCount(), theirs(table).count());
    }
    support::screenshot(app.window(), "repairs");
}

} // namespace
