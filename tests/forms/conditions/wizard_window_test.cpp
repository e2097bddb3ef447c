/*
 * Operates the wizard's real window as a user would, from the choice of a field to Ok, Esc and the
 * help. Each test first queues what the user will do in the windows VX_EDIT, VX_NACT and VX_ED_HL,
 * and then calls runWizard(), which shows the wizard and returns the finished expression. The
 * order of the queue is the order of the steps, so an action must be queued before the run that
 * needs it.
 */
#include "forms/conditions/wizard/wizard_window.h"

#include "sestavy/conditions/field_dictionary.h"
#include "support/gui/user.h"
#include "support/sample/small_register.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace forms {
namespace {

using namespace sestavy;
using namespace support;
using testing::ElementsAre;

class WizardWindow : public SmallRegister {
protected:
    /// The condition as an expression without its table; "" when the wizard was cancelled.
    QString runWizard(WizardTask task = WizardTask::Add) {
        conditions.aQuery_fld = VX_LOAD(store, messenger, "HW");
        return VX_EDIT(window, conditions, 0, task) ? filterString(conditions.aCondition).remove("HARDWARE.").trimmed()
                                                    : QString();
    }
    void begin(const QString& field, const QString& option) {
        // These actions run later, inside runWizard(), when the parameters are gone; they are
        // therefore captured by value.
        user.when("VX_EDIT", [=](ui::Form& wizard) {
            pick(control<QAbstractItemView>(wizard, "List1"), field);
            screenshot(wizard, "step1_" + field);
            click(wizard, "Další krok >");
            screenshot(wizard, "step2_" + field);
            click(wizard, option);
        });
    }
    // The list offered is compared whole, with its order. An empty value leaves the picker by its
    // back button and takes nothing.
    void pickStored(const QString& button, const QStringList& offered, const QString& value) {
        user.clickIn("VX_EDIT", button);
        user.when("VX_NACT", [=, this](ui::Form& picker) {
            auto& list = control<QAbstractItemView>(picker, "List1");
            EXPECT_EQ(textsOf(list), offered);
            screenshot(window, "VX_NACT");
            value.isEmpty() ? click(picker, "Zpět") : doubleClick(list, value);
        });
    }
    void confirm(const QString& picture) {
        user.when("VX_EDIT", [=](ui::Form& wizard) {
            screenshot(wizard, "step3_" + picture);
            click(wizard, "Ok");
        });
    }

