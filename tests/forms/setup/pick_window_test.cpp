/*
 * Tests the choice of fields and their marks, first as the bare rule in FieldChoice::refusal and
 * then through the window VX_PICK. The same window serves the output fields and the sort fields,
 * with a different help for each. Window steps are queued and run inside openReport, and the rows
 * stored for the report are compared at the end.
 */
#include "forms/setup/field_choice.h"
#include "forms/setup/setup_fixture.h"

namespace forms {
namespace {

using platform::Answer;
using testing::ElementsAre;

TEST(FieldChoice, RefusesMarksThatDoNotGoTogether) {
    using enum Mark;
    // The pairs fix which complaint wins. A mark used twice comes first, so two Group2 report the
    // duplicate and not the missing Group1. Gaps come next, so Group1 with Group3 reports the
    // missing second group and not the missing summary field. Last, groups need a summary field
    // and a summary needs a group. The order of the marks does not matter, as 3, 2, 1 with Count
    // is accepted.
    const std::pair<std::vector<Mark>, const char*> cases[]{
        {{}, ""},
        {{None, Group1, Sum, Max}, ""},
        {{Group3, Group2, Group1, Count}, ""},
        {{Group1, Group1, Group2, Group2}, "Mnoho prvních skupin (GRP 1)"},
        {{Group2, Group2}, "Mnoho druhých skupin (GRP 2)"},
        {{Group3, Group3}, "Mnoho třetích skupin (GRP 3)"},
        {{Group2}, "Chybí první skupina (GRP 1)"},
        {{Group2, Group3, Sum}, "Chybí první skupina (GRP 1)"},
        {{Group3}, "Chybí první (GRP 1) a druhá skupina (GRP 2)"},
        {{Group1, Group3}, "Chybí druhá skupina (GRP 2)"},
        {{Group1}, "Chybí shrnující položka"},
        {{Average}, "Chybí skupina"},
    };
    for (const auto& [marks, title] : cases) {
        sestavy::Pick pick{.nPick_max = 9};
        for (const Mark mark : marks) {
            pick.chosen.push_back({.mark = mark});
        }
        // No refusal becomes a default message, whose empty title matches the "" of the accepted
        // cases.
        EXPECT_EQ(FieldChoice(pick).refusal().value_or(platform::Message()).title, title);
    }
}

class PickWindowTest : public SetupFixture {
protected:
    static void choose(ui::Form& form, const QString& field) {
        support::doubleClick(control<QListWidget>(form, "List1"), field);
    }

    // The focus matters as much as the row, because the keys pressed next go to the list that has
    // it.
    static void highlight(ui::Form& form, int row) {
        auto& chosen = control<QListWidget>(form, "list_to_row");
        chosen.setFocus();
        chosen.setCurrentRow(row);
    }

