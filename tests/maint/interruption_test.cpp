// Every operation fails, and is then cut off, at each of its file operations in turn.

#include "library/application/recovery.h"
#include "maint/archive/data_archive.h"
#include "maint/archive/data_restore.h"
#include "maint/rebuild/rebuild.h"
#include "maint/store/store_archive.h"
#include "maint/store/store_reindex.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "sestavy/store/definition_store.h"
#include "support/processes.h"
#include "support/temp_folder.h"
#include "support/testing.h"
#include "tiny_root.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

using maint::ArchiveType;
using support::Fault;
using support::TinyRoot;
using testing::AnyOf;
using testing::IsEmpty;

// Runs the maintenance operations on a tiny register while a fault strikes one file operation
// after another, and checks that what is left is wholly the old state or wholly the new one. Most
// rounds build a root of their own from the shared model, run the operation under the fault,
// restart the root as the next start of the program would, and then compare rows, files or
// settings with those noted beforehand. The operation's result sets how strict the comparison is:
// a finished run must show the new outcome, while an unfinished one may show either. The old rows
// are noted when the fixture is built, and the new ones only once archiveAndMoveOn has filled the
// model again, so tests that compare with them must call it first.
void ignoreStep(int /*step*/, const QString& /*title*/, int /*total*/) {}

/// Also the names that listings leave out.
QStringList everythingIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

/// A register in the state "new" whose archive folder holds the state "old".
class Interruption : public testing::Test {
protected:
    void archiveAndMoveOn(ArchiveType type) {
        ASSERT_TRUE(maint::Archivace(model.target, type, model.archive));
        model.fill("new");
        newData = model.dataRows();
        newStore = model.storeRows();
    }

    /// Archives the configuration, then takes a right away and adds a setting, so that each state shows which it is.
    void archiveConfigurationAndMoveOn() {
        // The archive is taken before both changes. The archived state therefore has plPS_HW on
        // and no aut_New, and the later state has plPS_HW off and aut_New set. The two marks lie
        // in different files, so a mixture of the states shows as a pair that does not match.
        archiveAndMoveOn(ArchiveType::Configuration);
        model.folder.write("DATA/PRAVA.INI", "plPS_HW = NE");
        files::saveVariables(model.context.globals.cSouAut, {{"AUT_NEW", true}});
    }

    TinyRoot model;
    // Initialised from model, so these must stay declared after it. They hold the rows from before
    // any test body fills the model with "new".
    const QStringList oldData = model.dataRows();
    const QStringList oldStore = model.storeRows();
    // Empty until archiveAndMoveOn has run.
    QStringList newData;
    QStringList newStore;
};

TEST_F(Interruption, ADataRebuildLosesNoRow) {
    support::atEveryFault([&](Fault& fault) {
        TinyRoot root(&model);
        const bool done = root.runUnder(fault, [&] { return maint::rebuildData(root.target, ignoreStep); });
        // Only a finished rebuild is bound to have removed REINDEX.TXT; one that failed may leave
        // it behind.
        EXPECT_FALSE(done && files::isFile(root.folder.path("DATA/REINDEX.TXT")));
        root.restart();
        // A rebuild neither adds nor drops rows, so the same rows are expected whether it finished
        // or not.
        EXPECT_EQ(root.dataRows(), oldData);
        EXPECT_TRUE(root.data.m_TAG_Kontrola());
    });
}

TEST_F(Interruption, AnIndexRebuildLosesNoRowAndWhatItLeavesCanBeRebuilt) {
    support::atEveryFault([&](Fault& fault) {
        TinyRoot root(&model);
        const auto storeIsFine = [] { return true; };
        const bool done =
            root.runUnder(fault, [&] { return maint::rebuildIndexes(root.target, storeIsFine, ignoreStep); });
        // Stricter than the data rebuild above: a fault that struck anywhere must make the rebuild
        // report failure, and without one it must succeed.
        EXPECT_EQ(done, !fault.struck());
        root.restart();
        // The second rebuild runs only if the check fails and the first run did not finish. A
        // finished run with bad indexes thus fails here instead of being mended unnoticed. The
        // rows are compared afterwards, so they must survive that second rebuild too.
        EXPECT_TRUE(root.data.m_TAG_Kontrola() || (!done && maint::rebuildData(root.target, ignoreStep)));
        EXPECT_EQ(root.dataRows(), oldData);
    });
}

