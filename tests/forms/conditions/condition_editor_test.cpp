/*
 * Runs the condition editor on filters in a short notation: given() turns a text such as A&B|C
 * into rows, a command changes them, and filter() writes them back for comparison. The fixture is
 * the editor's own view, so the answers of a user come from its fields, which a test sets before
 * the command. Rows and editor share one ConditionContext, so the next command sees whatever a
 * test does to the rows.
 */
#include "forms/conditions/list/condition_editor.h"

#include "support/sample/small_register.h"

namespace forms {
namespace {

using namespace sestavy;
using Mode = ConditionEditor::Mode;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes a filter as "(A&B)|C": each letter is a condition, and "&" and "|" are its connectors.
class ConditionList : public SmallRegister, public ConditionEditor::View {
protected:
    // Opening brackets are counted until the next letter, because their row does not exist yet;
    // closing brackets and connectors go to the last row added. In "(A&B)|C" the count of 1 lands
    // on A, while the closing bracket and | both land on B.
    void given(const QString& filter) {
        rows.clear();
        int opening = 0;
        for (const QChar sign : filter) {
            if (sign == '(') {
                ++opening;
            } else if (sign == ')') {
                ++rows.back().closingBrackets;
            } else if (sign.isLetter()) {
                rows.push_back(condition("NAZEV", sign == 'O' ? 'O' : 'A', "HARDWARE.NAZEV ", "= ", sign));
                rows.back().openingBrackets = std::exchange(opening, 0);
            } else {
                rows.back().connector = sign == '&' ? Connector::And : Connector::Or;
            }
        }
    }
    [[nodiscard]] QString filter() const {
        return filterString(rows).remove("HARDWARE.NAZEV = ").replace(".AND.", "&").replace(".OR.", "|").remove(' ');
    }
    QString afterTwoSteps(void (ConditionEditor::*command)(), std::size_t first, std::size_t second) {
        editor.select(first);
        (editor.*command)();
        // A command that finishes at once, or is refused, leaves the mode Normal, and then the
        // second row is not chosen at all.
        if (editor.mode() != Mode::Normal) {
            editor.select(second);
            editor.choose();
        }
        return filter();
    }

    void showConditions() override {}
    Connector askConnector() override { return connector; }
    Mode askBrackets() override { return brackets; }
    bool runWizard(std::size_t row, bool /*isNew*/) override {
        if (wizardIsDone) {
            rows[row] = condition("NAZEV", 'A', "HARDWARE.NAZEV ", "= ", "N");
        }
        return wizardIsDone;
    }

