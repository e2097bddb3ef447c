/*
 * Tests the two-step window VX_FRX_G, where a detail summary gets up to three groups and a field
 * to total. The steps are queued on the scripted user and run inside openReport; what was stored
 * is compared afterwards. The window is reached either by a run that lacks this set-up or by its
 * own button in VX_SETUP.
 */
#include "forms/setup/setup_fixture.h"

#include <QTabWidget>

namespace forms {
namespace {

using sestavy::DetailSummary;
using sestavy::TotalKind;
using testing::ElementsAre;

class DetailSummaryWindowTest : public SetupFixture {
protected:
    DetailSummaryWindowTest() {
        // Replaces the plain report saved by the base fixture, whose constructor has already run.
        // The fields listed here are those the window can offer, which the last test relies on.
        saveReport({{"POZN"}, {"ZAVOD"}, {"ORG_CS"}, {"KOD"}, {"CENA"}}, {}, OutputType::DetailSummary);
    }

    static void choose(ui::Form& form, const QString& list, const QString& name) {
        // "(None)" stands in the lists as it is, while field names carry their table in front.
        support::pick(control<QComboBox>(form, list), name == "(None)" ? name : "HARDWARE - " + name);
    }

    // Counts from 1, so the first tab is step 1.
    static int stepOf(const ui::Form& form) { return control<QTabWidget>(form).currentIndex() + 1; }
};

TEST_F(DetailSummaryWindowTest, ARunAsksForTheMissingSetUpAndGoesOnWithIt) {
    user.clickIn("VX_SETUP", "Spustit");
    user.when("VX_FRX_G", [](ui::Form& form) {
        // The second group opens up after the first is chosen, and Ok is not available until the
        // choices are made.
        EXPECT_FALSE(control(form, "Combo_2ndGrp").isEnabled());
        EXPECT_FALSE(control(form, "Ok").isEnabled());
        choose(form, "Combo_1stGrp", "ZAVOD");
        choose(form, "Combo_2ndGrp", "ORG_CS");
        choose(form, "Combo_3rdGrp", "KOD");
        screenshot(form, "VX_FRX_G_1");
        click(form, "Další krok >");
        EXPECT_TRUE(control<QAbstractButton>(form, "Suma").isChecked());
        choose(form, "Combo_sumFld", "KOD");
        EXPECT_FALSE(control(form, "Průměr").isEnabled());
        choose(form, "Combo_sumFld", "CENA");
        // Picking KOD, which cannot be averaged, and then CENA leaves the mark on "Počet" instead
        // of returning it to "Suma".
        EXPECT_TRUE(control<QAbstractButton>(form, "Počet").isChecked());
        click(form, "Průměr");
        screenshot(form, "VX_FRX_G_2");
    });
    readHelp("VX_FRX_G", "VX_FR_HL");
    user.clickIn("VX_FRX_G", "Ok");
    // After Ok the interrupted run goes on to the print dialog by itself, without a second click
    // on "Spustit".
    user.clickIn("VX_RTYPE", "Ukončení formuláře");
    user.when("VX_SETUP", [](ui::Form& form) {
        screenshot(form, "VX_SETUP_groups");
        EXPECT_THAT(rowsOf(form, "list_sort_fields").last(3),
                    ElementsAre("Skupina: HARDWARE - ZAVOD", "HARDWARE - ORG_CS", "HARDWARE - KOD"));
    });
    openReport();
    EXPECT_EQ(stored().detailSummary,
              (DetailSummary{
                  3, {field("ZAVOD").id, field("ORG_CS").id, field("KOD").id}, field("CENA").id, TotalKind::Average}));
}

TEST_F(DetailSummaryWindowTest, NoWayLeadsPastEqualGroupsOrAMissingChoice) {
    user.clickIn("VX_SETUP", "Nastavení sestavy");
    user.when("VX_FRX_G", [&](ui::Form& form) {
        click(form, "Další krok >");
        click(form, "Ok");
        // One message for two clicks: Ok is disabled on this step, so clicking it says nothing.
        EXPECT_THAT(told(), ElementsAre("Musíte vybrat nejméně jednu položku do skupiny"));

        choose(form, "Combo_1stGrp", "KOD");
        choose(form, "Combo_2ndGrp", "KOD");
        click(form, "Další krok >");
        control<QTabWidget>(form).setCurrentIndex(1);
        // Three acts, three messages: choosing the equal group, the button for the next step, and
        // switching the tab directly.
        EXPECT_EQ(told(), QStringList(3, "Druhá položka musí být různá od první."));
        EXPECT_EQ(stepOf(form), 1);
        EXPECT_TRUE(control(form, "Combo_2ndGrp").hasFocus());

        choose(form, "Combo_2ndGrp", "ZAVOD");
        choose(form, "Combo_3rdGrp", "ZAVOD");
        click(form, "Další krok >");
        EXPECT_THAT(told(),
                    ElementsAre("Třetí položka musí být různá od druhé.", "Druhá položka musí být různá od třetí."));

        // Clearing the second group clears the third as well, so no gap is left between the levels
        // and one group is enough to go on.
        choose(form, "Combo_2ndGrp", "(None)");
        EXPECT_EQ(control<QComboBox>(form, "Combo_3rdGrp").currentText(), "(None)");
        click(form, "Další krok >");
        click(form, "Ok");
        EXPECT_THAT(told(), ElementsAre("Musíte vybrat položku pro shrnutí"));
        // On the second step Esc goes back to the first; there it leaves the window and nothing is
        // stored.
        press(form, Qt::Key_Escape);
        EXPECT_EQ(stepOf(form), 1);
        press(form, Qt::Key_Escape);
    });
    openReport();
    EXPECT_EQ(stored().detailSummary, DetailSummary());
}

TEST_F(DetailSummaryWindowTest, StartsFromWhatIsStoredAndStillOffered) {
    // DATUM is not among the report's fields, so the window drops it: two levels go in, and one
    // level with KOD comes out, while the total field and its kind stay.
    const DetailSummary before{2, {field("KOD").id, field("DATUM").id}, field("CENA").id, TotalKind::Highest};
    ASSERT_TRUE(store.updateQuery(reportId, before.values()));
    user.clickIn("VX_SETUP", "Nastavení sestavy");
    user.clickIn("VX_FRX_G", "Ok");
    openReport();
    EXPECT_EQ(stored().detailSummary, (DetailSummary{1, {field("KOD").id}, field("CENA").id, TotalKind::Highest}));
}

} // namespace
} // namespace forms