TEST_F(Interruption, ADataRebuildTakesNothingOverFromATransactionThatWasCutOff) {
    support::atEveryFault([&](Fault& fault) {
        TinyRoot root(&model);
        const auto error = fault.during([&] {
            // The session ends with this block, before the rebuild opens the same tables.
            table::DataSession station;
            table::Transaction transaction(station);
            station.open(root.folder.path("DATA/HARDWARE")).remove();
            station.open(root.folder.path("DATA/SETUP")).remove();
            transaction.commit();
        });
        // There is no restart before this, so the rebuild itself has to deal with what the
        // transaction left.
        ASSERT_TRUE(maint::rebuildData(root.target, ignoreStep));
        // A process that died once the transaction was on the disk told nobody of its failure.
        const auto rows = root.dataRows().size();
        // With 10 rows at first, a commit without error must leave 8 and a failed one 10. After a
        // cut, 8 is accepted as well. 9 never passes, since that would be one removal without the
        // other.
        EXPECT_TRUE(rows == oldData.size() - (error ? 0 : 2) || (fault.cutOff() && rows == oldData.size() - 2));
    });
}

TEST_F(Interruption, AStoreReindexTakesNothingOverFromASaveThatWasCutOff) {
    const sestavy::QueryId id("HW", 7);
    const std::vector<sestavy::SetRow> before{{"A"}, {"B"}};
    const std::vector<sestavy::SetRow> after{{"C"}, {"D"}};
    // Opens the store anew at each call, so that a read shows what is on the disk and not what an
    // object from before the fault remembers.
    const auto storeOf = [](const TinyRoot& root) { return sestavy::DefinitionStore(root.folder.path("GEN_SEST")); };
    ASSERT_TRUE(storeOf(model).saveSetRows(id, sestavy::SetKind::Sort, before));
    support::atEveryFault([&](Fault& fault) {
        TinyRoot root(&model);
        // The result is dropped because both sets are accepted below; what may not come out is a
        // mixture such as A with D, or an empty set.
        fault.during([&] { std::ignore = storeOf(root).saveSetRows(id, sestavy::SetKind::Sort, after); });
        ASSERT_TRUE(maint::reindexStore(root.context));
        EXPECT_THAT(storeOf(root).setRows(id, sestavy::SetKind::Sort), AnyOf(before, after));
    });
}

TEST_F(Interruption, AStoreReindexLosesNoRow) {
    support::atEveryFault([&](Fault& fault) {
        TinyRoot root(&model);
        const bool done = root.runUnder(fault, [&] { return maint::reindexStore(root.context); });
        EXPECT_EQ(root.wasTold("SESTAV byly obnoveny"), done);
        // Together with the line above, this makes the success message the only one that a
        // finished reindex shows.
        EXPECT_FALSE(done && root.messenger.messages.size() > 1) << root.messenger.texts().join("\n").toStdString();
        root.restart();
        EXPECT_EQ(root.storeRows(), oldStore);
    });
}

TEST_F(Interruption, AStoreRestoreLeavesTablesAndLayoutsOfOneState) {
    archiveAndMoveOn(ArchiveType::PackedData);
    support::atEveryFault([&](Fault& fault) {
        TinyRoot root(&model);
        const bool done = root.runUnder(fault, [&] { return maint::restoreStore(root.context, root.archive); });
        root.restart();
        // When done, both alternatives are oldStore, so only the archived rows pass. Otherwise the
        // rows from before the restore pass too.
        EXPECT_THAT(root.storeRows(), AnyOf(oldStore, done ? oldStore : newStore));
    });
}

TEST_F(Interruption, AStoreArchiveReplacesTheOldCabinetOnlyByAWholeOne) {
    archiveAndMoveOn(ArchiveType::PackedData);
    const QByteArray old = model.folder.read("ARCHIV/_SESTAVQ.CAB");
    support::atEveryFault([&](Fault& fault) {
        TinyRoot root(&model);
        const bool done = root.runUnder(fault, [&] { return maint::archiveStore(root.context, root.archive); });
        // An unfinished run that left the cabinet byte for byte as it was needs no trial. Any
        // other cabinet must be whole enough to restore.
        if (done || root.folder.read("ARCHIV/_SESTAVQ.CAB") != old) {
            EXPECT_TRUE(maint::restoreStore(root.context, root.archive));
        }
        // Holds on both paths: archiving leaves the store alone, and a replaced cabinet must bring
        // back the new rows. A cabinet that still held the old state would show here as oldStore.
        EXPECT_EQ(root.storeRows(), newStore);
    });
}

