/*
 * Checks how a row filter is composed, stored and applied, from single terms up to the builder
 * dialog over an open form. The first tests call the functions for terms and offered tables
 * directly; the fixture then opens the builder from the toolbar of the active form and works on
 * its controls. What the dialog did is read from the form's title, the main table's filter, skip
 * and position, the list of saved filters and the messages shown. Expected row counts come from
 * separate SELECTs, so they do not depend on the filter under test.
 */
#include "forms/dialogs/filter/offered_tables.h"
#include "forms/dialogs/filter/terms.h"
#include "library/filter/ofilter.h"
#include "platform/sql/select.h"
#include "support/app/data_forms.h"
#include "support/gui/controls.h"
#include "support/testing.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTimer>

namespace forms {
namespace {

using namespace support;
using testing::ElementsAre;
using text::Type;

TEST(FilterTerms, AValueEntersAsExactlyOneLiteralOrNotAtAll) {
    struct Case {
        Type type;
        const char* typed;
        const char* term; ///< Empty when it is refused.
    };
    // Numbers lose their grouping blank and get a decimal point, so "12 345,67" becomes 12345.67,
    // but a point beside a comma is refused. Text keeps leading blanks and loses trailing ones,
    // and quotes around the whole of it count as its delimiters. A quote further inside is
    // refused, because it would end the literal and let the rest be read as an expression.
    const Case cases[] = {
        {Type::Logical, " T ", "F=.T."},
        {Type::Number, "-1,5", "F=-1.5"},
        {Type::Number, "12 345,67", "F=12345.67"},
        {Type::Number, "1.234,5", ""},
        {Type::Date, "5.3.2004", "F={5.3.2004}"},
        {Type::Text, " ab  ", "F=\" ab\""},
        {Type::Text, "\"ab\"", "F=\"ab\""},
        {Type::Text, "100%1", "F=\"100%1\""},
        {Type::Text, "a\"b", ""},
        {Type::Text, "x\" OR .T. OR \"y", ""},
        {Type::Number, "1 OR .T.", ""},
        {Type::Number, "CENA", ""},
        {Type::Date, "1.1.2020}+1 OR {}={", ""},
        {Type::Logical, "T. OR .T", ""},
    };
    for (const auto& [type, typed, term] : cases) {
        EXPECT_EQ(termOf("F", filterOperators[0], typedLiteral(type, typed)).value_or(""), QString(term)) << typed;
    }
    // A picked value obeys the same rule on inner quotes as a typed one. The next check shows an
    // operator that puts the value first and negates the whole term.
    EXPECT_FALSE(termOf("F", filterOperators[0], pickedLiteral(Type::Text, "a\"+\"b")));
    EXPECT_EQ(termOf("F", filterOperators[8], pickedLiteral(Type::Text, "a ")), "!(\"a\" $ F)");
}

TEST(FilterTables, AreThoseOfTheWholeFormNameTheVariantAndThePage) {
    using enum host::Variant;
    // The form's name is matched whatever its case. FrmPris_Lan has tables in one variant and none
    // in the other, and the third member of the last key selects the page.
    EXPECT_EQ(offeredTables({"FRMFIRMY", Delmaro}).size(), 15);
    EXPECT_EQ(offeredTables({"FrmFirmy", Torvelin}).size(), 11);
    EXPECT_EQ(offeredTables({"FrmPris_Lan", Torvelin}).front(), "PRIS_LAN");
    EXPECT_TRUE(offeredTables({"FrmPris_Lan", Delmaro}).isEmpty());
    EXPECT_EQ(offeredTables({"FrmOprSez", Torvelin, 4}).front(), "OPR_PL");
}

class FilterBuilder : public testing::Test {
protected:
    /// Opens the builder from the toolbar, for the active form.
    void build(const std::function<void(ui::Form&)>& steps) {
        // The script has to be registered before the press, because the checks that follow build()
        // expect it to have run already.
        app.user().when("FrmFilter", steps);
        app.press("cmdFilt");
    }
    // The table comes first, because the field is picked from what Grd2 offers for that table.
    static void choose(ui::Form& builder, const QString& table, const QString& field, const QString& op) {
        pick(control<QComboBox>(builder, "cmbTabulky"), table);
        pick(control<QAbstractItemView>(builder, "Grd2"), field);
        pick(control<QComboBox>(builder, "cmbOper"), op);
    }
    // Types a whole condition past the term controls, so it can also be one that those would never
    // compose.
    static void enter(ui::Form& builder, const QString& name, const QString& condition) {
        fill(builder, "txtPopis", name);
        control<QPlainTextEdit>(builder).setPlainText(condition);
    }
    static QString conditionIn(const ui::Form& builder) { return control<QPlainTextEdit>(builder).toPlainText(); }
    static QStringList savedIn(const ui::Form& builder) { return textsOf(control<QAbstractItemView>(builder, "grd1")); }

