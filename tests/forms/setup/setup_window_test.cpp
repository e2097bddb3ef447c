/*
 * Tests the set-up window VX_SETUP together with the two functions that shape an output name and
 * folder. The window tests save a report, queue user steps and let openReport run them and leave
 * with Esc. What the window shows is checked inside a step, and what was stored or written mostly
 * after it has closed. Runs to a CSV file are also made to fail on purpose, to see that the
 * earlier file survives.
 */
#include "forms/setup/name_box.h"
#include "forms/setup/setup_fixture.h"
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/ui/viewers.h"
#include "support/temp_folder.h"

#include <QFileInfo>

namespace forms {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(OutputName, LosesItsExtensionBlanksAndAccentsButKeepsItsFolder) {
    // Just the last extension goes, and a name that is nothing but an extension stays. A dot in a
    // folder, as in MOJE.DATA, does not count as one. Blanks inside the file name become "_", but
    // those at its ends are dropped, and so is the one before ".X". Folders keep their accents and
    // inner blanks. Ť is left as it is, while the other accented letters in these file names lose
    // their accents.
    const std::pair<const char*, const char*> cases[]{
        {"ZPRÁVA Č.1.TXT", "ZPRAVA_C.1"},
        {R"(C:\MOJE.DATA\SESTAVA)", R"(C:\MOJE.DATA\SESTAVA)"},
        {".TXT", ".TXT"},
        {R"( MŮJ ADRESÁŘ\ŤEST ĚŠČŘŽÝÁÍÉÓÚ .X)", R"(MŮJ ADRESÁŘ\ŤEST_ESCRZYAIEOU)"},
        {"/data/nová.složka/A B", "/data/nová.složka/A_B"},
    };
    for (const auto& [typed, wanted] : cases) {
        EXPECT_EQ(normalizedOutputName(typed), wanted);
    }
}

/// A folder under the root is stored short, as the root's own, in whatever spelling the folder dialog gives it: on a
/// drive that ignores letter case the dialog may spell the root otherwise than the disk does.
TEST(OutputFolder, UnderTheRootIsStoredShortInTheDisksSpelling) {
    const support::TempFolder folder;
    host::Globals globals;
    globals.prg = folder.path("Root");
    files::makeFolder(globals.prg + "/TISK/Roky");
    // The short form drops the root, uses backslashes and ends with one, so that a file name can
    // be added directly.
    EXPECT_EQ(outputFolderName(globals, globals.prg + "/TISK/Roky"), R"(TISK\Roky\)");
    // Outside the root the full path is kept and gets a closing slash. The folder was not created,
    // so it need not exist.
    EXPECT_EQ(outputFolderName(globals, folder.path("Jinde")), folder.path("Jinde") + '/');
    // "Root" was created, so "root" is found just where the file system ignores letter case;
    // elsewhere the last check would have nothing to find.
    if (!QFileInfo::exists(folder.path("root"))) {
        GTEST_SKIP() << "The file system of the test's folders tells letter case apart.";
    }
    EXPECT_EQ(outputFolderName(globals, folder.path("root/tisk/roky")), R"(TISK\Roky\)");
}

using SetupWindowTest = SetupFixture;

TEST_F(SetupWindowTest, ShowsTheReportInPlaceOfTheManager) {
    saveReport({{"NAZEV", Mark::Group1}, {"CENA", Mark::Sum}}, {{.fieldName = "NAZEV", .descending = true}},
               OutputType::Report);
    ui::Form manager(window, "VX_MAN");
    // The manager has to be on screen before the report opens: it is hidden while VX_SETUP is up
    // and must be back afterwards.
    manager.showModeless();
    user.when("VX_SETUP", [&](ui::Form& form) {
        screenshot(form, "VX_SETUP");
        EXPECT_FALSE(manager.isVisible());
        EXPECT_EQ(form.windowTitle(), "SESTAVA - Přehled");
        EXPECT_TRUE(control<QLabel>(form, "Label_say1").text().contains("HARDWARE - CISLO"));
        EXPECT_THAT(rowsOf(form, "list_output_fields"), ElementsAre("HARDWARE - NAZEV GRP 1", "HARDWARE - CENA (SUM)"));
        EXPECT_THAT(rowsOf(form, "list_sort_fields"), ElementsAre("HARDWARE - NAZEV DOWN"));
        EXPECT_EQ(control<QLabel>(form, "Label_say_output").text(), "Sloupcová sestava");
        EXPECT_FALSE(control(form, "text_file_name").isVisible());
        // The short list is no stop for the Tab key.
        EXPECT_FALSE(control(form, "list_output_fields").focusPolicy() & Qt::TabFocus);
        EXPECT_TRUE(control(form, "Spustit").hasFocus());
    });
    readHelp("VX_SETUP", "VX_S_HLP");
    openReport();
    EXPECT_TRUE(manager.isVisible());
}

TEST_F(SetupWindowTest, TheCloseButtonStoresTheSettingsAndEscDoesNot) {
    saveReport({{"CISLO"}}, {}, OutputType::Csv);
    // Shared by both halves of the test, so the way of leaving the window is the one difference
    // between them.
    const auto change = [](ui::Form& form) {
        click(form, "Zobrazit záznamy");
        click(form, "Skrýt duplicitní záznamy");
        fill(form, "text_file_name", "zpráva 1.txt");
    };
    user.when("VX_SETUP", change);
    openReport();
    EXPECT_FALSE(stored().browse || stored().unique);
    EXPECT_EQ(stored().outputName, "");

    user.when("VX_SETUP", change);
    user.clickIn("VX_SETUP", "Ukončení formuláře");
    // Called directly, because openReport would queue an Esc for a window that the button has
    // already closed.
    VX_SQL(withWindows, reportId, filterId);
    EXPECT_TRUE(stored().browse && stored().unique);
    EXPECT_EQ(stored().outputName, "ZPRAVA_1");
}

TEST_F(SetupWindowTest, TheNameBoxIsNormalisedEachTimeItIsLeft) {
    saveReport({{"CISLO"}}, {}, OutputType::Csv);
    user.when("VX_SETUP", [](ui::Form& form) {
        auto& box = control<QLineEdit>(form, "text_file_name");
        fill(form, "text_file_name", R"(a.x\b.v2.csv)");
        // The click moves the focus out of the box, and that is when the name is normalised. The
        // dot in the folder A.X is not touched.
        click(form, "Zobrazit záznamy");
        EXPECT_EQ(box.text(), R"(A.X\B.V2)");
        // Entered and left again without a change, it loses the extension that the first time left.
        box.setFocus(Qt::MouseFocusReason);
        click(form, "Zobrazit záznamy");
        EXPECT_EQ(box.text(), R"(A.X\B)");
        // Enter leaves it as well, once.
        fill(form, "text_file_name", "c.d.e");
        press(box, Qt::Key_Return);
        EXPECT_EQ(box.text(), "C.D");
        // Enter has already done the work, so leaving the box now takes nothing more off; a second
        // pass would have left "C".
        click(form, "Zobrazit záznamy");
        EXPECT_EQ(box.text(), "C.D");
    });
    openReport();
}

TEST_F(SetupWindowTest, WritesIntoTheChosenFolderHoweverLongItsNameAndWhateverItsLetterCase) {
    const support::TempFolder outside;
    const QString chosen = "výstupy s dlouhým jménem, které se do pole nevejde";
    // Writing the small files creates two folders that differ in letter case alone, where the file
    // system allows it. If the chosen folder were put into capitals like the file name, the output
    // would land in the other one.
    outside.write(chosen + "/.keep", {});
    outside.write(chosen.toUpper() + "/.keep", {});
    files::makeFolder(folder.path("TISK/Březen"));
    saveReport({{"CISLO"}}, {}, OutputType::Csv);

    // The loop merely queues; one openReport below then makes both runs. The chooser step keeps
    // its own copy of the path, as `target` is gone by then.
    for (const QString& target : {folder.path("TISK/Březen"), outside.path(chosen)}) {
        user.clickIn("VX_SETUP", "Načti");
        chooseOnDisk(target);
        user.when("VX_SETUP", [](ui::Form& form) {
            // Typed and not filled in, so that the name is added to the folder that the chooser
            // has put into the box.
            support::type(form, "soupis");
            screenshot(form, "VX_SETUP_file");
            // As its hot key does, without taking the focus from the box.
            control<QPushButton>(form, "Spustit").click();
        });
    }
    openReport();
    EXPECT_EQ(folder.read("TISK/Březen/SOUPIS.CSV"), "CISLO\r\n1\r\n2\r\n3\r\n4\r\n");
    EXPECT_EQ(outside.read(chosen + "/SOUPIS.CSV"), folder.read("TISK/Březen/SOUPIS.CSV"));
    // The second run wrote into the outside folder, but the stored name is still that of the
    // first: the long path is used for the run and not stored.
    EXPECT_EQ(stored().outputName, R"(TISK\Březen\SOUPIS)");
}

TEST_F(SetupWindowTest, AFileThatCannotBeWrittenIsReportedAndLeavesTheEarlierOne) {
    const QByteArray written = "CISLO\r\n1\r\n2\r\n3\r\n4\r\n";
    folder.write("TISK/SOUPIS.CSV", "earlier");
    folder.write("TISK/SOUBOR", "not a folder");
    saveReport({{"CISLO"}}, {}, OutputType::Csv);
    // The step may capture by reference, because openReport runs it before runInto returns.
    const auto runInto = [&](const QString& name) {
        user.when("VX_SETUP", [&](ui::Form& form) {
            fill(form, "text_file_name", name);
            click(form, "Spustit");
        });
        openReport();
    };

    // SOUBOR is a file, so no folder of that name can be made and the run has to fail.
    runInto(R"(TISK\SOUBOR\SOUPIS)");
    EXPECT_THAT(told(), ElementsAre(support::Says("nebyl vytvořen")));
    EXPECT_EQ(folder.read("TISK/SOUBOR"), "not a folder");

    // Whichever change of the disk fails, the user hears of it and the folder holds the old file or the new one.
    QStringList errors;
    // Collects the errors reported during a run and lets the program go on, so that they count as
    // told to the user along with the message boxes.
    const auto hook = context.errors.install([&](const platform::ErrorReport& report) {
        errors << QString("Chyba %1").arg(report.error.number());
        return platform::Recovery::GoOn;
    });
    bool struck = true;
    // The first pass makes the first disk operation fail, the second pass the second, and so on.
    // When a run ends without meeting its fault, the operations are used up and the loop stops.
    for (int operation = 1; struck; ++operation) {
        SCOPED_TRACE(operation);
        user.when("VX_SETUP", [&](ui::Form& form) {
            fill(form, "text_file_name", R"(TISK\SOUPIS)");
            std::ignore = told();
            errors.clear();
            // Set up after the name is filled in, so that the count starts with the run itself.
            const files::FaultInjection fullDisk(operation, files::FaultInjection::Kind::Fail, platform::DiskFull);
            click(form, "Spustit");
            struck = fullDisk.struck();
            if (struck) {
                EXPECT_THAT(errors + told(), Not(IsEmpty()));
            }
            // A fault late in the run may strike when the new file is already in place, so both
            // contents are right, but not a mixture or a missing file.
            EXPECT_THAT(folder.read("TISK/SOUPIS.CSV"), AnyOf(QByteArray("earlier"), written));
        });
        openReport();
    }
    // The last pass met no fault, so by now the new file must be there.
    EXPECT_EQ(folder.read("TISK/SOUPIS.CSV"), written);
}

TEST_F(SetupWindowTest, ARefusedRunPutsTheFocusOnWhatIsMissing) {
    saveReport({{"CISLO"}}, {}, OutputType::Csv);
    user.clickIn("VX_SETUP", "Načti");
    // The empty path cancels the chooser, which leaves the name box empty for the first refusal.
    chooseOnDisk({});
    user.when("VX_SETUP", [&](ui::Form& form) {
        click(form, "Spustit");
        EXPECT_THAT(told(), ElementsAre("Název výstupního souboru je prázdný. "));
        EXPECT_TRUE(control(form, "text_file_name").hasFocus());
        // Lands in the name box without a click, thanks to the focus just checked. With a name
        // given, the next refusal can be about the missing fields.
        support::type(form, "a");
        click(form, "Výstupní položky");
    });
    user.clickIn("VX_PICK", "Odebrat vše");
    user.clickIn("VX_PICK", "Ok");
    user.when("VX_SETUP", [&](ui::Form& form) {
        EXPECT_THAT(rowsOf(form, "list_output_fields"), IsEmpty());
        click(form, "Spustit");
        EXPECT_THAT(told(), ElementsAre("Před spuštěním dotazu musíte vybrat výstupní položky."));
        EXPECT_TRUE(control(form, "Výstupní položky").hasFocus());
    });
    openReport();
}

TEST_F(SetupWindowTest, BrowsesTheResultUnderItsCaptions) {
    changeDictionary("CENA", {"FIELD_CAPT", "Cena"});
    saveReport({{"CISLO"}, {"CENA"}}, {{.fieldName = "CENA", .descending = true}});
    user.clickIn("VX_SETUP", "Spustit");
    user.when("VX_BROW", [](ui::Form& form) {
        const auto& view = control<ui::CursorView>(form);
        // Column 1 is CENA, and its heading is the caption from the dictionary instead of the
        // field name.
        EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal), "Cena");
        EXPECT_THAT(support::textsOf(view, 1), ElementsAre("300.00", "100.40", "20.60", "0.00"));
        press(form, Qt::Key_Escape);
    });
    openReport();
}

TEST_F(SetupWindowTest, OnlyEscIsHeardWhileAMergeFileIsWritten) {
    QLineEdit box(&window);
    // Posted events wait in the queue, which takes them over and deletes them, hence `new`.
    // escapePressed() takes the letter out of the queue without delivering it, so the box stays
    // empty.
    QApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a"));
    EXPECT_FALSE(setupForms.escapePressed());
    EXPECT_EQ(box.text(), "");

    QApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
    EXPECT_TRUE(setupForms.escapePressed());
    // One press is reported once; the call before has used it up.
    EXPECT_FALSE(setupForms.escapePressed());
}

} // namespace
} // namespace forms