// Takes the parameter through WithParamInterface because Interruption already derives from
// testing::Test, and TestWithParam would bring in a second one.
class InterruptedArchive : public Interruption, public testing::WithParamInterface<ArchiveType> {
protected:
    /// A full disk ends the program at once, while a failed write lets the run clear up. Each type tries one of them.
    void atEveryFault(const std::function<void(Fault&)>& round) {
        support::atEveryFault(round, GetParam() == ArchiveType::PlainData ? platform::DiskFull : platform::CannotWrite);
    }
};

INSTANTIATE_TEST_SUITE_P(, InterruptedArchive, testing::Values(ArchiveType::PackedData, ArchiveType::PlainData),
                         [](const auto& info) { return info.param == ArchiveType::PackedData ? "Packed" : "Plain"; });

TEST_P(InterruptedArchive, ARestoreLeavesDataAndStoreOfOneState) {
    archiveAndMoveOn(GetParam());
    using support::Files;
    const Files before = model.registerFiles();
    // One undisturbed restore in a root of its own gives the files that a finished restore must
    // match.
    const Files restored = [&] {
        TinyRoot root(&model);
        EXPECT_TRUE(maint::Obnova(root.target, GetParam(), root.archive));
        return root.registerFiles();
    }();
    // With one file from the archive and another from before, both lists have entries and the
    // first check fails. A run that reported success must match the restored files, and one that
    // said it was not done must match those from before. A run that said neither may match either.
    const auto expectOneState = [&](const TinyRoot& root, bool done, bool notDone) {
        const QStringList fromBefore = support::differingFiles(root.registerFiles(), before);
        const QStringList fromRestored = support::differingFiles(root.registerFiles(), restored);
        EXPECT_TRUE(fromBefore.isEmpty() || fromRestored.isEmpty())
            << "Not as before: " << fromBefore.join(", ").toStdString()
            << "\nNot as restored: " << fromRestored.join(", ").toStdString();
        EXPECT_TRUE(fromRestored.isEmpty() || !done);
        EXPECT_TRUE(fromBefore.isEmpty() || !notDone);
    };
    atEveryFault([&](Fault& fault) {
        TinyRoot root(&model);
        const bool done = root.runUnder(fault, [&] { return maint::Obnova(root.target, GetParam(), root.archive); });
        const bool notDone = root.wasTold("Obnova souborů nebyla provedena");
        EXPECT_EQ(root.wasTold("Obnova souborů byla provedena"), done);
        // A full disk ends the program, which leaves the rest to the next start as a cut does.
        if (!fault.cutOff() && !root.wasTold("Program bude ukončen")) {
            expectOneState(root, done, notDone);
        }
        root.restart();
        // The restart may not turn the outcome round: what the user was told before it still
        // binds.
        expectOneState(root, done, notDone);
        EXPECT_FALSE(root.leftWorkBehind());
        EXPECT_TRUE(root.data.m_TAG_Kontrola());
        // Nothing is left of what was unpacked, nor of the files that were being written.
        EXPECT_THAT(files::listFiles(root.folder.path("POM")) + files::listFolders(root.folder.path("POM")), IsEmpty());
        for (const char* name : {"DATA", "GEN_SEST", "SESTAVY"}) {
            EXPECT_THAT(support::leftoversIn(root.folder.path(name)), IsEmpty()) << name;
        }
    });
}

TEST_P(InterruptedArchive, TheFolderAlwaysHoldsOneWholeArchive) {
    archiveAndMoveOn(GetParam());
    // Archives of the same bytes restore alike, so each is tried only once.
    QHash<QByteArray, bool> isNew;
    atEveryFault([&](Fault& fault) {
        TinyRoot root(&model);
        const bool done = root.runUnder(fault, [&] { return maint::Archivace(root.target, GetParam(), root.archive); });
        EXPECT_EQ(root.wasTold("Záložní kopie provedeny"), done);
        // Archiving must leave the live data and store as they were, whatever became of the
        // archive.
        EXPECT_EQ(root.dataRows() + root.storeRows(), newData + newStore);

        const QString whole = maint::wholeArchiveIn(root.context, root.archive, "ARCHIV.VER");
        QByteArray bytes;
        for (const QString& name : files::listFiles(whole)) {
            // Files ending in _1.CAB or .log do not count towards the key, so rounds that differ
            // only in them share one trial.
            bytes +=
                name.endsWith("_1.CAB") || name.endsWith(".log") ? QByteArray() : files::readAll(whole + '/' + name);
        }
        if (!isNew.contains(bytes)) {
            ASSERT_TRUE(maint::Obnova(root.target, GetParam(), root.archive));
            EXPECT_THAT(root.dataRows() + root.storeRows(), AnyOf(oldData + oldStore, newData + newStore));
            // The check above has ruled out a mixture of data and store, so the data rows alone
            // tell which state it is.
            isNew[bytes] = root.dataRows() == newData;
        }
        // Asked in every round, also when the bytes were tried before. The untouched old archive
        // maps to false, which passes only as long as the run did not report success.
        EXPECT_TRUE(isNew[bytes] || !done);
    });
}

