// Four stations on one root, each running one maintenance of the data over and over, one of them killed now and then.
// DELMARO_SECONDS makes the run longer.

#include "library/application/recovery.h"
#include "maint/archive/data_archive.h"
#include "maint/archive/data_restore.h"
#include "maint/rebuild/rebuild.h"
#include "maint/store/store_archive.h"
#include "maint/store/store_swap.h"
#include "platform/files/cabinet.h"
#include "platform/files/disk.h"
#include "support/processes.h"
#include "support/temp_folder.h"
#include "support/testing.h"
#include "tiny_root.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <filesystem>
#include <iostream>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace {

using maint::ArchiveType;
using support::TinyRoot;
using testing::AnyOf;
using testing::IsEmpty;

// The values index workNames, and the position in works is the station's slot in the test, so a
// new kind of work has to be added to all three in the same order.
enum class Work { Rebuild, DataArchive, StoreArchive, Restore };
constexpr std::array works{Work::Rebuild, Work::DataArchive, Work::StoreArchive, Work::Restore};
constexpr std::array<const char*, 4> workNames{"rebuild", "archive", "store-archive", "restore"};

/// The names of the members of a cabinet, or nothing when it cannot be unpacked.
QStringList membersOf(const QString& cabinet) {
    // A cabinet that cannot be unpacked gives an empty list, so for the checks below it counts as
    // one without HARDWARE.DBF.
    const support::TempFolder unpacked;
    try {
        return files::unpackCabinet(cabinet, unpacked.path());
    } catch (const platform::Error&) {
        return {};
    }
}

/// A register in the state "new" whose archive folder holds the state "old".
class Stations : public testing::Test {
protected:
    // The archive is made before the rows are refilled, so a restore brings back rows that differ
    // from the live ones. That is why the test accepts two states, and why a mixture of them can
    // be recognized.
    Stations() {
        TinyRoot made;
        oldData = made.dataRows();
        oldStore = made.storeRows();
        EXPECT_TRUE(maint::Archivace(made.target, ArchiveType::PackedData, made.archive));
        made.fill("new");
        newData = made.dataRows();
        newStore = made.storeRows();
        // The data are closed before their files are copied to the shared place.
        made.data.u_ZavriFile();
        std::filesystem::copy(made.folder.path().toStdString(), place.path().toStdString(),
                              std::filesystem::copy_options::recursive);
    }

    /// Adds a line to the diary, which all stations share.
    void note(Work work, const char* outcome) const {
        // The line goes out in a single write to a file opened for appending, so the entries of
        // several processes follow one another instead of overwriting each other. count() relies
        // on whole lines.
        const QByteArray line = QByteArray(workNames[static_cast<std::size_t>(work)]) + ' ' + outcome + '\n';
        const int diary = ::open(place.path("diary").toLocal8Bit().constData(), O_WRONLY | O_APPEND | O_CREAT, 0644);
        std::ignore = ::write(diary, line.constData(), static_cast<std::size_t>(line.size()));
        ::close(diary);
    }

    /// What the program's start does, while no maintenance runs elsewhere.
    static void start(TinyRoot& root) {
        const table::Lock reservation = root.data.reserve();
        if (reservation) {
            root.data.u_ZavriFile();
            // Each recovery runs only when the one before it succeeded: restore, then rebuild,
            // then store. The abandoned archive is cleared in either case, and the reservation is
            // held until all of it is over.
            std::ignore = library::recoverRestore(root.context, root.data) &&
                          library::recoverRebuild(root.context, root.data) && maint::recoverStore(root.context);
            library::clearAbandonedArchive(root.context);
        }
    }

    static bool run(Work work, TinyRoot& root) {
        switch (work) {
        case Work::Rebuild: return maint::rebuildData(root.target, [](int, const QString&, int) {});
        case Work::DataArchive: return maint::Archivace(root.target, ArchiveType::PackedData, root.archive);
        case Work::StoreArchive:
            // As the archive closes them, so that the data could be rebuilt at the same time.
            root.data.u_ZavriFile();
            return maint::archiveStore(root.context, root.archive);
        case Work::Restore: return maint::Obnova(root.target, ArchiveType::PackedData, root.archive);
        }
        return false;
    }

