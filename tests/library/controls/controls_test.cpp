/*
 * Checks how a combo box's SELECT statement is read, how the combo searches and steps through
 * table rows as keys are pressed, and how items move between two lists. The combo tests compare
 * its text with the current row of the table behind it, since the two have to move together.
 */
#include "library/controls/mcombobox.h"
#include "library/controls/panels.h"
#include "library/forms/mform2.h"
#include "support/gui/user.h"
#include "support/scripted_messenger.h"
#include "support/testing.h"

namespace {

using testing::ElementsAre;

TEST(Lookup, IsReadFromTheRowSource) {
    const auto parts = [](const QString& rowSource, const QString& tag = {}) {
        const auto lookup = library::Lookup::of(rowSource, tag);
        return QStringList{lookup.cAlias, lookup.cField, lookup.cTag};
    };
    // The alias "o." gives way to the table's name, and the tag is the field name cut to ten
    // characters: dlouhe_jmeno becomes dlouhe_jme.
    EXPECT_THAT(parts("SELECT o.dlouhe_jmeno, cislo from osoby, mista ORDER BY 1"),
                ElementsAre("osoby", "osoby.dlouhe_jmeno", "dlouhe_jme"));
    // A tag given explicitly wins over the selected column, for the field as well as for the tag.
    EXPECT_THAT(parts("SELECT jmeno FROM osoby ORDER BY 1", "cislo"), ElementsAre("osoby", "osoby.cislo", "cislo"));
}

class SearchingCombo : public testing::Test {
protected:
    SearchingCombo() {
        people.createTag({"JMENO", "JMENO"});
        people.setOrder("JMENO");
        for (const char* name : {"Novák", "Černý", "Novotný", "Cibulka"}) {
            people.append({{"JMENO", name}});
        }
        dialog.showModeless();
    }

    support::ScriptedMessenger messenger;
    host::Context context{messenger};
    // The cursor has to exist before the combo that names it. The combo is still built over an
    // empty table, as the rows are appended in the constructor body.
    table::Cursor& people = context.data.createCursor("OSOBY", {{"JMENO", table::FieldType::Character, 20}});
    ui::MainWindow window{context.errors};
    library::Desktop desktop{context, window};
    library::mform2 dialog{desktop, "FrmTest"};
    library::mcombobox combo{dialog, "SELECT jmeno FROM osoby ORDER BY jmeno"};
};

TEST_F(SearchingCombo, CompletesWhatIsTypedAndKeepsOrRefusesWhatMatchesNothing) {
    support::type(combo, "no");
    EXPECT_EQ(combo.currentText(), "Novák");
    combo.lLimitToList = true;
    // The x is refused and dropped, so the typed part grows from "no" to "novo", which fits
    // Novotný and no longer Novák.
    support::type(combo, "xvo");
    EXPECT_EQ(combo.currentText(), "Novotný");

    combo.lLimitToList = false;
    // Now the x is kept without a match, and the table stays on its row. Backspace takes it away
    // again, and "novot" finds Novotný.
    support::type(combo, "x");
    EXPECT_EQ(combo.currentText(), "novox");
    EXPECT_EQ(people.text("JMENO"), "Novotný");
    support::press(combo, Qt::Key_Backspace);
    support::type(combo, "t");
    EXPECT_EQ(combo.currentText(), "Novotný");
}

TEST_F(SearchingCombo, StepsThroughTheRowsAndListsThemAsTheyAreNow) {
    QStringList shown;
    for (const auto key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
        support::press(combo, key);
        shown << combo.currentText();
    }
    // The first and last names repeat because stepping stops at either end and does not wrap
    // round.
    EXPECT_THAT(shown, ElementsAre("Cibulka", "Cibulka", "Černý", "Novák", "Novotný", "Novotný"));

    // The row is added after the combo was made; opening the list has to read the table again to
    // show it.
    people.append({{"JMENO", "Adam"}});
    combo.showPopup();
    combo.hidePopup();
    EXPECT_THAT(support::textsOf(combo), ElementsAre("Adam", "Cibulka", "Černý", "Novák", "Novotný"));
    support::pick(combo, "Černý");
    EXPECT_EQ(people.text("JMENO"), "Černý");
}

TEST(Mover, AppendsItemsInTheirOrder) {
    library::movelist mover;
    mover.Lst1->addItems({"a", "b", "c", "d", "e"});
    mover.show();
    // Selected as d, a, b but moved as a, b, d: the order in the list counts, not that of the
    // selection.
    for (const int row : {3, 0, 1}) {
        mover.Lst1->item(row)->setSelected(true);
    }
    support::click(mover, ">");
    EXPECT_THAT(support::textsOf(*mover.Lst2), ElementsAre("a", "b", "d"));
    support::doubleClick(*mover.Lst2, "b");
    support::click(mover, "<<");
    // The double click sent b back first, to the end of the list; "<<" then added a and d behind
    // it.
    EXPECT_THAT(support::textsOf(*mover.Lst1), ElementsAre("c", "e", "b", "a", "d"));
}

} // namespace
