/*
 * Checks the output type dialog VX_OTYPE as it is reached from the set-up window of a report:
 * which type gets stored, which file a run writes and what going back leaves alone. Clicks and
 * checks are queued for the forms by name, and openReport() plays them, so a test has to queue its
 * steps before that call. Checks inside a step see the store halfway, those after openReport() see
 * the final result.
 */
#include "forms/setup/setup_fixture.h"
#include "platform/files/disk.h"

#include <QPlainTextEdit>

namespace forms {
namespace {

using platform::Answer;
using testing::ElementsAre;

class OutputTypeDialogTest : public SetupFixture {
protected:
    // Pass "Zpět" as the button to make a choice and then abandon it.
    void chooseType(const QString& caption, const QString& button = "Ok") {
        user.clickIn("VX_SETUP", "Typ výstupu");
        user.clickIn("VX_OTYPE", caption);
        user.clickIn("VX_OTYPE", button);
    }
};

TEST_F(OutputTypeDialogTest, EachOfferedFileTypeIsStoredAndWritten) {
    const struct {
        const char* caption;
        const char* code;
        const char* extension;
        bool hasCodePage;
    } types[]{
        {"DBF, současný formát  (.DBF)", "NDB_DBF", "DBF", false},
        {"DBF 2.x, starší formát  (.DBF)", "ZEB2X_DBF", "DBF", true},
        {"dBASE III  (.DBF)", "ZEBBASE", "DBF", true},
        {"Pevná délka záznamů", "TEXT_FIXED", "TXT", true},
        {"Záznamy oddělené čárkou", "TEXT_COMMA", "TXT", true},
        {"Záznamy oddělené tabelátorem", "TEXT_TAB", "TXT", true},
        {"Záznamy oddělené mezerou", "TEXT_BLANK", "TXT", true},
        {"Microsoft Excel Version 5 worksheet  (.XLS)", "EXCEL5", "XLS", false},
        {"Microsoft Excel Version 2 worksheet (.XLS)", "EXCEL2", "XLS", false},
        {"Formát CSV", "CSV", "CSV", false},
    };
    // One answer for each row, ten in all, laid in before the first run because all the runs
    // happen within a single openReport().
    messenger.answers.assign(std::size(types), Answer::No);
    for (const auto& type : types) {
        user.clickIn("VX_SETUP", "Typ výstupu");
        // Capturing the row by reference works because the array lives until openReport() has
        // returned.
        user.when("VX_OTYPE", [&](ui::Form& form) {
            click(form, type.caption);
            EXPECT_EQ(control(form, "Latin II (852)").isVisible(), type.hasCodePage) << type.code;
            click(form, "Ok");
        });
        user.when("VX_SETUP", [&](ui::Form& form) {
            // Read before "Spustit" is clicked: the dialog's Ok alone must have stored the type.
            EXPECT_EQ(stored().outputCode, type.code);
            // The code serves as the file name because extensions repeat. ZEB2X_DBF.DBF and
            // ZEBBASE.DBF stay apart, so a file left by an earlier row can't satisfy the check for
            // a later one.
            fill(form, "text_file_name", type.code);
            click(form, "Spustit");
            EXPECT_TRUE(files::isFile(folder.path(type.code) + '.' + type.extension)) << type.code;
        });
    }
    openReport();
}

TEST_F(OutputTypeDialogTest, TheCodePageOutlastsGoingBackAndServesTheNextFile) {
    saveReport({{"NAZEV"}}, {}, OutputType::TextTab);
    user.clickIn("VX_SETUP", "Typ výstupu");
    user.when("VX_OTYPE", [](ui::Form& form) {
        EXPECT_TRUE(control<QAbstractButton>(form, "Záznamy oddělené tabelátorem").isChecked());
        click(form, "Latin II (852)");
        screenshot(form, "VX_OTYPE");
        // CSV is picked only to be dropped by "Zpět". The run still writes the tab-separated TXT,
        // while the code page chosen just before stays in force.
        click(form, "Formát CSV");
    });
    readHelp("VX_OTYPE", "VX_OT_HL");
    user.clickIn("VX_OTYPE", "Zpět");
    user.clickIn("VX_SETUP", "Spustit");
    user.when("VX_TEXT", [](ui::Form& form) {
        EXPECT_TRUE(control<QPlainTextEdit>(form).toPlainText().contains("Čtečka"));
        press(form, Qt::Key_Escape);
    });
    openReport();
    // In code page 852 Č is AC and č is 9F, so "Čtečka" is stored as these bytes. The viewer above
    // must turn them back into the readable word.
    EXPECT_TRUE(folder.read("TISK/VXF_TEMP.TXT").contains("\xACte\x9Fka"));
}

TEST_F(OutputTypeDialogTest, DetailSummaryTakesTheMarksOffOnlyWhenItIsConfirmed) {
    saveReport({{"KOD", Mark::Group1}, {"CENA", Mark::Sum}}, {}, OutputType::Csv);
    chooseType("Detail/Summary - sestava", "Zpět");
    user.when("VX_SETUP", [&](ui::Form& /*form*/) {
        // After "Zpět" the group and sum marks must still be in the store.
        EXPECT_THAT(storedSet(), ElementsAre(SetRow{"HARDWARE.KOD", Mark::Group1}, SetRow{"HARDWARE.CENA", Mark::Sum}));
    });
    user.clickIn("VX_SETUP", "Typ výstupu");
    // No type caption is clicked on this visit. "< Upravit" followed by Ok is enough to end with
    // DS_REPT, even though VX_FRX_G itself is left by "Zpět".
    user.clickIn("VX_OTYPE", "< Upravit");
    user.clickIn("VX_FRX_G", "Zpět");
    user.clickIn("VX_OTYPE", "Ok");
    user.when("VX_SETUP", [](ui::Form& form) {
        EXPECT_THAT(rowsOf(form, "list_output_fields"), ElementsAre("HARDWARE - KOD", "HARDWARE - CENA"));
        EXPECT_EQ(rowsOf(form, "list_sort_fields").first(), "Detail/Summary-sestava nebyla nastavena");
        EXPECT_FALSE(control(form, "text_file_name").isVisible());
    });
    openReport();
    // The fields and their order stay, only the marks are gone.
    EXPECT_THAT(storedSet(), ElementsAre(SetRow{"HARDWARE.KOD"}, SetRow{"HARDWARE.CENA"}));
    EXPECT_EQ(stored().outputCode, "DS_REPT");
}

TEST_F(OutputTypeDialogTest, TheArrowKeysLeadThroughAllPanelsButNeverToTheHiddenType) {
    user.clickIn("VX_SETUP", "Typ výstupu");
    user.when("VX_OTYPE", [](ui::Form& form) {
        // Left and Right are mixed in with Up to cross between panels. Only the end of the path is
        // checked: Return confirms whatever the eight arrow keys have reached, and that must be
        // CSV.
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) {
            press(form, key);
        }
        for (int step = 0; step < 5; ++step) {
            press(form, Qt::Key_Down);
        }
        press(form, Qt::Key_Return);
    });
    openReport();
    EXPECT_EQ(stored().outputCode, "CSV");
}

TEST_F(OutputTypeDialogTest, ATypeThatIsNotOfferedStays) {
    for (const OutputType type : {OutputType::MergeFile, OutputType::Lotus2}) {
        // The report is saved anew and opened within the loop, so each type is in the store before
        // its dialog appears. Ok without a choice must not replace it with one of the offered
        // types.
        saveReport({{"CISLO"}}, {}, type);
        user.clickIn("VX_SETUP", "Typ výstupu");
        user.clickIn("VX_OTYPE", "Ok");
        openReport();
        EXPECT_EQ(stored().outputType(), type);
    }
    // Notices add up over both passes, hence the single check after the loop.
    EXPECT_THAT(messenger.notices,
                ElementsAre("VX_TYPE Chyba: Neznámý cOutput_type!", "VX_TYPE Chyba: Neznámý typ výstupu!"));
}

TEST_F(OutputTypeDialogTest, SamplesStayBesideTheDialogAndGoWithIt) {
    user.clickIn("VX_SETUP", "Typ výstupu");
    for (const QString button : {"Command1", "Command2", "Command3"}) {
        // The button name is captured by value below, since the loop variable is gone when the
        // step runs.
        user.clickIn("VX_OTYPE", button);
        user.when("VX_VZOR", [this, button](ui::Form& form) {
            screenshot(form, "VX_VZOR_" + button);
            // The sample stays open, so the dialog is brought forward for the next button to be
            // clicked.
            window.findForm("VX_OTYPE")->bringToFront();
        });
    }
    user.clickIn("VX_OTYPE", "Zpět");
    // A count of one means that the three samples closed with the dialog and only VX_SETUP is
    // left.
    user.when("VX_SETUP", [&](ui::Form& /*form*/) { EXPECT_EQ(window.forms().size(), 1U); });
    openReport();
}

} // namespace
} // namespace forms