    // Never returns: the loop goes on until the process is killed or ends itself through _exit. It
    // begins with start(), because the station whose place it takes may have been killed in the
    // middle of its work.
    [[noreturn]] void station(Work work) const {
        TinyRoot root(place.path());
        start(root);
        for (;;) {
            root.messenger.messages.clear();
            bool done = false;
            // When the work is broken off by an error, done keeps its false and the round is noted
            // as refused.
            root.context.errors.guardEvent("Test", [&] { done = run(work, root); });
            // The store's cabinet is the one that the archive made, or one that replaced it whole since.
            const bool holdsData = done && work == Work::StoreArchive &&
                                   membersOf(root.archive + "/_SESTAVQ.CAB").contains("HARDWARE.DBF");
            // HARDWARE.DBF is a table of the data, so finding it in the store's cabinet means that
            // two archives got mixed up. Such a round is noted as wrong and not as done.
            note(work, holdsData ? "wrong" : done ? "done" : "refused");
            if (root.wasTold("Program bude ukončen") || root.wasTold("nepodařilo převést")) {
                // Noted in addition to the outcome of the round. The messages go to a file, from
                // which the test prints them when it fails.
                note(work, "ended");
                root.folder.write("ended", root.messenger.texts().join('\n').toUtf8());
                _exit(0);
            }
        }
    }

    [[nodiscard]] int count(Work work, const char* outcome) const {
        const QByteArray line = QByteArray(workNames[static_cast<std::size_t>(work)]) + ' ' + outcome;
        // Whole lines are compared, so "archive done" does not count the lines "store-archive
        // done".
        return static_cast<int>(place.read("diary").split('\n').count(line));
    }

    // The one root that all the station processes work on, and that the test itself opens once
    // they are gone.
    support::TempFolder place;
    QStringList oldData;
    QStringList oldStore;
    QStringList newData;
    QStringList newStore;
};

TEST_F(Stations, EachMaintenanceIsRefusedOrWholeAndNothingIsLost) {
    {
        // The block bounds the life of the stations, so none of them still writes when the diary
        // is read and the root is opened below.
        std::array<std::optional<support::ChildProcess>, works.size()> stations;
        // Without a seed the dice fall the same in each run; only the timing of the processes
        // varies.
        std::mt19937 dice;
        // Eight seconds is the least: an unset variable reads as 0 and gives 8, as does 3, while
        // 60 gives 60.
        const QDeadlineTimer end(std::chrono::seconds(std::max(8, qEnvironmentVariableIntValue("DELMARO_SECONDS"))));
        for (std::size_t turn = 0; !end.hasExpired(); ++turn) {
            // Turns 0 to 3 fill the four slots. From turn 4 on a random slot is replaced: emplace
            // first destroys the process there, at whatever point its work has reached, then
            // starts the same kind of work anew.
            const std::size_t replaced = turn < stations.size() ? turn : dice() % stations.size();
            stations.at(replaced).emplace([&]() -> int { station(works.at(replaced)); });
            QThread::msleep(100 + dice() % 400);
        }
    }
    for (const Work work : works) {
        // How many rounds were done or refused depends on timing, so these counts are printed and
        // not checked.
        std::cout << workNames[static_cast<std::size_t>(work)] << ": " << count(work, "done") << " done, "
                  << count(work, "refused") << " refused, " << count(work, "ended") << " ended\n";
        EXPECT_EQ(count(work, "wrong"), 0);
        EXPECT_EQ(count(work, "ended"), 0) << place.read("ended").toStdString();
    }

    TinyRoot root(place.path());
    // The last stations may have been stopped in the middle of their work too, so the root is
    // judged only after another start.
    root.restart();
    // Data and store are compared separately, so old data beside a new store pass; old and new
    // rows within one of them do not.
    EXPECT_THAT(root.dataRows(), AnyOf(oldData, newData));
    EXPECT_THAT(root.storeRows(), AnyOf(oldStore, newStore));
    EXPECT_TRUE(root.data.m_TAG_Kontrola());
    for (const char* name : {"DATA", "GEN_SEST", "SESTAVY", "UCTO_EXP"}) {
        EXPECT_THAT(support::leftoversIn(root.folder.path(name)), IsEmpty()) << name;
    }
    for (const char* name : {"PRAC", "POM"}) {
        EXPECT_THAT(files::listFiles(root.folder.path(name)) + files::listFolders(root.folder.path(name)), IsEmpty())
            << name;
    }
    // What the archive folder holds restores whole.
    EXPECT_FALSE(membersOf(root.archive + "/_SESTAVQ.CAB").contains("HARDWARE.DBF"));
    root.messenger.messages.clear();
    EXPECT_TRUE(maint::Obnova(root.target, ArchiveType::PackedData, root.archive))
        << root.messenger.texts().join('\n').toStdString();
    // Either state is right here as well, since stations have archived over the first cabinets,
    // before or after a restore.
    EXPECT_THAT(root.dataRows(), AnyOf(oldData, newData));
    EXPECT_THAT(root.storeRows(), AnyOf(oldStore, newStore));
}

} // namespace