    // The one empty condition is the row that the wizard fills; runWizard() passes its index, 0.
    ConditionContext conditions{generator, filterId, "Filtr", {Condition()}};
    ui::MainWindow window{context.errors};
    User user{window};
};

TEST_F(WizardWindow, PicksStoredValuesWholeIntoAListAndShowsThemAgain) {
    changeDictionary("NAZEV", {"FIELD_LEN", 6}); // Shorter than the values are.
    const QStringList names{"Čtečka, USB", "Server", "server 2"};
    begin("NAZEV", "V seznamu");
    // Values are picked into boxes 20 and 4, with one abandoned pick between them that must not
    // disturb box 20. The expression follows the order of the boxes and not of the picks, so the
    // value of box 4 comes first.
    pickStored("Na20", names, "server 2");
    pickStored("Na20", names, {});
    pickStored("Na4", names, "Čtečka, USB");
    confirm("list");
    const QString list = R"(INLIST(UPPER(NAZEV),"Čtečka, USB","server 2"))";
    EXPECT_EQ(runWizard(), list);

    user.when("VX_EDIT", [](ui::Form& wizard) {
        // The third page holds the values. The gaps are closed on reopening, so the text picked
        // into box 4 is now in box 1.
        control<QTabWidget>(wizard).setCurrentIndex(2);
        EXPECT_EQ(control<QLineEdit>(wizard, "Text01").text(), "Čtečka, USB");
        click(wizard, "Ok");
    });
    EXPECT_EQ(runWizard(WizardTask::Edit), list);
}

TEST_F(WizardWindow, PicksValuesOfEveryType) {
    begin("CENA", "Mezi dvěmi čísly");
    pickStored("Na1", {"20.60", "100.40", "300.00"}, "20.60");
    // The comma is the decimal sign, so 99,5 becomes 99.50, but a number with a point for the
    // thousands is refused. The wizard stays open for the second attempt.
    user.when("VX_EDIT", [](ui::Form& wizard) { fill(wizard, "text2", "1.234,5"); });
    confirm("range");
    user.when("VX_EDIT", [](ui::Form& wizard) { fill(wizard, "text2", "99,5"); });
    confirm("range");
    EXPECT_EQ(runWizard(), "( CENA >= 20.60 .AND. CENA <= 99.50 )");

    begin("DATUM", "Větší");
    // 31 February does not exist, so the date is refused and a stored one is picked instead.
    user.when("VX_EDIT", [](ui::Form& wizard) { fill(wizard, "text1", "31022021"); });
    confirm("date");
    pickStored("Na1", {"01.02.2020", "15.06.2021", "31.12.2022"}, "15.06.2021");
    confirm("date");
    EXPECT_EQ(runWizard(), R"(DATUM > CTOD("15.06.2021"))");
    EXPECT_THAT(messenger.texts(), ElementsAre("Neplatné číslo.", "Neplatné datum."));

    begin("KOD", "Začína");
    // Codes that differ in case are offered as separate values.
    pickStored("Na1", {"ab", "AB", "abc"}, "AB");
    confirm("text");
    EXPECT_EQ(runWizard(), R"(KOD = "AB")");

    begin("POZN", "Obsahuje text");
    pickStored("Na1", {"v racku", "vyřadit"}, "vyřadit");
    confirm("memo");
    EXPECT_EQ(runWizard(), R"("vyřadit" $ RTRIM(POZN))");
}

TEST_F(WizardWindow, SwitchesBetweenAValueAFieldAndAnExpression) {
    changeDictionary("NAZEV", {"FIELD_VALD", "/EXPR"});
    begin("NAZEV", "Větší");
    user.when("VX_EDIT", [&](ui::Form& wizard) {
        // The typed text turns into a quoted literal when it becomes an expression. Choosing a
        // field afterwards replaces it, and the title follows.
        fill(wizard, "text1", "a");
        click(wizard, "Vložit výraz");
        EXPECT_EQ(control<QLineEdit>(wizard, "text1").text(), "\"a\"");
        click(wizard, "Test výrazu");
        EXPECT_THAT(messenger.notices, ElementsAre("Expression is valid!"));
        screenshot(wizard, "step3_expression");
        click(wizard, "Porovnat s položkou");
        pick(control<QComboBox>(wizard, "Combo_compare2fld"), "HARDWARE - KOD");
        EXPECT_EQ(control<QLabel>(wizard, "cSayFldDesc").text(), "HARDWARE - NAZEV je větší než položka:");
        EXPECT_EQ(wizard.windowTitle(), "HARDWARE - NAZEV je větší než HARDWARE - KOD ");
    });
    confirm("field");
    EXPECT_EQ(runWizard(), "NAZEV > KOD");
}

TEST_F(WizardWindow, KeepsItsChoicesOverTheHelpAndGoesBackOnEscUntilItCancels) {
    begin("NAZEV", "Končí");
    user.when("VX_EDIT", [](ui::Form& wizard) {
        press(wizard, Qt::Key_Escape);
        EXPECT_FALSE(control(wizard, "Ok").isEnabled());
        click(wizard, "Nápověda");
    });
    user.when("VX_ED_HL", [&](ui::Form& help) {
        screenshot(window, "VX_ED_HL");
        click(help, "OK");
    });
    user.when("VX_EDIT", [](ui::Form& wizard) {
        click(wizard, "Další krok >");
        fill(wizard, "text1", "a");
        // Three presses lead from the value to the operator, to the field and out. The window must
        // still be open before each press, and the title keeps the whole condition to the end.
        for (int step = 0; step < 3; ++step) {
            EXPECT_TRUE(wizard.isOpen());
            press(wizard, Qt::Key_Escape);
            EXPECT_EQ(wizard.windowTitle(), "HARDWARE - NAZEV končí \"a\" ");
        }
    });
    EXPECT_EQ(runWizard(), "");
    // Cancelling leaves the row empty, although a field, an operator and a value had been chosen.
    EXPECT_EQ(conditions.aCondition.front(), Condition());
}

} // namespace
} // namespace forms
