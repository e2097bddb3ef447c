/*
 * Runs reports of the sample register into files and checks their names, contents and messages,
 * and that tables and earlier files survive a refused or failed run. The path goes from run() to
 * the scripted set-up window, whose hook sets type and name and calls runReport; the outcome comes
 * back through runTo. The results are then read from the temporary folder, mostly from TISK.
 */
#include "platform/files/disk.h"
#include "support/faults.h"
#include "support/sample/small_register.h"

namespace sestavy {
namespace {

using platform::Answer;
using testing::ElementsAre;
using testing::IsEmpty;

class OutputFiles : public SmallRegister {
protected:
    OutputFiles() { saveReport({{"CISLO"}, {"NAZEV"}}); }

    RunOutcome runTo(OutputType type, const QString& name) {
        // The hook refers to the arguments and the outcome of this call, which end with it, so a
        // later run in the same test needs a hook of its own.
        RunOutcome outcome{};
        windows.onSetup = [&](RunContext& run) {
            run.cOutput_type = type;
            run.cOutputFileName = name;
            outcome = runReport(run);
        };
        run();
        return outcome;
    }
    [[nodiscard]] QStringList written() const { return files::listFiles(folder.path("TISK")); }
};

TEST_F(OutputFiles, GoToTheOutputFolderInTheChosenCodePageAndCanBeViewed) {
    saveReport({{"NAZEV"}}, {}, OutputType::TextComma);
    generator.nKodStranka = text::CodePage::Latin852;
    run();

    // In code page 852 the byte AC is Č and 9F is č. The quotes keep the comma of the name from
    // parting it into two fields.
    EXPECT_TRUE(folder.read("TISK/VXF_TEMP.TXT").contains("\"\xACte\x9Fka, USB\""));
    EXPECT_THAT(messenger.texts(),
                ElementsAre("4  odpovídajících záznamů bylo nalezeno v databázi.- Zapsáno do souboru "
                            "TISK\\VXF_TEMP.TXT.\n\nPřejete si nyní zobrazit tento soubor ?"));
    EXPECT_TRUE(windows.text.contains("Čtečka, USB"));
}

TEST_F(OutputFiles, AreWrittenOnlyWhenTheUserGoesOnAfterTheBrowse) {
    store.updateQuery(reportId, {{"F_BROWSE", true}});
    // This one answer is used up by the first run; the second goes on without a scripted one and
    // writes the file.
    messenger.answers = {Answer::No};
    runTo(OutputType::Excel5, "TISK/A");
    EXPECT_THAT(
        messenger.texts(),
        ElementsAre("4 záznamů odpovídá filtru.\n\nPřejete si pokračovat a vytvořit Excel Version 5 worksheet?"));
    EXPECT_THAT(written(), IsEmpty());

    runTo(OutputType::Excel5, "TISK/A");
    EXPECT_THAT(written(), ElementsAre("A.XLS"));
}

TEST_F(OutputFiles, NeedAUsableNameWhichIsStoredWhereItFits) {
    // No name at all, a bare folder with either slash, and a name that begins with a digit are
    // refused, and the stored output code stays BROWSE.
    for (const char* name : {"", "TISK\\", "TISK/", "TISK\\1SESTAVA"}) {
        EXPECT_EQ(runTo(OutputType::Csv, name), RunOutcome::BadFileName) << name;
    }
    EXPECT_EQ(store.query(reportId)->outputCode, "BROWSE");

    runTo(OutputType::Browse, "TISK\\");
    const QString longName(50, 'A');
    runTo(OutputType::Csv, "TISK\\" + longName);
    EXPECT_THAT(written(), ElementsAre(longName + ".CSV"));
    // "TISK\" and fifty letters make 55 characters: good enough for the file, but not stored,
    // while the output code is.
    EXPECT_EQ(store.query(reportId)->outputName, "TISK\\Sestav");
    EXPECT_EQ(store.query(reportId)->outputCode, "CSV");
}

TEST_F(OutputFiles, NeverReplaceATableOfTheRegisterOrOfTheStore) {
    const QByteArray before = folder.read("DATA/CIS_ORGA.DBF") + folder.read("GEN_SEST/VX_CODES.DBF");
    context.globals.SouCfg = {"PRISTUPY.DBF"};
    folder.write("DATA/VLASTNI.CDX", "the index of a table that the host does not list");
    // The names try another letter case, a way round through "..", a table listed in SouCfg, a
    // table known only by its index, and a folder that is not made here. Both real tables must
    // keep their bytes.
    for (const char* name :
         {"data\\cis_orga", "TISK/../GEN_SEST/VX_CODES", "DATA/pristupy", "DATA/VLASTNI", "NIKDE/A"}) {
        EXPECT_EQ(runTo(OutputType::CurrentTable, name), RunOutcome::Abandoned) << name;
        EXPECT_EQ(messenger.messages.back().title, "Could Not Create File");
    }
    EXPECT_EQ(folder.read("DATA/CIS_ORGA.DBF") + folder.read("GEN_SEST/VX_CODES.DBF"), before);

    // Elsewhere the name of a table that the query reads is as good as any.
    EXPECT_EQ(runTo(OutputType::CurrentTable, "TISK/HARDWARE"), RunOutcome::Executed);
    EXPECT_THAT(written(), ElementsAre("HARDWARE.DBF"));
    EXPECT_EQ(windows.shown.last(), "browse");

    // An earlier export is replaced, also where it lies among the register's tables.
    EXPECT_EQ(runTo(OutputType::CurrentTable, "DATA/VYPIS"), RunOutcome::Executed);
    EXPECT_EQ(runTo(OutputType::Version3Table, "DATA/VYPIS"), RunOutcome::Executed);
}

TEST_F(OutputFiles, LeaveTheEarlierFileAloneUnlessTheySayThatTheyWrote) {
    int failedWrites = 0;
    // GoOn keeps the program running after a failed write, so that the code behind it must notice
    // the failure itself.
    const auto hook = context.errors.install([&](const platform::ErrorReport&) {
        ++failedWrites;
        return platform::Recovery::GoOn;
    });
    for (const auto& [type, file] : {std::pair{OutputType::Csv, "TISK/A.CSV"}, {OutputType::MergeFile, "TISK/A.MRG"}}) {
        runTo(type, "TISK/A");
        support::atEveryFault([&, type = type, file = file](support::Fault& fault) {
            // Each fault starts from a known content and an empty message list, since the check
            // below compares the two.
            folder.write(file, "earlier");
            messenger.messages.clear();
            EXPECT_FALSE(fault.during([&] { runTo(type, "TISK/A"); }));
            const bool reported =
                !messenger.messages.empty() && messenger.messages.back().icon == platform::Icon::Information;
            // A program that died after the file's rename told nobody anything.
            EXPECT_TRUE(folder.read(file) != "earlier" ? reported || fault.cutOff() : !reported);
        });
    }
    // Without a single failed write the loop above would have proved nothing.
    EXPECT_GT(failedWrites, 0);

    folder.write("TISK/A.DBF", "earlier");
    // No price lies below 0, so the run ends before the earlier table is touched.
    saveFilter({condition("CENA", 'E', "HARDWARE.CENA ", "< ", "0 ")});
    runTo(OutputType::CurrentTable, "TISK/A");
    EXPECT_EQ(messenger.messages.back().title, "No Matching Records Found");
    EXPECT_EQ(folder.read("TISK/A.DBF"), "earlier");
}

TEST_F(OutputFiles, OfTheMergeTypeHoldTheRecordsUpToEsc) {
    saveReport({{"POZN"}, {"CENA"}, {"DATUM"}, {"AKTIV"}});
    // The third question is answered with Esc, and the two records written by then stay in the
    // file.
    windows.onEscape = [asked = 0]() mutable { return ++asked == 3; };
    runTo(OutputType::MergeFile, "TISK/LIST.X");

    // The extension X gives way to MRG. A field ends in 12 hex and a line break, shown here as
    // "|", and a record in 05 hex and a form feed. Prices are rounded to whole numbers, 20.6 to
    // 21, and True is padded to the width of False.
    EXPECT_EQ(folder.read("TISK/LIST.MRG").replace("\x12\r\n", "|"),
              "v racku|100|01.02.2020|True |\x05\f|21|15.06.2021|False|\x05\f");
    EXPECT_THAT(messenger.texts(), ElementsAre("Přerušeno vytváření WordPerfect merge souboru!"));
}

} // namespace
} // namespace sestavy
