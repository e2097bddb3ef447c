/*
 * Runs a whole report in the sample application, once per variant: from the report manager through
 * set-up, grouping and the question for a person to the preview and a PDF. The steps are queued
 * first, and choosing the menu item at the end sets them off, so the checks below it see the
 * finished file.
 */
#include "app/sample/variant.h"
#include "support/app/data_forms.h"
#include "support/processes.h"
#include "support/testing.h"

namespace forms {
namespace {

using support::click;
using support::control;

class SampleReports : public testing::TestWithParam<host::Variant> {};

// The names become part of the test names, so they must be unique and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, SampleReports, testing::ValuesIn(sample::variants),
                         [](const auto& test) { return sample::nameOf(test.param).toStdString(); });

TEST_P(SampleReports, ADetailSummaryOfThreeLevelsPrintsTheComputersOfThePersonAskedFor) {
    support::RunningApp app(GetParam());
    const table::Cursor& computer = *support::openForm(app, "FrmHard").mainTable();
    // Person and number come from the same record, so the report for that person must list this
    // computer.
    const QString person = computer.text("OSOBA").trimmed();
    const QString number = computer.text("CISLO").trimmed();
    support::User& user = app.user();

    user.when("VX_MAN", [](ui::Form& form) {
        support::pick(control<QListWidget>(form, "oQueryList1"), "Počítače zadané osoby");
        support::doubleClick(control<QListWidget>(form, "oQueryList"), "Ceny počítačů podle útvarů");
    });
    user.when("VX_SETUP", [](ui::Form& form) {
        // Switched off so that the run goes on to the print dialog without showing the records
        // first.
        control<QCheckBox>(form, "Zobrazit záznamy").setChecked(false);
        click(form, "Nastavení sestavy");
    });
    user.when("VX_FRX_G", [](ui::Form& form) {
        support::pick(control<QComboBox>(form, "Combo_2ndGrp"), "HARDWARE - DATUM");
        support::pick(control<QComboBox>(form, "Combo_3rdGrp"), "HARDWARE - NAZEVPC");
        click(form, "Ok");
    });
    user.clickIn("VX_SETUP", "Spustit");
    user.when("VX_EDIT", [&](ui::Form& form) {
        support::fill(form, "text1", person);
        click(form, "Ok");
    });
    user.clickIn("VX_RTYPE", "Spustit sestavu");
    user.when("Preview", [&](ui::Form& form) {
        support::screenshot(app.window(), "detail_summary_" + sample::nameOf(GetParam()));
        click(form, "Zavřít");
    });
    user.clickIn("VX_RTYPE", "Soubor (PDF)");
    user.clickIn("VX_RTYPE", "Spustit sestavu");
    // The windows lie on top of one another, so they are closed from the innermost outwards.
    for (const char* form : {"VX_RTYPE", "VX_SETUP", "VX_MAN"}) {
        user.clickIn(form, "Ukončení formuláře");
    }
    app.choose("Sestavy", "Generátor sestav");

    const QString printed = support::outputOf("pdftotext", {"-layout", app.folder.path("TISK/VXF_REPT.PDF"), "-"});
    // simplified() turns line ends and column gaps into single blanks. The pattern then expects
    // the computer, followed by the totals from the innermost group, NAZEVPC, to the outermost,
    // NAZEV.
    EXPECT_THAT(printed.simplified().toStdString(),
                testing::ContainsRegex(number.toStdString() + ".*NAZEVPC Suma:.*DATUM Suma:.*NAZEV Suma:"));
    EXPECT_THAT(app.messenger.texts(), testing::IsEmpty());
}

} // namespace
} // namespace forms