    Connector connector = Connector::Or;
    Mode brackets = Mode::AddBrackets;
    bool wizardIsDone = true;
    ConditionContext conditions{generator, filterId, "Filtr"};
    Conditions& rows = conditions.aCondition;
    ConditionEditor editor{conditions, *this};
};

TEST_F(ConditionList, AddsUpToTenRowsAndLeavesNothingOfAnAbandonedOne) {
    given("A");
    wizardIsDone = false;
    editor.add();
    connector = Connector::None;
    wizardIsDone = true;
    editor.add();
    EXPECT_EQ(filter(), "A");
    EXPECT_TRUE(editor.cancel());
    EXPECT_THAT(messenger.messages, IsEmpty());

    connector = Connector::Or;
    // The filter starts with one row, so nine attempts succeed and the tenth gets the notice.
    for (int attempt = 0; attempt < 10; ++attempt) {
        editor.add();
    }
    EXPECT_EQ(filter(), "A|N|N|N|N|N|N|N|N|N");
    EXPECT_THAT(messenger.notices, ElementsAre("Nelze přidat víc podmínek"));
    messenger.answers = {platform::Answer::No};
    EXPECT_FALSE(editor.cancel());
}

TEST_F(ConditionList, MovesARowWithItsConnectorAndBrackets) {
    // A row takes its connector along, but the last row has none to take. Moving D to the front of
    // A&B|C&D makes C the last row, and the & of C passes to D: D&A&B|C. Brackets stay around the
    // same places, so (A&B)|C becomes (B|A)&C.
    const std::tuple<const char*, std::size_t, std::size_t, const char*> cases[]{
        {"A&B|C&D", 0, 1, "B|A&C&D"}, {"A&B|C&D", 1, 0, "B|A&C&D"}, {"A&B|C&D", 1, 3, "A&C&D|B"},
        {"A&B|C&D", 0, 3, "B|C&D&A"}, {"A&B|C&D", 3, 0, "D&A&B|C"}, {"A&B|C&D", 3, 1, "A&D|B|C"},
        {"A|B", 1, 1, "B|A"},         {"(A&B)|C", 1, 0, "(B|A)&C"},
    };
    for (const auto& [before, from, to, after] : cases) {
        given(before);
        EXPECT_EQ(afterTwoSteps(&ConditionEditor::move, from, to), after) << before << ' ' << from << ' ' << to;
    }
}

TEST_F(ConditionList, StaysInAModeUntilItIsCompletedOrAbandoned) {
    given("A&B|C");
    EXPECT_EQ(afterTwoSteps(&ConditionEditor::move, 1, 1), "A&B|C");
    EXPECT_EQ(editor.markedRow(), 1U);
    EXPECT_FALSE(editor.cancel());
    EXPECT_EQ(afterTwoSteps(&ConditionEditor::bracket, 1, 1), "A&B|C");
    EXPECT_EQ(messenger.notices.last(), "Musíte vybrat dvě odlišné podmínky");
    editor.select(2);
    // With row 2 selected, ok() completes the pending brackets that began at row 1, and returns
    // false for that.
    EXPECT_FALSE(editor.ok());
    EXPECT_EQ(filter(), "A&(B|C)");
    EXPECT_EQ(editor.markedRow(), std::nullopt);
}

TEST_F(ConditionList, PlacesAndRemovesPairsOfBrackets) {
    const QString tenDeep = QString(10, '(') + "A&B" + QString(10, ')');
    // When adding, the rows may be chosen in either order, as 2 then 1 shows. In a filter of two
    // rows, row 1 given twice still brackets both, and a row with the operator O can have a pair
    // of its own.
    const std::tuple<QString, Mode, std::size_t, std::size_t, QString, const char*> cases[]{
        {"A&B", Mode::AddBrackets, 1, 1, "(A&B)", ""},
        {"A&B|C", Mode::AddBrackets, 2, 1, "A&(B|C)", ""},
        {"A&O|C", Mode::AddBrackets, 1, 1, "A&(O)|C", ""},
        {tenDeep, Mode::AddBrackets, 0, 1, tenDeep, "K podmínce už nelze přidat další závorku."},
        {"((A&B)|C)", Mode::RemoveBrackets, 2, 0, "(A&B)|C", ""},
        {"(A&B)|C", Mode::RemoveBrackets, 0, 2, "(A&B)|C", "Pro odebrání musíte vybrat druhou závorku."},
        {"(A&B)|C", Mode::RemoveBrackets, 2, 0, "(A&B)|C", "Pro odebrání musíte nejdřív vybrat řádek se závorkou. "},
    };
    for (const auto& [before, mode, first, second, after, message] : cases) {
        given(before);
        brackets = mode;
        messenger.messages.clear();
        EXPECT_EQ(afterTwoSteps(&ConditionEditor::bracket, first, second), after);
        EXPECT_EQ(messenger.texts().join(""), message);
    }
}

TEST_F(ConditionList, SwitchesConnectorsAndDeletesRows) {
    given("(A&B)|C&D");
    editor.select(3);
    editor.switchConnector();
    EXPECT_EQ(messenger.notices.last(), "Poslední podmínka nemůže mít AND/OR");
    editor.remove();
    editor.select(1);
    editor.switchConnector();
    EXPECT_EQ(filter(), "(A&B)&C");
    // Removing A takes an opening bracket away, so the matching one on B has to go as well.
    editor.select(0);
    editor.remove();
    EXPECT_EQ(filter(), "B&C");
    for (int attempt = 0; attempt < 3; ++attempt) {
        editor.remove();
    }
    EXPECT_EQ(messenger.notices.last(), "Neexistuje žádná podmínka");
    EXPECT_TRUE(editor.ok());
    EXPECT_THAT(store.conditionRows(filterId), IsEmpty());
}

TEST_F(ConditionList, StoresOnlyAFilterThatIsShortEnoughAndTellsOfAFailure) {
    given("A&B&C&D&E&F&G&H&I&J");
    // One character is added at a time, in turn over the rows, so the loop stops exactly one over
    // the limit, at 2041.
    for (std::size_t row = 0; filterString(rows).size() <= nQuery_max; ++row) {
        rows[row % rows.size()].value += 'x';
    }
    EXPECT_FALSE(editor.ok());
    EXPECT_TRUE(messenger.texts().last().contains("Aktuální délka je 2041 znaků.  To je o 1 znaků"));

    rows.front().value.chop(1);
    {
        // A second store on the same folder holds the lock, so the save fails. ok() still returns
        // true, and the rows stay in memory for the next attempt, after the block has ended.
        DefinitionStore otherUser(store.folder());
        const table::Lock held = otherUser.table("VX_COND").lockTable();
        EXPECT_TRUE(editor.ok());
        EXPECT_EQ(messenger.texts().last(), "Provedené změny nebyly uloženy.");
    }
    EXPECT_TRUE(editor.ok());
    EXPECT_EQ(store.conditionRows(filterId).size(), 10U);
}

} // namespace
} // namespace forms
