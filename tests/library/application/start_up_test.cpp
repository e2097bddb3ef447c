/*
 * Starts the sample application over a data folder that a test has first damaged, marked or
 * locked, and then checks the messages, whether the tables were opened and what is left on disk.
 * StartUp supplies the probes for this, and its derived fixtures run one test body over a list of
 * interruptions or damages. Many tests call start() more than once, because what a failed or
 * repaired start leaves behind decides how the next one goes. Callbacks given to start() act while
 * it is running, for instance when a form opens.
 */
#include "host/file_groups.h"
#include "library/application/recovery.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "support/app/running_app.h"
#include "support/damage.h"
#include "support/testing.h"

#include <QDir>
#include <QFileInfo>

namespace {

using support::Says;
using testing::ElementsAre;
using testing::IsEmpty;

class StartUp : public testing::Test, public support::SampleApp {
protected:
    // HARDWARE stands for the whole set of tables here: find() gives null while it is not open in
    // the context.
    [[nodiscard]] bool dataAreOpen() const { return context.data.find("HARDWARE") != nullptr; }
    [[nodiscard]] bool has(const QString& name) const { return QFileInfo::exists(folder.path(name)); }
    void remove(const QString& name) const { files::removeFile(folder.path(name)); }

    // Counts through a session of its own, apart from the context's, so it can be used before the
    // program has opened its data.
    [[nodiscard]] int computers() const {
        return table::DataSession().open(folder.path("DATA/HARDWARE"), {.bare = true}).count();
    }
    /// Leaves what work that broke off leaves: a safety copy, and a data folder that has lost a table.
    void breakOffAfter(library::SafetyCopy copy) {
        // The copy has to be taken before the table is overwritten, or it would hold the damage
        // itself. A failed assertion leaves just this helper, and the calling test runs on.
        ASSERT_TRUE(copy.take({host::masksOf(host::FileGroup::Register, context.globals)}));
        folder.write("DATA/HARDWARE.DBF", "half written");
    }
};

TEST_F(StartUp, OpensSoundDataWithoutAWordAndLetsTheNextStationStart) {
    ASSERT_TRUE(start());
    EXPECT_THAT(messenger.texts(), IsEmpty());
    EXPECT_TRUE(dataAreOpen());
    EXPECT_THAT(offered("Nápověda"), ElementsAre("Nápověda", "O programu"));
    EXPECT_THAT(offered("Nadstavba"), IsEmpty());
    // The register is reserved a second time while the first program is still running, as another
    // station would do.
    EXPECT_TRUE(static_cast<bool>(app::SampleRegister(context).reserve()));
}

// One kind of work that broke off: the marker is the path whose presence tells of it, copy selects
// the safety copy that belongs to it, and message is what the next start has to say.
struct Interruption {
    const char* name;
    const char* marker;
    library::SafetyCopy (*copy)(host::Context&);
    const char* message;
};

class InterruptedWork : public StartUp, public testing::WithParamInterface<Interruption> {
protected:
    InterruptedWork() {
        // No marker is written for the restore: its DATA/OBNOVA comes about through the copy that
        // the test itself makes afterwards.
        if (GetParam().copy == library::workCopy) {
            folder.write(GetParam().marker, "");
        }
    }
    // Initialised before the constructor body runs, from the context of the base class, which
    // exists by then.
    library::SafetyCopy copy = GetParam().copy(context);
};

// The empty prefix and the naming function give names such as
// InterruptedWork.DiscardsACopyThatIsNotComplete/Restore.
INSTANTIATE_TEST_SUITE_P(, InterruptedWork,
                         testing::Values(Interruption{"Restore", "DATA/OBNOVA", library::restoreCopy,
                                                      "Obnova datových souborů neproběhla v pořádku"},
                                         Interruption{"Rebuild", "DATA/REINDEX.TXT", library::workCopy,
                                                      "Reindexace souborů neproběhla v pořádku"},
                                         Interruption{"CodeLists", "DATA/CISEL.MEM", library::workCopy,
                                                      "Přihrání centrálních číselníků neproběhlo"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(InterruptedWork, KeepsTheCopyUntilItHasBeenPutBack) {
    // Counted first, since breakOffAfter() overwrites the very table that is counted.
    const int before = computers();
    breakOffAfter(copy);
    {
        // An open handle on the damaged table keeps the copy from being put back. The start must
        // then fail, say where the original data are and leave the marker, so that a later start
        // tries again. The end of the block closes the handle and clears the way.
        const files::File obstacle(folder.path("DATA/HARDWARE.DBF"), files::Access::Write, files::Claim::Shared);
        EXPECT_FALSE(start());
        EXPECT_THAT(messenger.texts().last(), Says("Původní data jsou v adresáři " + copy.folder()));
        EXPECT_TRUE(has(GetParam().marker));
    }
    messenger.messages.clear();
    ASSERT_TRUE(start());
    EXPECT_THAT(messenger.texts().first(), Says(GetParam().message));
    // The table held "half written" until now, so the old count can come just from the copy.
    EXPECT_EQ(computers(), before);
    EXPECT_TRUE(dataAreOpen());
    EXPECT_FALSE(has(GetParam().marker));
    EXPECT_THAT(files::listFiles(copy.folder()), IsEmpty());
}

TEST_P(InterruptedWork, DiscardsACopyThatIsNotComplete) {
    const int before = computers();
    // The copy folder is filled by hand without take(), so the copy does not count as complete.
    // The data themselves are sound here, and putting "half copied" over them would change the
    // count below.
    files::makeFolder(copy.folder());
    files::writeAll(copy.folder() + "/HARDWARE.DBF", "half copied");
    ASSERT_TRUE(start());
    EXPECT_THAT(messenger.texts(), ElementsAre(Says(GetParam().message)));
    EXPECT_EQ(computers(), before);
    EXPECT_FALSE(has(GetParam().marker));
}

TEST_F(StartUp, StopsWhileARebuildRunsElsewhere) {
    breakOffAfter(library::workCopy(context));
    // The exclusive claim stands for a station that is still rebuilding. The same marker without a
    // claim, as in the Rebuild case above, means a rebuild that died, and there the copy is put
    // back; here the table must stay "half written".
    const files::File marker(folder.path("DATA/REINDEX.TXT"), files::Access::Create, files::Claim::Exclusive);
    EXPECT_FALSE(start());
    EXPECT_THAT(messenger.texts(), ElementsAre("Někdo provádí reidexaci dat ..."));
    EXPECT_EQ(folder.read("DATA/HARDWARE.DBF"), "half written");
    EXPECT_FALSE(program().toolbar().isVisible());
}

TEST_F(StartUp, EndsWithoutRebuildingWhenTheAutomationLeavesItsMarker) {
    configure("nAutoArchiv", "1");
    EXPECT_FALSE(start([&] {
        // Runs inside start(), when the form "archiv" opens. It leaves the marker and a broken
        // table at a moment when the program is already under way, and then closes the form.
        user().when("archiv", [&](ui::Form& automation) {
            folder.write("DATA/REINDEX.TXT", "");
            breakOffAfter(library::workCopy(context));
            automation.release();
        });
    }));
    EXPECT_THAT(messenger.texts(), ElementsAre(Says("PROGRAM BUDE UKONČEN !!!")));
    // A new object for the same copy finds it still complete, so the next start can put the data
    // back.
    EXPECT_TRUE(library::workCopy(context).isComplete());
}

TEST_F(StartUp, ReportsHarmlessMarkersOnceAndLeavesRestoreMode) {
    for (const char* marker : {"DATA/PACK.MEM", "DATA/archiv.mem", "DATA/OBNOVA2.MEM"}) {
        folder.write(marker, "");
    }
    ASSERT_TRUE(start([&] { context.globals.lObnova = true; }));
    // Three markers but two messages, and not in the order in which the files were written:
    // DATA/OBNOVA2.MEM is neither reported nor removed.
    EXPECT_THAT(messenger.texts(), ElementsAre(Says("Archívace datových"), Says("Setřepání datových")));
    EXPECT_TRUE(dataAreOpen());
    EXPECT_FALSE(has("DATA/PACK.MEM") || has("DATA/archiv.mem"));
    EXPECT_TRUE(has("DATA/OBNOVA2.MEM"));
}

// A way of spoiling files in DATA and the outcome expected. With restoreMode the program starts
// with its data closed and lObnova set; without it, indexes or containers are rebuilt within the
// same start and the data open as usual.
struct Damage {
    const char* name;
    QStringList files;
    // An empty string is not null: DamagedTables leaves files of no bytes in place.
    const char* content; ///< Null removes them.
    const char* message;
    bool restoreMode;
};

class DamagedData : public StartUp, public testing::WithParamInterface<Damage> {};

// Exactly one message is expected per case, even where two files are spoilt: MissingTables names
// HARDWARE.DBF alone, DamagedTables names both in one text.
INSTANTIATE_TEST_SUITE_P(
    , DamagedData,
    testing::Values(
        Damage{"MissingTables", {"SOFTWARE.DBF", "HARDWARE.DBF"}, nullptr, "Chybí tabulka HARDWARE.DBF ...", true},
        Damage{"MissingMemoFile", {"HARDWARE.FPT"}, nullptr, "Chybí tabulka HARDWARE.FPT ...", true},
        Damage{"DamagedTable", {"FIRMY.DBF"}, "rubbish", "Tabulka FIRMY.DBF je poškozena.\nAdresář : ", true},
        Damage{"DamagedTables", {"HARDWARE.DBF", "FIRMY.DBF"}, "", "poškozeny : HARDWARE.DBF, FIRMY.DBF\n", true},
        Damage{"DamagedMemoFile", {"HARDWARE.FPT"}, "x", "HARDWARE.DBF (Chyba : 41) je poškozena. Zašlete", true},
        Damage{"MissingIndex", {"HARDWARE.CDX"}, nullptr, "Chybí indexový soubor HARDWARE.CDX ...", false},
        Damage{"DamagedIndex", {"SITE.CDX"}, "rubbish", "Chybí indexový soubor SITE.CDX ...", false},
        Damage{"MissingContainer", {"DELMARO.DCT"}, nullptr, "Poškozená databáze, provedu obnovu ...", false},
        Damage{"DamagedContainer", {"DELMARO.DBC"}, "rubbish", "nejsou v pořádku, provedu obnovu", false}),
    [](const auto& info) { return info.param.name; });

TEST_P(DamagedData, LeadToRestoreModeOrAreRebuilt) {
    const int before = computers();
    for (const QString& name : GetParam().files) {
        GetParam().content != nullptr ? folder.write("DATA/" + name, GetParam().content) : remove("DATA/" + name);
    }
    ASSERT_TRUE(start());
    EXPECT_THAT(messenger.texts(), ElementsAre(Says(GetParam().message)));
    EXPECT_EQ(context.globals.lObnova, GetParam().restoreMode);
    EXPECT_EQ(dataAreOpen(), !GetParam().restoreMode);
    // The tool for the computers needs their table, so it is enabled exactly when the data are
    // open.
    EXPECT_EQ(enabledTools().contains("cmdHW"), !GetParam().restoreMode);
    if (!GetParam().restoreMode) {
        EXPECT_EQ(computers(), before);
        EXPECT_TRUE(program().registerData().m_TAG_Kontrola());
        // A marker that outlived the rebuild would make the next start take it for an interrupted
        // one.
        EXPECT_FALSE(has("DATA/REINDEX.TXT"));
    }
}

TEST_F(StartUp, ADamagedTableOfGridLayoutsIsSetAsideOnceAndTheProgramStarts) {
    struct Case {
        const char* damage;
        std::function<void(support::TableBytes&)> apply;
        int error;
    };
    const std::vector<Case> cases{
        {"a byte of a field name changed", [](auto& table) { table.bytes[table.descriptionOf("GRDSOURCE") + 5] = '('; },
         platform::NotATable},
        {"a header a byte short", [](auto& table) { table.setHeaderSize(table.headerSize() - 1); },
         platform::NotATable},
        {"cut off", [](auto& table) { table.bytes.truncate(100); }, platform::DamagedTable},
    };
    // The counter follows the names of the files set aside: the first case gives
    // SAVEGRID_POSKOZENA_1.DBF, the third SAVEGRID_POSKOZENA_3.DBF, so an earlier one is not
    // overwritten.
    for (int number = 1; const Case& damage : cases) {
        SCOPED_TRACE(damage.damage);
        // From the second round on, this is the empty table that the start of the round before put
        // in place of the damaged one.
        support::TableBytes table{folder.read("DATA/SAVEGRID.DBF")};
        damage.apply(table);
        folder.write("DATA/SAVEGRID.DBF", table.bytes);
        messenger.messages.clear();
        ASSERT_TRUE(start());
        const QString aside = QString("SAVEGRID_POSKOZENA_%1.DBF").arg(number++);
        EXPECT_THAT(messenger.texts(), ElementsAre(Says(QString("Tabulka SAVEGRID.DBF s uloženým rozvržením tabulek je "
                                                                "poškozena (chyba %1).\nJe odložena jako %2")
                                                            .arg(damage.error)
                                                            .arg(aside))));
        EXPECT_FALSE(context.globals.lObnova);
        EXPECT_TRUE(dataAreOpen());
        EXPECT_TRUE(enabledTools().contains("cmdHW"));
        // The damaged table is kept byte for byte, not repaired, while an empty one takes its
        // place.
        EXPECT_EQ(folder.read("DATA/" + aside), table.bytes);
        EXPECT_EQ(context.data.cursor("SAVEGRID").count(), 0);

        messenger.messages.clear();
        // The second start has to be silent, since the table it finds is the new one.
        ASSERT_TRUE(start());
        EXPECT_THAT(messenger.texts(), IsEmpty());
        stop();
    }
}

TEST_F(StartUp, ClearsWhatAnArchiveThatDiedLeftAndNothingElse) {
    const QString archive = folder.path("ARCHIV");
    std::optional<files::FolderClaim> claim = library::claimWorkFolder(context, {archive});
    folder.write("PRAC/HARDWARE.DBF", "being packed");
    folder.write("ARCHIV/.~delmaro-0", "a cabinet being written");
    folder.write("ARCHIV/POZNAMKY.TXT", "the user's");
    // The claim is given up while the files stay where they are, which is how an archive that died
    // leaves them.
    claim->leave();
    ASSERT_TRUE(start());
    EXPECT_THAT(messenger.texts(), IsEmpty());
    EXPECT_THAT(QDir(folder.path("PRAC")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), IsEmpty());
    // Hidden files have to be listed too: names that begin with a dot would otherwise go unseen,
    // and a leftover temporary would not fail the test.
    EXPECT_THAT(QDir(archive).entryList(QDir::Files | QDir::Hidden), ElementsAre("POZNAMKY.TXT"));
}

TEST_F(StartUp, AUserNameCannotLeadTheTestFolderElsewhere) {
    const int before = computers();
    // Used as it stands in a path, this name would climb out of its folder. Each dot and slash
    // becomes an underscore: "../" gives three, DATA stays, "/.." gives three more.
    context.globals.cName = "../DATA/..";
    // The missing index forces a rebuild during this start; the unchanged count at the end shows
    // that the real data were not touched by it.
    remove("DATA/HARDWARE.CDX");
    ASSERT_TRUE(start());
    EXPECT_TRUE(has("___DATA___/TestTab"));
    EXPECT_THAT(files::listFiles(folder.path("___DATA___/TestTab")), IsEmpty());
    EXPECT_EQ(computers(), before);
}

// Nothing else writes temporaries into the folders of the layouts and of the definition store as often as the
// generator, whose workers may be killed there: the start clears what the dead ones left, and only that, and the locks
// that they held on settings files of the data folder.
TEST_F(StartUp, ClearsWhatDeadWorkersLeftInTheFoldersOfLayoutsAndStore) {
    struct Leftover {
        const char* path;
        bool held; ///< By a worker still at work.
    };
    // The two files in GEN_SEST differ just in their claim, so the decision has to be made file by
    // file and not for the folder as a whole.
    const Leftover leftovers[] = {
        {"SESTAVY/.~delmaro-0", false},  {"SESTAVY/.~delmaro-3", false}, {"SESTAVY/.~delmaro-lock-HW000001.FRX", false},
        {"GEN_SEST/.~delmaro-0", false}, {"GEN_SEST/.~delmaro-1", true},
    };
    // Declared outside the loop so that the claims last through start().
    std::vector<files::File> atWork;
    for (const Leftover& leftover : leftovers) {
        folder.write(leftover.path, "half written");
        if (leftover.held) {
            atWork.emplace_back(folder.path(leftover.path), files::Access::Write, files::Claim::Exclusive);
        }
    }
    ASSERT_TRUE(start());
    for (const Leftover& leftover : leftovers) {
        EXPECT_EQ(has(leftover.path), leftover.held) << leftover.path;
    }
}

TEST_F(StartUp, MissingConfigurationComesBackFromTheBackupFolder) {
    remove("DATA/PRISTUPY.DBF");
    // The user declines here, so the start fails and the table is still missing when the next
    // start asks again.
    EXPECT_FALSE(start([&] { user().clickIn("obnovmemo", "Zrušit"); }));
    ASSERT_TRUE(start([&] {
        user().when("obnovmemo", [&](ui::Form& form) {
            support::screenshot(window(), "obnovmemo");
            support::click(form, "Obnovit");
        });
    }));
    EXPECT_THAT(messenger.texts().last(), Says("proběhla v pořádku"));
    EXPECT_TRUE(context.settings.flag("plPUdrzba"));
}

TEST_F(StartUp, OpensTheScanClientUnlessItsSettingIsOn) {
    configure("i_HxcPriStartu", "NE");
    // The form HxIni comes up on the way and is closed, so that start() can finish.
    ASSERT_TRUE(start([&] { user().clickIn("HxIni", "Zavřít"); }));
    EXPECT_NE(window().findForm("HxClient"), nullptr);
}

TEST_F(StartUp, CleanupStopsAtAFormThatRefuses) {
    // Refuses to close under the name "second" and agrees under the two others.
    struct Stubborn : ui::Form {
        using Form::Form;
        bool QueryUnload() override { return name() != "second"; }
    };
    ASSERT_TRUE(start());
    for (const char* name : {"first", "second", "third"}) {
        window().open<Stubborn>(window(), name);
    }
    EXPECT_FALSE(program().application().Cleanup());
    // One form was closed before the refusal; the refusing one and the one behind it stay open,
    // and so do the data.
    EXPECT_EQ(window().forms().size(), 2U);
    EXPECT_TRUE(dataAreOpen());

    // Taking the refusing form away directly leaves close() with forms that agree, so the program
    // can end and close its data.
    window().findForm("second")->release();
    window().close();
    EXPECT_THAT(window().forms(), IsEmpty());
    EXPECT_FALSE(dataAreOpen());
    EXPECT_TRUE(program().application().hasEnded());
}

} // namespace
