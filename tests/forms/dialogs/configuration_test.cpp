/*
 * Runs the configuration dialogs inside a whole application, drives them by scripted clicks, and
 * then compares the settings in memory, the variable file behind cSouMem and other open forms. A
 * script is registered under a form's name before the press that opens that form, and the checks
 * after the press rely on the script having run. Memory and file are read separately, because OK,
 * Back and Escape treat them differently.
 */
#include "library/output/print_switches.h"
#include "platform/files/disk.h"
#include "support/app/data_forms.h"
#include "support/gui/controls.h"
#include "support/testing.h"

namespace forms {
namespace {

using namespace support;

class Configuration : public testing::Test {
protected:
    void configure(const std::function<void(ui::Form&)>& steps) {
        app.user().when("FRMKONFVYB", steps);
        app.press("CmdKonf");
    }
    // Reads the file anew at each call, so a check can tell a value that was saved from one that
    // lives only in settings.
    [[nodiscard]] host::Settings stored() const { return {files::loadVariables(app.context.globals.cSouMem)}; }
    void startBulkService() {
        settings.set("plHrZadOprSr", true);
        settings.set("pdHrDatOprSr", QDate(2020, 3, 5));
        settings.set("pnHrCenaOprSr", 12345.5);
        settings.set("pcHrFakOprSr", "F-17");
    }