/// What may come after an archive that was not finished. Each clears up after it.
struct NextStep {
    const char* name;
    // Tells whether the step did its work. The start has no result of its own and reports true, so
    // for it the checks of what is left decide.
    std::function<bool(TinyRoot&)> run;
    bool archives; ///< Refuses to run while another station archives.
};

class AfterAnArchive : public Interruption, public testing::WithParamInterface<NextStep> {
protected:
    // Written before any archive is made, so that clearing up is seen to spare a file that is not
    // its own.
    AfterAnArchive() { model.folder.write("ARCHIV/POZNAMKY.TXT", "the user's"); }

    /// The work folder holds `work`, and the archive folders the temporaries `inArchive`, besides the user's own file.
    static void expectLeft(const TinyRoot& root, const QStringList& work, const QStringList& inArchive) {
        // Hidden names count too. An empty list fits an empty work folder as well as a missing
        // one.
        EXPECT_EQ(everythingIn(root.folder.path("PRAC")), work);
        EXPECT_EQ(support::leftoversIn(root.archive) + support::leftoversIn(root.archive + "/_PUVODNI.TMP"), inArchive);
        EXPECT_EQ(root.folder.read("ARCHIV/POZNAMKY.TXT"), "the user's");
    }
};

INSTANTIATE_TEST_SUITE_P(
    , AfterAnArchive,
    testing::Values(
        NextStep{"Archive",
                 [](TinyRoot& root) { return maint::Archivace(root.target, ArchiveType::PlainData, root.archive); },
                 true},
        NextStep{"StoreArchive", [](TinyRoot& root) { return maint::archiveStore(root.context, root.archive); }, true},
        NextStep{"Start",
                 [](TinyRoot& root) {
                     root.restart();
                     return true;
                 },
                 false}),
    [](const auto& info) { return info.param.name; });

TEST_P(AfterAnArchive, NothingIsLeftOfOneThatWasCutOff) {
    archiveAndMoveOn(ArchiveType::PackedData);
    support::atEveryFault([&](Fault& fault) {
        TinyRoot root(&model);
        // Finished or not, the result does not matter here. No restart follows, so the next step
        // has to clear up by itself.
        root.runUnder(fault, [&] { return maint::Archivace(root.target, ArchiveType::PackedData, root.archive); });
        EXPECT_TRUE(GetParam().run(root)) << root.messenger.texts().join('\n').toStdString();
        expectLeft(root, {}, {});
    });
}

TEST_P(AfterAnArchive, WhatAnArchiveAtAnotherStationUsesStaysUntilItsProcessDies) {
    archiveAndMoveOn(ArchiveType::PackedData);
    support::ChildProcess station([&] {
        // The claim and the half-written cabinet stay in scope while the child pauses, so both are
        // held until it is killed.
        const auto claim = maint::claimWorkFolder(model.context, model.archive);
        model.folder.write("PRAC/HARDWARE.DBF", "being packed");
        files::Replacement cabinet(model.archive + "/_DATA_1.CAB");
        cabinet.append("half");
        // Written last: once LIVE exists, everything the other station is to hold is in place.
        model.folder.write("LIVE", "");
        return pause();
    });
    ASSERT_TRUE(support::waitUntil([&] { return QFileInfo::exists(model.folder.path("LIVE")); }));
    const QStringList work = everythingIn(model.folder.path("PRAC"));
    const QStringList temporaries = support::leftoversIn(model.archive);
    // HARDWARE.DBF and one name besides it; the single temporary is the unfinished cabinet.
    ASSERT_EQ(work.size(), 2);
    ASSERT_EQ(temporaries.size(), 1);

    // The two archiving steps must refuse, while the start goes through. None of them may touch
    // what the living station uses.
    EXPECT_EQ(GetParam().run(model), !GetParam().archives);
    expectLeft(model, work, temporaries);
    EXPECT_EQ(model.wasTold("Jiný uživatel právě provádí archivaci"), GetParam().archives);
    // A killed process runs no destructors, so its files stay behind and the same step must now
    // succeed and remove them.
    station.kill();
    EXPECT_TRUE(GetParam().run(model));
    expectLeft(model, {}, {});
}

