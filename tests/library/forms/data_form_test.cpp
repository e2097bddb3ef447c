/*
 * Opens forms of the running sample application by name, works them with clicks, keys and tools,
 * and checks that form, main table, window title, menu and toolbar agree afterwards. The fixture
 * puts ScriptedFilters in as the desktop's host, so a press on the filter tool gets its condition
 * from the test. Editing, navigation, filters and the window menu are tested this way, while
 * withDocas and the edit protocol in a form set are also called directly.
 */
#include "library/forms/mform1.h"
#include "platform/ui/form_set.h"
#include "support/app/data_forms.h"
#include "support/testing.h"

#include <QMenuBar>

namespace {

using support::click;
using support::openForm;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Answers for the filter builder and the saved filters.
struct ScriptedFilters : library::FormHost {
    void Hledej(library::DataForm& /*form*/) override {}
    void NastTisk(library::BaseForm& /*form*/) override {}
    void GenSes() override {}
    void GridZmena(library::mgrid& /*grid*/) override {}
    library::NamedFilter buildFilter(library::BaseForm& /*form*/, const library::NamedFilter& /*current*/) override {
        return built;
    }
    std::optional<library::NamedFilter> NastavFiltr(library::BaseForm& /*form*/, const QString& name) override {
        ++lookups;
        // Once built is reset, a name remembered earlier is no longer found, as if the saved
        // filter had been deleted.
        return name == built.name ? std::optional(built) : std::nullopt;
    }

    library::NamedFilter built;
    int lookups = 0;
};

class DataForms : public testing::Test {
protected:
    DataForms() { app.desktop().host = &filters; }

    void setFilter(const QString& condition, const QString& name = {}) {
        // Has to be set before the press, which asks the host for the filter while it runs.
        filters.built = {condition, name};
        app.press("cmdFilt");
    }