    // Counts in a data session of its own, apart from the form's cursor and its filter. With two
    // tables joined, a parent counts once for each matching child, as it does under a filter on a
    // child.
    QString countOf(const QString& from) {
        table::DataSession session;
        return QString::number(
            sql::select(session, "SELECT 1 FROM " + from, "R", {app.context.globals.Path}).rowCount());
    }

    RunningApp app;
};

TEST_F(FilterBuilder, AFilterOnAChildTableIsCountedSavedAndAppliedAfterARestart) {
    const auto& form = openForm(app, "FrmHard");
    const QString unfiltered = form.windowTitle();
    QString title;
    build([&](ui::Form& builder) {
        choose(builder, "SOFT_PRI", "SOF_NAZEV", "Přesně odpovídá");
        click(builder, "cmdHod");
        auto& values = control<QComboBox>(builder, "cmbHodnota");
        values.hidePopup();
        // The third offered value is put between quotes for the expected condition and for the
        // SELECT below, so it must not contain a quote itself.
        title = '"' + values.itemText(2) + '"';
        pick(values, values.itemText(2));
        click(builder, "AND");
        choose(builder, "HARDWARE", "CENA", "Větší");
        fill(builder, "cmbHodnota", "100,5");
        click(builder, "AND");
        // The first term is entered without a connective although AND was clicked for it too. The
        // typed 100,5 appears as 100.5.
        EXPECT_EQ(conditionIn(builder), "SOFT_PRI.SOF_NAZEV==" + title + " AND HARDWARE.CENA>100.5");
        fill(builder, "txtPopis", "Můj");
        click(builder, "Uložení filtru");
        screenshot(app.window(), "filter_builder");
        click(builder, "Nastav filtr");
    });
    // The SELECT leaves the price out, so the comparison holds only while each computer of the
    // sample with this title costs more than 100.5.
    const QString count =
        countOf("HARDWARE, SOFT_PRI WHERE HARDWARE.CISLO = SOFT_PRI.CISLO AND SOFT_PRI.SOF_NAZEV == " + title);
    // A count of zero would let the checks below pass without any row having been filtered.
    ASSERT_NE(count, "0");
    EXPECT_EQ(form.windowTitle(), "Hardware / filtr Můj / počet : " + count);

    // Starts the application again on the same data; the saved filter has to be in force as soon
    // as the form opens.
    ASSERT_TRUE(app.start());
    const auto& again = openForm(app, "FrmHard");
    EXPECT_EQ(again.windowTitle(), "Hardware / filtr Můj / počet : " + count);
    EXPECT_EQ(again.Grd1->rows().rowCount(), count.toInt());

    build([](ui::Form& builder) { click(builder, "Zruš filtr"); });
    EXPECT_EQ(again.windowTitle(), unfiltered);
    EXPECT_THAT(app.messenger.texts(), ElementsAre());
}

TEST_F(FilterBuilder, TheChildrenAreFoundInWhateverOrderTheirListIsSorted) {
    auto& form = openForm(app, "FrmHard");
    auto& installed = control<library::mgrid>(form, "Grd_SOFT_PRI");
    // Moves the child list away from the order that links it to its computer. The filter must
    // still find the children by CISLO.
    installed.Trideni(installed.columnWithTag("CIS_NAZEV"));
    ASSERT_EQ(installed.RecordSource().order(), "CIS_NAZEV");
    build([](ui::Form& builder) {
        enter(builder, "Se software", "!EMPTY(SOFT_PRI.SOF_NAZEV)");
        click(builder, "Nastav filtr");
    });
    EXPECT_EQ(QString::number(form.mainTable()->count()),
              countOf("HARDWARE, SOFT_PRI WHERE HARDWARE.CISLO = SOFT_PRI.CISLO"));
}

TEST_F(FilterBuilder, UnderAFilterOnAChildTheCurrentLineIsKeptWhileItPasses) {
    auto& form = openForm(app, "FrmHard");
    table::Cursor& computers = *form.mainTable();
    build([](ui::Form& builder) {
        enter(builder, "Se software", "!EMPTY(SOFT_PRI.SOF_NAZEV)");
        click(builder, "Nastav filtr");
    });
    const auto lines = computers.positions();
    // Searches backwards for two neighbouring lines of one computer. With rows 1, 2, 2, 3 the
    // reversed list is 3, 2, 2, 1, so repeated points to the later line of row 2 and repeated[1]
    // to the earlier one.
    const auto repeated = std::ranges::adjacent_find(lines.rbegin(), lines.rend(), {}, &table::Position::row);
    ASSERT_NE(repeated, lines.rend());
    const table::Position second = *repeated;
    computers.goTo(second);
    build([](ui::Form& builder) { click(builder, "Zpět"); });
    EXPECT_EQ(computers.position(), second);

    // Evaluated while the cursor is on the second line, so the condition takes that line's title.
    // The cursor then goes to the first line, which the new filter drops, and must land on the
    // second; this needs the two titles to differ.
    const QString onlyThatTitle = "SOFT_PRI.SOFTWARE==" + expr::literalOf(computers.evaluate("SOFT_PRI.SOFTWARE"));
    computers.goTo(repeated[1]);
    build([&](ui::Form& builder) {
        enter(builder, "Jeden", onlyThatTitle);
        click(builder, "Nastav filtr");
    });
    EXPECT_EQ(computers.position(), second);
}

TEST_F(FilterBuilder, TheSkipGoesToTheLastChildThatTheConditionReallyNames) {
    const auto& form = openForm(app, "FrmFirmy");
    // Alias names match in any case. OPR_HW wins although SOFTWARE is named after it, so the place
    // in the condition does not decide. A name within a string literal does not count, and .AND.
    // may follow a field without a blank.
    const std::pair<const char*, const char*> cases[] = {
        {"hardware.SITE='x'", "HARDWARE"},
        {"OPR_HW.CENA>0 AND SOFTWARE.CENA>0", "OPR_HW"},
        {"FIRMY.NAZEV='SITE.NAZEV'", ""},
        {"!EMPTY(HARDWARE.SITE.AND..T.)", "HARDWARE"},
        {"", ""},
    };
    for (const auto& [condition, child] : cases) {
        // One form runs through all the cases, so a condition that names no child must also clear
        // the skip left by the case before it.
        library::ofilter(form).NastavSkip(condition);
        const table::Cursor* skip = form.mainTable()->skip();
        EXPECT_EQ(skip ? skip->alias() : QString(), QString(child)) << condition;
    }
}

TEST_F(FilterBuilder, RefusesWhatIsNoFilterAndBackChangesNothing) {
    const auto& form = openForm(app, "FrmHard");
    // The first six button clicks yield one message each, in the order listed below: no value, an
    // operator unfit for a number, nothing saved to load, no name, no condition, an unknown field.
    build([](ui::Form& builder) {
        choose(builder, "HARDWARE", "CENA", "Obsahuje text");
        click(builder, "OR");
        fill(builder, "cmbHodnota", "5");
        click(builder, "OR");
        click(builder, "Načtění filtru");
        click(builder, "Nastav filtr");
        enter(builder, "A", "");
        click(builder, "Uložení filtru");
        enter(builder, "A", "HARDWARE.NENI=1");
        click(builder, "Nastav filtr");
        // This operator takes no value, so the value box disappears. The new term is appended even
        // though the condition already typed is no valid filter.
        choose(builder, "HARDWARE", "CENA", "Je prázdná");
        EXPECT_FALSE(control(builder, "cmbHodnota").isVisible());
        click(builder, "OR");
        EXPECT_EQ(conditionIn(builder), "HARDWARE.NENI=1 OR EMPTY(HARDWARE.CENA)");
        press(builder, Qt::Key_Escape);
    });
    EXPECT_THAT(app.messenger.texts(),
                ElementsAre(Says("Špatně zadaná podmínka výběru"), Says("Vkládaná podmínka není"),
                            Says("Neexistuje žádný"), Says("Popis filtru nesmí"), Says("Podmínka nesmí"),
                            Says("Podmínka filtru není")));
    EXPECT_EQ(form.mainTable()->filter(), "");
}

TEST_F(FilterBuilder, SavesOverwritesLoadsAndDeletesByTheWholeNameAndForm) {
    openForm(app, "FrmHard");
    // Used up in this order: No to overwriting with 3=3, Yes to overwriting with 4=4, Yes to
    // deleting. Saving Drahé beside Drahé PC asks nothing, because only whole names are the same.
    app.messenger.answers = {platform::Answer::No, platform::Answer::Yes, platform::Answer::Yes};
    build([](ui::Form& builder) {
        const auto saveAndLoad = [&](const char* name, const char* condition) {
            enter(builder, name, condition);
            click(builder, "Uložení filtru");
            click(builder, "Načtění filtru");
            return conditionIn(builder);
        };
        EXPECT_EQ(saveAndLoad("Drahé PC", "1=1"), "1=1");
        EXPECT_EQ(saveAndLoad("Drahé", "2=2"), "2=2");
        // The name is trimmed before it is compared, so this meets the saved Drahé. After the No,
        // loading brings back 2=2 over the typed 3=3.
        EXPECT_EQ(saveAndLoad(" Drahé ", "3=3"), "2=2");
        EXPECT_EQ(saveAndLoad("Drahé", " 4=4 "), "4=4");
        EXPECT_THAT(savedIn(builder), ElementsAre("Drahé", "Drahé PC"));
        click(builder, "Smazání filtru");
        EXPECT_THAT(savedIn(builder), ElementsAre("Drahé PC"));
        click(builder, "Zpět");
    });
    openForm(app, "FrmSoft");
    build([](ui::Form& builder) {
        EXPECT_THAT(savedIn(builder), ElementsAre());
        click(builder, "Zpět");
    });
}

TEST_F(FilterBuilder, AFilterWhoseWriteFailsIsNotListed) {
    // The lock below is held by this test until its end, so waiting for it could never succeed.
    app.context.sessionSettings.lockRetry = {};
    openForm(app, "FrmHard");
    table::DataSession other;
    // Taken in a second session, so that it stands against the application's own write. The
    // variable must live until the script has run.
    const table::Lock lock = other.open(app.context.globals.inData("SAVEFILT")).lockTable();
    build([](ui::Form& builder) {
        enter(builder, "Nový", "1=1");
        click(builder, "Uložení filtru");
        EXPECT_THAT(savedIn(builder), ElementsAre());
        click(builder, "Zpět");
    });
    EXPECT_THAT(app.messenger.texts(), testing::Contains("Filtr nebyl uložen ..."));
}

TEST_F(FilterBuilder, AnOldFilterFileYieldsOnlyItsTwoValues) {
    const QString file = app.folder.path("STARY.FIL");
    files::saveVariables(file, {{"I_FILTER", "HARDWARE.CENA>1"}, {"I_FILPOP", "Starý"}, {"I_ARCHIV", "jinam"}});
    const auto& form = openForm(app, "FrmHard");
    build([&](ui::Form& builder) {
        // The click on the import button does not return while the file dialog is open. The timer
        // is therefore set beforehand and fires in the dialog's own event loop.
        QTimer::singleShot(0, &builder, [&] {
            auto* dialog = app.window().findChild<QFileDialog*>();
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);
            // QFileDialog declares accept() protected while QDialog has it public; the call is
            // virtual and still reaches the file dialog's version.
            static_cast<QDialog*>(dialog)->accept();
        });
        click(builder, "Importovat starý filtr");
        EXPECT_EQ(conditionIn(builder), "HARDWARE.CENA>1");
        EXPECT_EQ(control<QLineEdit>(builder, "txtPopis").text(), "Starý");
        click(builder, "Zpět");
    });
    EXPECT_EQ(app.context.settings.text("i_Archiv"), "ARCHIV");
    EXPECT_EQ(form.mainTable()->filter(), "");
}

TEST(FilterValues, AreSortedAndMemosAreCutButNotMerged) {
    using enum table::FieldType;
    table::DataSession session;
    table::Cursor& rows = session.createCursor("T", {{"NAME", Character, 9}, {"NOTE", Memo}, {"FLAG", Logical}});
    const QString longNote(80, 'x');
    rows.append({{"NAME", "chata"}, {"NOTE", longNote}, {"FLAG", true}});
    rows.append({{"NAME", "hora"}, {"NOTE", longNote}});
    rows.append({{"NAME", "hora"}, {"NOTE", "první\r\ndruhý"}});
    rows.append({{"NOTE", "\r\ndruhý"}});
    // Hides every row from the cursor, yet the values below are still expected: they are gathered
    // regardless of the filter in force.
    rows.setFilter(".F.");
    // In Czech order "ch" is a letter after "h", so hora precedes chata. The repeated hora is
    // merged and the blank name left out.
    EXPECT_THAT(valuesOf(rows, "NAME"), ElementsAre("hora", "chata"));
    // A memo is cut at its first line end or at 70 characters. The two long notes stay separate
    // though their cut texts are equal, and the note with an empty first line is left out.
    EXPECT_THAT(valuesOf(rows, "NOTE"), ElementsAre("první", longNote.left(70), longNote.left(70)));
    EXPECT_THAT(valuesOf(rows, "FLAG"), ElementsAre("T"));
}

} // namespace
} // namespace forms