    RunningApp app;
    // Refers into app, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    host::Settings& settings = app.context.settings;
};

TEST_F(Configuration, OkWritesOnlyItsOwnSwitchesOverTheStoredValues) {
    // Both values go to memory only. OK then keeps the file's own i_Firma, writes i_Nova and sets
    // i_Max, while memory still has its changed i_Firma.
    settings.set("i_Firma", "Jen v paměti");
    settings.set("i_Nova", "Nová");
    configure([&](ui::Form& dialog) {
        const auto open = app.window().forms().size();
        // The command is pressed again while its dialog is open, and the number of forms must not
        // grow.
        app.press("CmdKonf");
        EXPECT_EQ(app.window().forms().size(), open);
        click(dialog, "Maximalizovat obrazovku");
        click(dialog, "OK");
    });
    EXPECT_TRUE(stored().flag("i_Max"));
    EXPECT_EQ(stored().text("i_Firma"), "Ukázková organizace");
    EXPECT_EQ(stored().text("i_Nova"), "Nová");
    EXPECT_FALSE(stored().has("plPZmeny"));
    EXPECT_EQ(settings.text("i_Firma"), "Jen v paměti");
    EXPECT_TRUE(app.window().isMaximized());
}

TEST_F(Configuration, BackRestoresEverythingAndOnlyOkEndsABulkEntry) {
    startBulkService();
    // Keeps the raw bytes, so that even a rewrite of equal values in another layout would show.
    const QByteArray file = files::readAll(app.context.globals.cSouMem);
    configure([&](ui::Form& dialog) {
        screenshot(app.window(), "configuration");
        EXPECT_FALSE(control(dialog, "chkHrUv").isEnabled());
        EXPECT_EQ(control<QLineEdit>(dialog, "pnHrCenaOprSr").text(), "12 345,50");
        click(dialog, "chkHrSr");
        click(dialog, "chk1");
        press(dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(settings.flag("plHrZadOprSr") && settings.flag("i_FrmVel"));
    EXPECT_EQ(settings.text("pcHrFakOprSr"), "F-17");
    EXPECT_EQ(files::readAll(app.context.globals.cSouMem), file);

    configure([](ui::Form& dialog) {
        // The same click is now confirmed, which ends the bulk entry: the flag goes off, the text
        // becomes 20 blanks, the price 0 and the date moves past 5 March 2020.
        click(dialog, "chkHrSr");
        click(dialog, "OK");
    });
    EXPECT_FALSE(settings.flag("plHrZadOprSr"));
    EXPECT_EQ(settings.text("pcHrFakOprSr"), QString(20, ' '));
    EXPECT_EQ(settings.integer("pnHrCenaOprSr"), 0);
    EXPECT_GT(settings.date("pdHrDatOprSr"), QDate(2020, 3, 5));
    EXPECT_FALSE(settings.has("pdHrDatumUv"));
}

TEST_F(Configuration, AnOpenPrintFormTakesTheSwitchesOver) {
    openForm(app, "FrmHard");
    app.user().when("NastTisk", [&](ui::Form& printForm) {
        // The dialog opens from within the print form's script, so that form is still open when OK
        // takes effect and can be read before Zpět closes it.
        configure([](ui::Form& dialog) {
            click(dialog, "Tisk výplně rámečků");
            click(dialog, "chkHwPp");
            click(dialog, "OK");
        });
        EXPECT_TRUE(control<QCheckBox>(printForm).isChecked());
        EXPECT_TRUE(dynamic_cast<library::PrintSwitches&>(printForm).TiskHwPp);
        click(printForm, "Zpět");
    });
    app.press("CmdTisk");
}

TEST_F(Configuration, PrintsTheRememberedValuesUnlessTheChooserIsClosed) {
    startBulkService();
    configure([&](ui::Form& dialog) {
        app.user().when("tiskzar", [](ui::Form& chooser) { chooser.askToClose(); });
        click(dialog, "cmdTisk");
        app.user().clickIn("tiskzar", "OK");
        app.user().when("Preview", [&](ui::Form& preview) {
            screenshot(app.window(), "configuration_preview");
            click(preview, "Zavřít");
        });
        click(dialog, "cmdTisk");
        // The last print goes to a file instead of the preview. That file is read after the dialog
        // has closed and must hold the values set in memory, the date as 05.03.2020.
        app.user().when("tiskzar", [&](ui::Form& chooser) {
            click(chooser, "Soubor (htm)");
            screenshot(app.window(), "output_chooser");
            click(chooser, "OK");
        });
        click(dialog, "cmdTisk");
        click(dialog, "Zpět");
    });
    EXPECT_THAT(QString::fromUtf8(app.folder.read("TISK/KONFVYB.HTM")),
                testing::AllOf(Says("Opravy - Servis"), Says("05.03.2020"), Says("F-17"), Says("Neurčeno")));
}

TEST(ConfigurationOfTorvelin, HasFewerSwitchesAndKindsOfRepair) {
    RunningApp app(host::Variant::Torvelin);
    app.user().when("FRMKONFVYB", [&](ui::Form& dialog) {
        screenshot(app.window(), "configuration_torvelin");
        EXPECT_EQ(dialog.findChildren<QCheckBox*>().size(), 6);
        EXPECT_EQ(dialog.findChild<QWidget*>("pcHrOsOprUv"), nullptr);
        click(dialog, "OK");
    });
    app.press("CmdKonf");
    EXPECT_FALSE(files::loadVariables(app.context.globals.cSouMem).contains("I_INTER"));
}

TEST_F(Configuration, TheContactPanelsChangeTheValuesAtOnceAndTheirDialogSavesOrRestoresThem) {
    const auto edit = [&](const QString& exit) {
        app.user().when("FrmNastaveni", [&](ui::Form& dialog) {
            fill(dialog, "txtPsc", "70200");
            fill(dialog, "txtArch", "zalohy");
            fill(dialog, "txtOsoba", "Jana");
            fill(dialog, "txtOsoba2", "Petr");
            // Checked while the dialog is still open: the typed 70200 has already reached the
            // settings, regrouped as 702 00.
            EXPECT_EQ(settings.text("i_PSC"), "702 00");
            screenshot(app.window(), "contact_panels");
            // Both choices are queued before the click that asks for them. Together they clear
            // i_Osoba and leave i_Osoba2 alone.
            app.user().choose("Vymazat");
            app.user().choose("Uživatele");
            click(dialog, "Úpravy ...");
            click(dialog, exit);
        });
        app.choose("Údržba", "Konfigurace");
    };
    // Back has to bring ARCHIV back. The second round types the same values again, and OK stores
    // zalohy as ZALOHY.
    edit("Zpět");
    EXPECT_EQ(settings.text("i_Archiv"), "ARCHIV");
    edit("OK");
    EXPECT_EQ(stored().text("i_Archiv"), "ZALOHY");
    EXPECT_EQ(stored().text("i_Osoba"), "");
    EXPECT_EQ(stored().text("i_Osoba2"), "Petr");
}

} // namespace
} // namespace forms