TEST_F(Interruption, ARestoreWhoseSafetyCopyFailsGoesOnIfTheUserSaysSo) {
    archiveAndMoveOn(ArchiveType::PlainData);
    // Looks for the one operation whose failure brings up the question, and stops there.
    for (int operation = 1;; ++operation) {
        TinyRoot root(&model);
        root.messenger.answers = {platform::Answer::Yes};
        Fault fault(operation, files::FaultInjection::Kind::Fail, platform::CannotWrite);
        const bool done =
            root.runUnder(fault, [&] { return maint::Obnova(root.target, ArchiveType::PlainData, root.archive); });
        // Ends the test once the operation number passes the last file operation without the
        // question having come; otherwise the loop would never end.
        ASSERT_TRUE(fault.struck());
        if (root.wasTold("Chcete přesto pokračovat")) {
            EXPECT_TRUE(done);
            EXPECT_EQ(root.dataRows(), oldData);
            EXPECT_FALSE(files::isFolder(root.folder.path("DATA/OBNOVA")));
            break;
        }
    }
}

TEST_F(Interruption, AConfigurationRestoreLeavesFilesOfOneState) {
    archiveConfigurationAndMoveOn();
    support::atEveryFault([&](Fault& fault) {
        TinyRoot root(&model);
        const bool done =
            root.runUnder(fault, [&] { return maint::Obnova(root.target, ArchiveType::Configuration, root.archive); });
        root.restart();
        // Forgets the settings in memory and reads them again, so that the files are judged and
        // not what the run had loaded.
        root.context.settings = {};
        root.data.OpenPrist();
        const bool restored = root.context.settings.flag("plPS_HW");
        // Exactly one of the two marks may show. Both or neither would mean that one file was
        // restored without the other.
        EXPECT_EQ(root.context.settings.has("aut_New"), !restored);
        EXPECT_TRUE(restored || !done);
    });
}

TEST_F(Interruption, AConfigurationArchiveIsReplacedOnlyByAWholeOne) {
    archiveConfigurationAndMoveOn();
    support::atEveryFault([&](Fault& fault) {
        TinyRoot root(&model);
        const bool done = root.runUnder(
            fault, [&] { return maint::Archivace(root.target, ArchiveType::Configuration, root.archive); });
        EXPECT_EQ(root.wasTold("Záložní kopie provedeny"), done);

        // A third state, so that the restore shows what the archive holds.
        files::saveVariables(root.context.globals.cSouAut, {{"AUT_OTHER", true}});
        // The archive must be restorable after every round, whichever state it holds.
        ASSERT_TRUE(maint::Obnova(root.target, ArchiveType::Configuration, root.archive));
        root.context.settings = {};
        root.data.OpenPrist();
        const bool isNew = !root.context.settings.flag("plPS_HW");
        EXPECT_EQ(root.context.settings.has("aut_New"), isNew);
        // Proves that the restore really replaced the live settings. Without it, the live state,
        // which also has plPS_HW off and aut_New set, would pass for a new archive.
        EXPECT_FALSE(root.context.settings.has("aut_Other"));
        EXPECT_TRUE(isNew || !done);
    });
}

TEST_F(Interruption, AMissingConfigurationFileComesBackWholeOrNotAtAll) {
    files::removeFile(model.folder.path("DATA/PRISTUPY.DBF"));
    const auto original = model.folder.read("ZALOHA/PRISTUPY.DBF");
    support::atEveryFault([&](Fault& fault) {
        // Works on the model itself, so each round has to remove the file again at its end to give
        // the next one the same start.
        model.runUnder(fault,
                       [&] { return maint::restoreMissingConfiguration(model.target, model.folder.path("ZALOHA")); });
        // Must succeed whether or not the first try brought the file back. Had that try left a
        // shortened file that this call takes for present, the size below would give it away.
        EXPECT_TRUE(maint::restoreMissingConfiguration(model.target, model.folder.path("ZALOHA")));
        EXPECT_EQ(model.folder.read("DATA/PRISTUPY.DBF").size(), original.size());
        files::removeFile(model.folder.path("DATA/PRISTUPY.DBF"));
    });
}

} // namespace