    // Declared before app and so destroyed after it, because the desktop keeps a pointer to it.
    ScriptedFilters filters;
    support::RunningApp app;
};

TEST_F(DataForms, AnEditLocksTheFormUntilItIsCancelled) {
    auto& form = dynamic_cast<library::mform1&>(openForm(app, "FrmHard"));
    // Moves off the first row, so that coming back to the right row after the cancel differs from
    // simply landing on the first.
    click(form, "CmdNext");
    const table::RowId row = form.mainTable()->row();
    const QString name = form.mainTable()->text("NAZEVPC");

    for (const char* button : {"CmdOprava", "CmdNew"}) {
        click(form, button);
        EXPECT_EQ(form.Pgf->currentIndex(), 1);
        // The two numbers are equal while an existing record is edited and differ for a new one.
        EXPECT_EQ(form.nVeta == form.nXVeta, !form.lNewRecno);
        EXPECT_FALSE(form.Pgf->isTabEnabled(0) || form.CmgNavigace->isEnabled() || form.CmdKonec->isEnabled());
        EXPECT_THAT(app.enabledTools(), testing::AllOf(Not(Contains("CmdDel")), Not(Contains("CmdExit"))));
        // An open edit keeps the window from closing its forms.
        EXPECT_FALSE(app.window().closeForms());
        support::fill(form, "NAZEVPC", "JINÝ");
        support::press(form, Qt::Key_Escape);

        EXPECT_EQ(form.mainTable()->row(), row);
        EXPECT_EQ(support::control<QLineEdit>(form, "NAZEVPC").text(), name);
        // The count is back at 23, so cancelling CmdNew has also removed the record it added.
        EXPECT_EQ(form.Grd1->rows().rowCount(), 23);
        EXPECT_TRUE(form.Grd1->hasFocus());
        EXPECT_THAT(app.enabledTools(), Contains("CmdDel"));
    }
}

TEST_F(DataForms, NavigationStopsAtTheBoundsAndSaysSo) {
    auto& form = openForm(app, "FrmHard");
    app.messenger.notices.clear();
    std::vector<int> rows;
    for (const char* button : {"CmdPrior", "CmdNext", "CmdLast", "CmdNext", "CmdPrior", "CmdFirst"}) {
        click(form, button);
        rows.push_back(form.Grd1->currentIndex().row());
    }
    // Six presses give four notices. CmdPrior at row 0 and CmdNext at row 22 stay put and say so,
    // CmdLast and CmdFirst say where they arrive, and the steps to rows 1 and 21 are silent.
    EXPECT_THAT(rows, ElementsAre(0, 1, 22, 22, 21, 0));
    EXPECT_THAT(app.messenger.notices,
                ElementsAre("První záznam ...", "Poslední záznam ...", "Poslední záznam ...", "První záznam ..."));
}

TEST_F(DataForms, WithoutARecordEachCommandSaysWhyItCannotRun) {
    auto& form = openForm(app, "FrmHard");
    // A condition that is false for every row empties the form without deleting a record; the
    // empty condition further down brings the rows back.
    setFilter(".F.");
    for (const char* tool : {"CmdDel", "CmdFind", "CmdTisk"}) {
        app.press(tool);
    }
    click(form, "CmdOprava");
    EXPECT_THAT(app.messenger.texts(), ElementsAre("Soubor je prázdný ...", "Soubor je prázdný, nelze vyhledávat ...",
                                                   "Soubor je prázdný, nelze tisknout ...", "Soubor je prázdný ..."));
    EXPECT_FALSE(form.Edit);

    setFilter("");
    EXPECT_EQ(form.Grd1->currentIndex().row(), 0);
}

TEST_F(DataForms, ARejectedFilterLeavesTheOldOneAndAnOldErrorRejectsNone) {
    auto& form = openForm(app, "FrmHard");
    // A flag left over from an earlier error must not be mistaken for a rejection of the filter
    // that is set next.
    app.context.globals.lChyba = true;
    setFilter("HARDWARE.CISLO > 'HW000020'", "Nové ");
    EXPECT_TRUE(app.messenger.messages.empty());

    setFilter("HARDWARE.NIC = 1", "Vadný");
    EXPECT_EQ(app.messenger.texts().back(), "Špatně zadaná podmínka filtru, nelze nastavit ...");
    // Title, row count and current record are still those of the first filter; the blank at the
    // end of its name is not shown.
    EXPECT_EQ(form.windowTitle(), "Hardware / filtr Nové / počet : 4");
    EXPECT_EQ(form.Grd1->rows().rowCount(), 4);
    EXPECT_EQ(form.mainTable()->text("CISLO"), "HW000021");
    EXPECT_FALSE(app.context.globals.lChyba);
}

TEST_F(DataForms, ASavedFilterComesBackUntilItIsGone) {
    openForm(app, "FrmHard");
    setFilter("HARDWARE.CISLO > 'HW000020'", "Nové");
    const auto reopened = [&] {
        app.window().closeForms();
        return openForm(app, "FrmHard").windowTitle();
    };
    EXPECT_EQ(reopened(), "Hardware / filtr Nové / počet : 4");
    filters.built = {};
    EXPECT_EQ(reopened(), "Hardware / počet : 23");
    // The second opening found no filter under the remembered name and forgot it, so this third
    // one does not ask the host: two lookups in all.
    reopened();
    EXPECT_EQ(filters.lookups, 2);
}

TEST_F(DataForms, TheCatalogueShowsEitherTemporarySoftwareOrTheRest) {
    auto& form = openForm(app, "FrmCisSw");
    const table::Cursor& titles = *form.mainTable();
    EXPECT_EQ(titles.filter(), "!Docas");
    setFilter("CIS_SOFT.CENA > 0 .or. CIS_SOFT.CENA = 0");
    // Without the parentheses AND would bind tighter than .or., and rows matching the first
    // alternative would be shown whatever their Docas.
    const QString alternatives = "(CIS_SOFT.CENA > 0 .or. CIS_SOFT.CENA = 0)";
    EXPECT_EQ(titles.filter(), alternatives + " AND !Docas");
    click(form, "chkBox1");
    EXPECT_EQ(titles.filter(), alternatives + " AND Docas");
    click(form, "chkBox1");
    EXPECT_EQ(titles.filter(), alternatives + " AND !Docas");
    // The text begins and ends with parentheses, but they are not one pair around the whole, so
    // another pair is needed.
    EXPECT_EQ(library::withDocas("(CIS_SOFT.CENA > 0) OR (CIS_SOFT.CENA = 0)", true),
              "((CIS_SOFT.CENA > 0) OR (CIS_SOFT.CENA = 0)) AND Docas");
    click(form, "chkBox1");
    setFilter("");
    EXPECT_EQ(titles.filter(), "Docas");
}

// A condition that already has the wanted term joined by AND at its outer level comes back
// unchanged; otherwise the term is appended. An OR at that level is put in parentheses first, but
// an OR within quotes, as in 'A OR B', is not.
TEST(TemporarySoftware, IsATermOfItsOwnThatNarrowsTheWholeCondition) {
    struct Case {
        const char* condition;
        bool temporary;
        const char* wanted;
    };
    const Case cases[]{
        {"", true, "Docas"},
        {"CIS_SOFT.CENA > 0 .AND. Docas", true, "CIS_SOFT.CENA > 0 .AND. Docas"},
        {"CIS_SOFT.CENA > 0 AND .NOT. Docas", false, "CIS_SOFT.CENA > 0 AND .NOT. Docas"},
        {"(CIS_SOFT.CENA > 0 OR CIS_SOFT.CENA = 0) AND !Docas", false,
         "(CIS_SOFT.CENA > 0 OR CIS_SOFT.CENA = 0) AND !Docas"},
        // The other term, a value in quotes and an alternative do not narrow the rows to the one that is wanted.
        {"!Docas", true, "!Docas AND Docas"},
        {"CIS_SOFT.NAZEV = '!Docas'", false, "CIS_SOFT.NAZEV = '!Docas' AND !Docas"},
        {"CIS_SOFT.CENA > 0 .OR. Docas", true, "(CIS_SOFT.CENA > 0 .OR. Docas) AND Docas"},
        {"CIS_SOFT.NAZEV = 'A OR B'", true, "CIS_SOFT.NAZEV = 'A OR B' AND Docas"},
    };
    for (const auto& [condition, temporary, wanted] : cases) {
        EXPECT_EQ(library::withDocas(condition, temporary), wanted) << condition;
    }
}

TEST_F(DataForms, TheWindowMenuListsExactlyTheOpenForms) {
    // Counted before a form is open; the same count at the end shows that the window menu has gone
    // with the last form.
    const qsizetype pads = app.window().menuBar()->actions().size();
    auto& software = openForm(app, "FrmSoft");
    auto& catalogue = openForm(app, "FrmCisSw");
    auto& brands = openForm(app, "FrmHZna");
    app.choose("Okno", "Software");
    EXPECT_EQ(app.context.globals.cLastForm, "FrmSoft");

    click(software, "CmdKonec");
    // The form chosen last is closed, and the form opened last takes its place.
    EXPECT_EQ(app.context.globals.cLastForm, "FrmHZna");
    click(brands, "CmdKonec");
    EXPECT_THAT(app.offered("Okno"), ElementsAre("Software - katalog"));
    click(catalogue, "CmdKonec");
    EXPECT_EQ(app.window().menuBar()->actions().size(), pads);
    EXPECT_EQ(app.context.globals.cLastForm, "");
    EXPECT_THAT(app.enabledTools(), Contains("CmdExit"));
}

TEST_F(DataForms, InAFormSetTheStateIsTheSetsAndOnlyTheEditButtonsChange) {
    // The set itself carries the edit state, so the checks below read Edit and lNewRecno from it
    // and not from its member form.
    struct Set : ui::FormSet, library::EditHolder {
    } set;
    struct Member : library::BaseForm {
        explicit Member(library::Desktop& desktop) : BaseForm(desktop, "Form1", nullptr) {
            setMainTable(session().createCursor("ROWS", {{"ID", table::FieldType::Integer}}));
            // With table buffering the added row is held back, so cancel() can drop it and leave
            // no rows.
            mainTable()->setBuffering(table::Buffering::Table);
        }
    };
    auto& form = static_cast<Member&>(set.add(std::make_unique<Member>(app.desktop())));
    auto* CmgSave = new library::cmgsave(form);
    library::EditProtocol protocol(form, {new library::cmgnew(form), CmgSave});
    set.show();

    protocol.add();
    EXPECT_TRUE(set.Edit && set.lNewRecno && CmgSave->CmdSave->isEnabled());
    protocol.cancel();
    EXPECT_FALSE(set.Edit || set.lNewRecno || CmgSave->CmdSave->isEnabled());
    EXPECT_EQ(form.mainTable()->rowCount(), 0);
}

TEST(CodeListForm, OpensInTheOrderInWhichItWasClosed) {
    // Builds an application of its own, since this form is opened in another variant than the
    // fixture's default.
    support::RunningApp app(host::Variant::Torvelin);
    auto& form = openForm(app, "FrmUmis");
    support::pick(support::control<QComboBox>(form, "Třídění"), "Název umístění");
    form.release();
    EXPECT_EQ(openForm(app, "FrmUmis").mainTable()->order(), "NAZEV");
    // The order was remembered without a row being stored among the saved grid layouts.
    EXPECT_EQ(app.context.data.cursor("SAVEGRID").rowCount(), 0);
}

} // namespace