    /// Presses "Skupiny" or "Výpočty" for a chosen field.
    void mark(int row, const QString& button) {
        // Captures by value, since the step runs from openReport, long after the parameters of
        // this call are gone.
        user.when("VX_PICK", [=](ui::Form& form) {
            highlight(form, row);
            click(form, button);
        });
    }
};

TEST_F(PickWindowTest, StoresTheChosenFieldsInTheOrderShown) {
    changeDictionary("AKTIV", {"FIELD_CAPT", "V provozu"});
    // With no fields stored, the report opens VX_PICK by itself, so no click in VX_SETUP is queued
    // before it.
    saveReport({});
    user.when("VX_PICK", [](ui::Form& form) {
        auto& tables = control<QComboBox>(form, "cmbSoub");
        EXPECT_THAT(support::textsOf(tables), ElementsAre("HARDWARE", "CIS_ORGA"));
        EXPECT_EQ(control<QLineEdit>(form, "Text1").text(), "V provozu");
        EXPECT_FALSE(control(form, "Skupiny").isEnabled());
        // Return takes over the highlighted field, here AKTIV, which makes it the first chosen
        // row.
        press(form, Qt::Key_Return);
        for (const char* field : {"CENA", "KOD", "CISLO"}) {
            choose(form, field);
        }
        EXPECT_FALSE(rowsOf(form, "List1").contains("AKTIV"));
        highlight(form, 0);
        // In the list of chosen fields the same key gives the field back, and it goes to the end
        // of the list on offer. CENA, KOD and CISLO remain.
        press(form, Qt::Key_Return);
        EXPECT_EQ(rowsOf(form, "List1").last(), "AKTIV");

        support::pick(tables, "CIS_ORGA");
        choose(form, "NAZEV");
        // What dragging the first field to the end does, and then the keys for moving it back by one.
        control<QListWidget>(form, "list_to_row").model()->moveRow({}, 0, {}, 4);
        // The move put CENA behind NAZEV, in row 3. Ctrl+Up lifts it by one, which gives KOD,
        // CISLO, CENA, NAZEV as stored below.
        highlight(form, 3);
        press(form, Qt::Key_Up, Qt::ControlModifier);
        screenshot(form, "VX_PICK");
    });
    readHelp("VX_PICK", "VX_F_HLP");
    user.clickIn("VX_PICK", "Ok");
    openReport();
    EXPECT_THAT(storedSet(), ElementsAre(SetRow{"HARDWARE.KOD"}, SetRow{"HARDWARE.CISLO"}, SetRow{"HARDWARE.CENA"},
                                         SetRow{"CIS_ORGA.NAZEV"}));
}

TEST_F(PickWindowTest, LeavingAfterAChangeAsksFirstAndStoresNothing) {
    // Leaving the first time asks nothing, as nothing was changed. After "Odebrat vše" the answer
    // No keeps the window open, and Yes, given after Esc, closes it.
    messenger.answers = {Answer::No, Answer::Yes};
    user.clickIn("VX_SETUP", "Výstupní položky");
    user.clickIn("VX_PICK", "Zpět");
    user.clickIn("VX_SETUP", "Výstupní položky");
    user.clickIn("VX_PICK", "Odebrat vše");
    user.clickIn("VX_PICK", "Zpět");
    user.when("VX_PICK", [](ui::Form& form) { press(form, Qt::Key_Escape); });
    user.when("VX_SETUP", [](ui::Form& form) { EXPECT_EQ(rowsOf(form, "list_output_fields").size(), 3); });
    openReport();
    EXPECT_EQ(told(), QStringList(2, "Zavřít bez uložení provedených změn ?"));
    EXPECT_EQ(storedSet().size(), 3U);
}

TEST_F(PickWindowTest, OffersEachFieldTheMarksThatSuitIt) {
    saveReport({{"NAZEV"}, {"CENA"}, {"POZN"}, {"DPH"}});
    user.clickIn("VX_SETUP", "Výstupní položky");
    // Row 2 is POZN, a memo field: the click brings a message instead of the group window.
    mark(2, "Skupiny");
    mark(0, "Výpočty");
    user.when("VX_GROU2", [](ui::Form& form) {
        screenshot(form, "VX_GROU2");
        // NAZEV cannot be summed, so the window opens with the count marked.
        EXPECT_FALSE(control(form, "Suma položky pro každou skupinu").isEnabled());
        EXPECT_TRUE(control<QAbstractButton>(form, "Počet záznamů pro každou skupinu").isChecked());
    });
    readHelp("VX_GROU2", "VX_G2_HL");
    user.clickIn("VX_GROU2", "Zpět");
    mark(0, "Skupiny");
    user.when("VX_GROUP", [](ui::Form& form) { screenshot(form, "VX_GROUP"); });
    readHelp("VX_GROUP", "VX_G_HLP");
    user.clickIn("VX_GROUP", "Ok");
    // Accepting the window as it opens leaves DPH without a mark. The group on NAZEV then has no
    // summary field, so the next Ok in VX_PICK is refused and the window stays open for the step
    // on CENA.
    mark(3, "Výpočty");
    user.clickIn("VX_GROU2", "Ok");
    user.clickIn("VX_PICK", "Ok");
    mark(1, "Výpočty");
    user.clickIn("VX_GROU2", "Průměr položky pro každou skupinu");
    user.clickIn("VX_GROU2", "Ok");
    user.clickIn("VX_PICK", "Ok");
    openReport();

    EXPECT_THAT(told(), ElementsAre("Nemůžete označit Memo položku jako skupinu nebo shrnující položku:\n \n"
                                    "    HARDWARE - POZN",
                                    "Musíte vybrat minimálně jednu shrnující položku pro skupiny."));
    EXPECT_THAT(storedSet(), ElementsAre(SetRow{"HARDWARE.NAZEV", Mark::Group1}, SetRow{"HARDWARE.CENA", Mark::Average},
                                         SetRow{"HARDWARE.POZN"}, SetRow{"HARDWARE.DPH"}));
}

TEST_F(PickWindowTest, SortsByAtMostNineFieldsInEitherDirection) {
    user.clickIn("VX_SETUP", "Nastavení třídění");
    user.when("VX_PICK", [](ui::Form& form) {
        EXPECT_FALSE(rowsOf(form, "List1").contains("POZN"));
        // Ten presses for nine places: the tenth adds nothing and brings the notice checked below.
        for (int count = 0; count < 10; ++count) {
            press(form, Qt::Key_Return);
        }
        // Each click turns the direction round. Row 0 is clicked once and ends descending, row 1
        // twice and is ascending again.
        for (const int row : {0, 1, 1}) {
            highlight(form, row);
            click(form, "Třídění");
        }
        screenshot(form, "VX_PICK_sort");
    });
    readHelp("VX_PICK", "VX_O_HLP");
    user.clickIn("VX_PICK", "Ok");
    user.when("VX_SETUP", [&](ui::Form& form) {
        EXPECT_THAT(messenger.notices, ElementsAre("Maximální počet třídicích položek je 9."));
        EXPECT_EQ(storedSet(SetKind::Sort).size(), 9U);
        EXPECT_THAT(rowsOf(form, "list_sort_fields").first(2), ElementsAre("HARDWARE - AKTIV DOWN", "HARDWARE - CAS"));
        EXPECT_TRUE(control(form, "list_sort_fields").focusPolicy() & Qt::TabFocus);
        click(form, "Nastavení třídění");
    });
    user.clickIn("VX_PICK", "Odebrat vše");
    user.clickIn("VX_PICK", "Ok");
    user.when("VX_SETUP", [](ui::Form& form) {
        // A report without sort fields shows this one line in place of an empty list.
        EXPECT_THAT(rowsOf(form, "list_sort_fields"), ElementsAre("Třiděno podle aktuální položky"));
    });
    openReport();
}

} // namespace
} // namespace forms
