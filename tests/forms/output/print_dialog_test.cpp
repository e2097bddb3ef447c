/*
 * Drives the print dialog VX_RTYPE with scripted user steps and checks the messages, the files
 * under TISK and the settings stored for the report. Apart from the file-name cases, which call
 * PrintSettings directly, the tests queue their steps first and openReport then works the queue
 * off while the windows are up. Checks inside a step therefore see the open dialog, and checks
 * after inDialog see what is left once the windows are closed. The steps must be queued in the
 * order in which the windows appear.
 */
#include "forms/output/print_settings.h"
#include "forms/setup/setup_fixture.h"
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/report/layout_file.h"
#include "platform/ui/preview/report_output.h"
#include "support/processes.h"

#include <QPlainTextEdit>

namespace forms {
namespace {

using platform::Answer;
using sestavy::PrintDirection;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* extensions[]{"DOC", "HTM", "PDF", "RTF", "XML"};

class PrintDialogTest : public SetupFixture {
protected:
    /// Runs the report, takes `step` in the print dialog, and then those that `more` queues.
    void inDialog(
        std::function<void(ui::Form&)> step, const std::function<void()>& more = [] {}) {
        // Nothing is clicked yet: these calls queue steps, and openReport adds the Esc for
        // VX_SETUP and runs them. The steps of `more` go in before the closing click, so they
        // still find the dialog open.
        user.clickIn("VX_SETUP", "Spustit");
        user.when("VX_RTYPE", std::move(step));
        more();
        user.clickIn("VX_RTYPE", "Ukončení formuláře");
        openReport();
    }

    // The type is chosen first because it decides the extension of the file: for a report without
    // a stored name, RTF gives VXF_REPT.RTF.
    static void startAs(ui::Form& form, const QString& extension) {
        click(form, "Soubor (" + extension + ")");
        click(form, "Spustit sestavu");
    }

