/*
 * Drives the report generator's windows through a scripted user and checks what ends up in its
 * store. Steps for the windows are queued by form name first, and runGenerator() then opens the
 * generator, so the steps play while it runs and the expectations below that call see the finished
 * state. The mouse test and the keyboard test build the same filter and must store the same
 * expression. The others cover running a report with a value asked for, and commands whose
 * definitions are gone.
 */
#include "sestavy/conditions/stored_filter.h"
#include "support/app/running_app.h"
#include "support/testing.h"

#include <QApplication>
#include <QListWidget>

namespace forms {
namespace {

using namespace support;
using platform::Answer;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

QListWidget& listOf(const ui::Form& form, const QString& name) {
    return control<QListWidget>(form, name);
}

/// The generator in the running program, opened from the hardware form.
class ManagerWindow : public RunningApp, public testing::Test {
protected:
    ManagerWindow() {
        // However slow the machine is, the letters that are typed into a list make one word.
        QApplication::setKeyboardInputInterval(60'000);
        press("cmdHW");
    }

    void runGenerator() { choose("Sestavy", "Generátor sestav"); }

    /// Types into a window: a tab is Tab, a line feed Enter, and "↓" and "↑" are the arrows.
    void keys(const QString& form, const QString& strokes) {
        // The strokes are captured by value because the step runs after keys() has returned. All
        // strokes of one call go to the same form, so a sequence that leads into another window
        // has to continue in a new call.
        user().when(form, [strokes](ui::Form& shown) {
            static const QMap<QChar, Qt::Key> special{
                {'\t', Qt::Key_Tab}, {'\n', Qt::Key_Return}, {u'↓', Qt::Key_Down}, {u'↑', Qt::Key_Up}};
            for (const QChar stroke : strokes) {
                special.contains(stroke) ? support::press(shown, special[stroke]) : type(shown, stroke);
            }
        });
    }

    void giveTitle(const QString& dialog, const QString& title) {
        user().when(dialog, [=, this](ui::Form& form) {
            fill(form, "text_Querytitle", title);
            screenshot(window(), dialog + '_' + title);
            click(form, "OK");
        });
    }

    // Queues one pass through the condition wizard. An empty connector is for the first condition,
    // which has nothing to be joined to, so VX_PIC_C is not expected. An empty value is for
    // options such as "Je true", where picking the option ends the wizard and there is no "Ok" to
    // click.
    void addCondition(const QString& connector, const QString& field, const QString& option,
                      const QString& value = {}) {
        user().clickIn("VX_QUERY", "Nová");
        if (!connector.isEmpty()) {
            look("VX_PIC_C");
            user().clickIn("VX_PIC_C", connector);
        }
        user().when("VX_EDIT", [=](ui::Form& wizard) {
            doubleClick(listOf(wizard, "List1"), field);
            click(wizard, option);
            if (!value.isEmpty()) {
                fill(wizard, "text1", value);
                click(wizard, "Ok");
            }
        });
    }

    void look(const QString& form) {
        user().when(form, [this, form](ui::Form&) { screenshot(window(), form); });
    }

    void readHelp(const QString& form, const QString& help) {
        user().clickIn(form, "Nápověda");
        look(help);
        user().when(help, [](ui::Form& shown) { support::press(shown, Qt::Key_Escape); });
    }

    /// The title and the expression of the newest definition.
    QString storedFilter() {
        // Opens a store of its own on the same folder, so the result comes from what was written
        // and not from what a window holds. back() needs at least one HW definition to be left.
        sestavy::DefinitionStore definitions(folder.path("GEN_SEST"));
        QString title;
        sestavy::Conditions conditions;
        EXPECT_TRUE(VX_REST(definitions, messenger, definitions.queries("HW").back().id, title, conditions));
        return title + ": " + filterString(conditions).remove("HARDWARE.");
    }
};

// Both building tests must arrive at this text. The 25000 they enter comes back as 25000.00, and
// the inner brackets are the ones added through VX_BRAC.
constexpr auto threeConditions = R"(CENA > 25000.00 .AND. ( SERVER= .T. .OR. OSOBA = "Nov" ) )";

TEST_F(ManagerWindow, BuildsCopiesRenamesAndDeletesAFilterByMouse) {
    const QStringList tools = enabledTools();
    readHelp("VX_MAN", "VX_MA_HL");
    user().clickIn("VX_MAN", "cmFNova");
    giveTitle("VX_ADD_T", "Servery");
    // "Servery" is already held, so the dialog refuses it with the first of the two messages
    // expected below and stays open for this second title.
    giveTitle("VX_ADD_T", "Drahé");
    readHelp("VX_QUERY", "VX_Q_HLP");
    addCondition({}, "CENA", "Větší", "25000");
    addCondition("And", "SERVER", "Je true");
    addCondition("Or", "OSOBA", "Začína", "\"Nov\"");
    user().clickIn("VX_QUERY", "Závorky");
    look("VX_BRAC");
    readHelp("VX_BRAC", "VX_BR_HL");
    user().clickIn("VX_BRAC", "Přidat");
    user().when("VX_QUERY", [&](ui::Form& form) {
        EXPECT_FALSE(control(form, "Smazat").isEnabled());
        screenshot(window(), "VX_QUERY_marked");
        // One double-click settles the brackets: they open at the SERVER row picked here and close
        // after OSOBA, the last condition.
        doubleClick(listOf(form, "oCond_list"), "HARDWARE - SERVER je true or");
        EXPECT_THAT(textsOf(listOf(form, "oCond_list")),
                    ElementsAre("HARDWARE - CENA je větší než 25000.00 and", "( HARDWARE - SERVER je true or",
                                "HARDWARE - OSOBA začíná \"Nov\" )"));
        screenshot(window(), "VX_QUERY");
        click(form, "Ok");
    });
    // The copy is renamed and the original deleted afterwards. The expression read at the end
    // therefore belongs to the copy, which shows that it owns its conditions and doesn't lose them
    // with "Drahé".
    user().clickIn("VX_MAN", "cmFDuplik");
    giveTitle("VX_ADD_T", "Kopie");
    user().clickIn("VX_MAN", "cmFNazev");
    giveTitle("VX_RENAM", "Drahé servery");
    user().when("VX_MAN", [&](ui::Form& form) {
        pick(listOf(form, "oQueryList1"), "Drahé");
        // The answer has to be in place before the click, since the question is asked while the
        // click is being handled.
        messenger.answers = {Answer::Yes};
        click(form, "cmFZrus");
        EXPECT_EQ(listOf(form, "oQueryList1").currentItem()->text(), "Vše");
        EXPECT_THAT(enabledTools(), ElementsAre("CmdKonf"));
        screenshot(window(), "VX_MAN");
        click(form, "Ukončení formuláře");
    });

    runGenerator();

    EXPECT_THAT(messenger.texts(),
                ElementsAre("Sestava nebo filtr tohoto názvu již existuje...", "Smazat filtr - Drahé"));
    EXPECT_EQ(storedFilter(), QString("Drahé servery: ") + threeConditions);
    // While VX_MAN was open only CmdKonf was enabled; closing it must bring back the tools noted
    // at the start.
    EXPECT_EQ(enabledTools(), tools);
    // The expected id is put together as text from the counter: an ID_VALUE of 0000010 would mean
    // HW0000010.
    EXPECT_EQ(store("VX_ID").text("F_QUERY_ID"), "HW" + store("VX_ID").text("ID_VALUE"));
}

// Tabs count from the filter list: one reaches cmFNova, three cmFDuplik, four cmFZrus and five
// cmFNazev. A change in the tab order of a window breaks these strings even if the mouse test
// still passes.
TEST_F(ManagerWindow, DoesTheSameByKeyboardAlone) {
    keys("VX_MAN", "\t\n");
    keys("VX_ADD_T", "Drahé\n");
    keys("VX_QUERY", "\n");
    // The letters find the field in the list, two arrows go down from the first option to the
    // third, "Větší", and the rest is the value with its Enter.
    keys("VX_EDIT", "CENA\n↓↓\n25000\n");
    keys("VX_QUERY", "\n");
    keys("VX_PIC_C", "\n");
    keys("VX_EDIT", "SERVER\n\n");
    keys("VX_QUERY", "\n");
    keys("VX_PIC_C", "\t\n");
    // Nov is typed without quotes here and with them in the mouse test, yet both must be stored as
    // OSOBA = "Nov".
    keys("VX_EDIT", "OSOBA\n\nNov\n");
    keys("VX_QUERY", "\t\t\t\t\n");
    keys("VX_BRAC", "\n");
    keys("VX_QUERY", "↑\n\t\t\t\t\t\t\t\n");
    keys("VX_MAN", "\t\t\t\n");
    keys("VX_ADD_T", "Kopie\n");
    keys("VX_MAN", "\t\t\t\t\t\n");
    keys("VX_RENAM", "Drahé servery\n");
    messenger.answers = {Answer::Yes};
    // The renamed copy is current at this point, so one arrow up reaches "Drahé", the definition
    // to delete.
    keys("VX_MAN", "↑\t\t\t\t\n");
    keys("VX_MAN", QString(13, '\t') + '\n');

    runGenerator();

    EXPECT_THAT(messenger.texts(), ElementsAre("Smazat filtr - Drahé"));
    EXPECT_EQ(storedFilter(), QString("Drahé servery: ") + threeConditions);
}

TEST_F(ManagerWindow, RunsTheSelectedReportWithTheSelectedFilterAndAsksForItsValue) {
    // Taken from the table itself, so that the filter is sure to match at least one row.
    const QString person = data("HARDWARE").text("OSOBA");
    user().when("VX_MAN", [](ui::Form& form) {
        pick(listOf(form, "oQueryList1"), "Počítače zadané osoby");
        doubleClick(listOf(form, "oQueryList"), "Instalovaný software");
    });
    keys("VX_SETUP", "\n");
    // Only takes a picture and leaves the window open for the next step, which types the value.
    look("VX_EDIT");
    keys("VX_EDIT", person + '\n');
    user().when("VX_BROW", [&](ui::Form& browse) {
        // Each() also holds for an empty list, so Not(IsEmpty()) is what proves that the filter
        // let something through.
        EXPECT_THAT(textsOf(control<QAbstractItemView>(browse), 2), AllOf(Not(IsEmpty()), Each(person)));
        browse.askToClose();
    });
    user().when("VX_SETUP", [](ui::Form& setup) { support::press(setup, Qt::Key_Escape); });
    user().clickIn("VX_MAN", "cmSNova");
    giveTitle("VX_ADD_T", "Bez položek");
    // Leaving the field picker doesn't undo the new report: the next step finds it in the list,
    // selected, with the filter selection unchanged.
    user().clickIn("VX_PICK", "Zpět");
    user().when("VX_MAN", [](ui::Form& form) {
        EXPECT_EQ(listOf(form, "oQueryList1").currentItem()->text(), "Počítače zadané osoby");
        EXPECT_EQ(listOf(form, "oQueryList").currentItem()->text(), "Bez položek");
        form.askToClose();
    });

    runGenerator();

    EXPECT_EQ(store("VX_ID").text("F_QUERY_ID"), ""); // Only the close button records the current definition.
}

TEST_F(ManagerWindow, RefusesCommandsThatHaveNothingToWorkOn) {
    // A second store on the same folder plays the other user. It deletes the definitions from
    // inside the step, when VX_MAN has already filled its lists and still shows them.
    sestavy::DefinitionStore otherUser(folder.path("GEN_SEST"));
    user().when("VX_MAN", [&](ui::Form& form) {
        for (const sestavy::QueryRow& definition : otherUser.queries("HW")) {
            EXPECT_TRUE(otherUser.removeQuery(definition.id));
        }
        // The four clicks match the four messages in order. The first cmFZrus finds its filter
        // gone, the second has no filter left, cmSNova needs a filter too, and cmSOprava misses a
        // report.
        for (const char* button : {"cmFZrus", "cmFZrus", "cmSNova", "cmSOprava"}) {
            click(form, button);
        }
        form.askToClose();
    });

    runGenerator();

    EXPECT_THAT(messenger.texts(), ElementsAre("Filtr mezitím smazal jiný uživatel...", "Neexistuje žádný filtr...",
                                               "Neexistuje žádný filtr...", "Neexistuje žádná sestava..."));
}

} // namespace
} // namespace forms