    [[nodiscard]] QString layoutPath() const { return folder.path("SESTAVY/HW000002.FRX"); }
};

TEST_F(PrintDialogTest, CompletesAFileNameOrRefusesIt) {
    const QString withPath = "Zadejte pouze název výstupního souboru (bez cesty) ...";
    const QString changed = "Soubor musí mít příponu .PDF . Jméno je změněno na  ";
    // A case without a message expects silence, as the omitted text equals the join of no
    // messages. A wrong extension is cut from the first dot, so A.B.XLS becomes A.PDF, and 45
    // letters are cut to 41 to leave the name 45 long with ".PDF". Both kinds of refusal return
    // false, but a blank name is replaced by the default while a name with a path stays as typed.
    const struct {
        QString typed;
        bool starts;
        QString name;
        QString message;
    } cases[]{
        {" ZPRAVA ", true, "ZPRAVA.PDF"},
        {"A.B.PDF", true, "A.B.PDF"},
        {"A.B.XLS", true, "A.PDF", changed + "A.PDF"},
        {".XLS", true, "VXF_REPT.PDF", changed + "VXF_REPT.PDF"},
        {QString(45, u'X'), true, QString(41, u'X') + ".PDF"},
        {" ", false, "VXF_REPT.PDF", "Není zadán název výstupního souboru. Bude použit název VXF_REPT.PDF"},
        {R"(..\A.PDF)", false, R"(..\A.PDF)", withPath},
        {"/A", false, "/A", withPath},
        {"C:A", false, "C:A", withPath},
    };
    const sestavy::RunContext report{.generator = generator, .cQuery_id = reportId};
    PrintSettings settings(report);
    settings.choose(PrintDirection::Pdf);
    for (const auto& [typed, starts, name, message] : cases) {
        settings.cReport_name = typed;
        EXPECT_EQ(settings.completeName(), starts) << qPrintable(typed);
        EXPECT_EQ(settings.cReport_name, name);
        // told() empties the messenger, so a message left by one case cannot show up in the next.
        EXPECT_EQ(told().join('|'), message);
    }
}

TEST_F(PrintDialogTest, PreviewsAndWritesEveryKindOfFile) {
    inDialog(
        [&](ui::Form& form) {
            EXPECT_FALSE(window.findForm("VX_SETUP")->isVisible());
            EXPECT_FALSE(control(form, "txt_qRept_name").isVisible());
            click(form, "Vyhodit stránku před spuštěním sestavy");
            for (const char* extension : extensions) {
                startAs(form, extension);
            }
            screenshot(form, "VX_RTYPE");
            // The screen comes after the files because the next queued step waits for the Preview
            // window.
            click(form, "Obrazovka");
            click(form, "Spustit sestavu");
        },
        [&] {
            user.clickIn("Preview", "Zavřít");
            user.clickIn("VX_RTYPE", "Prohlížet záznamy");
            user.clickIn("VX_BROW", "Zavřít");
            user.clickIn("VX_RTYPE", "Zobrazit text.soubor");
            chooseOnDisk(folder.path("TISK/VXF_REPT.XML"));
            user.when("VX_TEXT", [](ui::Form& form) {
                // The accented word shows that the text survives both the export and the reading
                // back.
                EXPECT_TRUE(control<QPlainTextEdit>(form).toPlainText().contains("Čtečka"));
                press(form, Qt::Key_Escape);
            });
            readHelp("VX_RTYPE", "VX_RT_HL");
        });
    EXPECT_THAT(told(), IsEmpty());
    // The match is exact, so a leftover working file would fail here too.
    EXPECT_THAT(files::listFiles(folder.path("TISK")),
                ElementsAre("VXF_REPT.DOC", "VXF_REPT.HTM", "VXF_REPT.PDF", "VXF_REPT.RTF", "VXF_REPT.XML"));
    // The "-" makes pdftotext write to its standard output, where outputOf can pick the text up.
    EXPECT_TRUE(support::outputOf("pdftotext", {folder.path("TISK/VXF_REPT.PDF"), "-"}).contains("Čtečka, USB"));
    EXPECT_TRUE(messenger.notices.contains("Strana #: 1    (100%)"));
    EXPECT_TRUE(stored().eject);
}

TEST_F(PrintDialogTest, AFailedExportIsReportedAndLeavesTheEarlierFile) {
    for (const QString extension : extensions) {
        folder.write("TISK/VXF_REPT." + extension, "earlier");
    }
    inDialog([&](ui::Form& form) {
        // Locked, so that storing the settings is skipped and the export is the first to write.
        const table::Lock otherUser = store.lockQuery(reportId);
        withWindows.store.session().settings.lockRetry = {};
        for (const QString extension : extensions) {
            // Made anew for each extension, so the count of disk operations starts again and the
            // second one of each export fails.
            const files::FaultInjection fullDisk(2, files::FaultInjection::Kind::Fail, platform::DiskFull);
            startAs(form, extension);
            EXPECT_THAT(told(),
                        ElementsAre(support::Says("Chyba 56"), "Nepodařilo se vytvořit soubor VXF_REPT." + extension));
            EXPECT_EQ(folder.read("TISK/VXF_REPT." + extension), "earlier");
        }
    });
    // Still the five earlier files, with no half-written one beside them.
    EXPECT_EQ(files::listFiles(folder.path("TISK")).size(), 5);
}

TEST_F(PrintDialogTest, AStoredNameCannotLeaveTheOutputFolder) {
    // The path is put straight into the stored report, so the refusal has to come from the check
    // made when the run starts, not from typing in the dialog.
    ASSERT_TRUE(store.updateQuery(reportId, {{"F_P_NAME", "../DATA/A.PDF"}}));
    inDialog([](ui::Form& form) { startAs(form, "PDF"); });
    EXPECT_THAT(told(), ElementsAre(support::Says("(bez cesty)")));
    EXPECT_FALSE(files::isFile(folder.path("DATA/A.PDF")));
}

TEST_F(PrintDialogTest, EscKeepsTheChoiceAndTheCloseButtonDoesNot) {
    inDialog([](ui::Form& form) { click(form, "Soubor (RTF)"); });
    // The dialog was left with its close button, and the choice of RTF is gone.
    EXPECT_EQ(stored().printName, "");

    user.clickIn("VX_SETUP", "Spustit");
    user.clickIn("VX_RTYPE", "Soubor (RTF)");
    user.when("VX_RTYPE", [](ui::Form& form) { press(form, Qt::Key_Escape); });
    openReport();
    EXPECT_EQ(stored().printName, "VXF_REPT.RTF");
    EXPECT_EQ(stored().printDirection, PrintDirection::Rtf);

    // Closed with the same button as the first time, but the help is read in between, and here the
    // choice does end up stored.
    inDialog([](ui::Form& form) { click(form, "Soubor (PDF)"); }, [&] { readHelp("VX_RTYPE", "VX_RT_HL"); });
    EXPECT_EQ(stored().printName, "VXF_REPT.PDF");
}

TEST_F(PrintDialogTest, AsksForThePrinterUntilTheUserGivesUp) {
    if (ui::isPrinterReady()) {
        GTEST_SKIP() << "This machine has a printer.";
    }
    // Retry brings the question up again and Cancel ends it, hence the same message twice.
    messenger.answers = {Answer::Retry, Answer::Cancel};
    inDialog([](ui::Form& form) {
        click(form, "Tiskárna");
        click(form, "Spustit sestavu");
    });
    EXPECT_EQ(told(), QStringList(2, "Prosím zkontrolujte je-li tiskárna připravena"));
}

TEST_F(PrintDialogTest, AReportThatAnotherUserDeletedMakesNoOutput) {
    inDialog([&](ui::Form& form) {
        // Blanking the id while the dialog is open makes the report impossible to find when the
        // run starts.
        ASSERT_TRUE(store.updateQuery(reportId, {{"F_QUERY_ID", ""}}));
        startAs(form, "PDF");
    });
    EXPECT_THAT(told(), ElementsAre("Nelze pokračovat, dotaz nebyl nalezen"));
    EXPECT_THAT(files::listFiles(folder.path("TISK")), IsEmpty());
}

TEST_F(PrintDialogTest, AnEditedLayoutLastsUntilItIsReset) {
    std::size_t generated = 0;
    const auto objects = [this] { return report::loadLayout(layoutPath()).objects.size(); };
    inDialog(
        [&](ui::Form& form) {
            // Read inside the step because the layout file exists by the time the dialog is open;
            // the label added in the designer then makes the count one higher.
            generated = objects();
            click(form, "Upravit sestavu");
        },
        [&] {
            user.clickIn("Designer", "Nový popisek");
            user.clickIn("Designer", "Uložit");
        });
    // Used in order by the two resets below: No keeps the edited layout, Yes brings the generated
    // one back.
    messenger.answers = {Answer::No, Answer::Yes};
    inDialog([&](ui::Form& form) {
        click(form, "Reset sestavy");
        EXPECT_EQ(objects(), generated + 1);
        click(form, "Reset sestavy");
        EXPECT_EQ(objects(), generated);
        EXPECT_EQ(told().last(), "Sestava převedena do původního stavu");
        EXPECT_FALSE(control(form, "Reset sestavy").isEnabled());
        startAs(form, "XML");
        EXPECT_TRUE(control(form, "Reset sestavy").isEnabled());
    });
}

TEST_F(PrintDialogTest, ALayoutWithFieldsThatAreGoneIsOnlyRegeneratedWithConsent) {
    // An empty step is enough: opening the dialog once generates the layout that is compared
    // later.
    inDialog([](ui::Form& /*form*/) {});
    const report::Layout before = report::loadLayout(layoutPath());
    // CENA is dropped from the report while the layout still refers to it, which is what brings up
    // VX_REDO.
    saveReport({{"CISLO"}, {"NAZEV"}}, {}, OutputType::Report);

    user.clickIn("VX_SETUP", "Spustit");
    user.when("VX_REDO", [](ui::Form& form) {
        screenshot(form, "VX_REDO");
        EXPECT_THAT(rowsOf(form), ElementsAre("HARDWARE - CENA"));
        click(form, "Zpět");
    });
    // "Zpět" returns to the set-up window with the layout untouched, and the second run asks the
    // same question again.
    user.when("VX_SETUP", [&](ui::Form& form) {
        EXPECT_TRUE(report::loadLayout(layoutPath()) == before);
        click(form, "Spustit");
    });
    user.clickIn("VX_REDO", "Vygenerovat znovu");
    user.clickIn("VX_RTYPE", "Ukončení formuláře");
    openReport();
    EXPECT_FALSE(report::loadLayout(layoutPath()) == before);
}

} // namespace
} // namespace forms
