/*
 * Runs disk changes against simulated power cuts and failing steps, and demands that a folder then
 * shows its old state or its new one, never a mixture. A DiskChange supplies the starting scene
 * and the work. The test first records what whatShows reports before and after that work, then
 * repeats it under cuts and faults and compares each outcome with the two lists. Clearing alters
 * the folder, so its order relative to whatShows matters. A last test proves that the simulation
 * does bring out what missing syncs leave.
 */
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/folder_claim.h"
#include "platform/files/memory_file.h"
#include "platform/files/name_lock.h"
#include "platform/files/path.h"
#include "support/faults.h"
#include "support/power_cut.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QDir>

namespace files {
namespace {

/// What a user finds under a folder: every file that listings show, with what it holds, and the note of its claim.
QStringList whatShows(const QString& root) {
    QStringList shown;
    for (const QString& folder : {QString(), QString("SUB/")}) {
        for (const QString& name : listFiles(join(root, folder))) {
            shown << folder + name + '=' + readAll(join(root, folder + name));
        }
    }
    if (FolderClaim::isAbandoned(root)) {
        shown << "noted " + FolderClaim::take(root)->noted();
    }
    return shown;
}

// The scene runs several times and has to build the same state each time, because lists taken from
// one folder are compared with what another one shows. The name becomes part of the test's name,
// so it must stay unique and free of spaces and punctuation.
struct DiskChange {
    const char* name;
    std::function<void(const support::TempFolder&)> scene;
    std::function<void(const QString& root)> make;
    bool mayBeUndone = false;         ///< A power cut after the work may bring the old state back.
    bool wholeAtTheNextStart = false; ///< What a cut leaves in between, the next start's clearing makes whole.
};

// GoogleTest finds this function by its name when it prints a parameter. Without it a failure
// would show the raw bytes of the struct.
void PrintTo(const DiskChange& change, std::ostream* out) {
    *out << change.name;
}

// 1,400 bytes spread over three sectors of 512, so a cut can tear the write between them.
const QByteArray large(1'400, 'n');

const DiskChange diskChanges[]{
    {"ReplacingAFile", [](const auto& folder) { folder.write("A", QByteArray(900, 'o')); },
     [](const QString& root) { writeAll(join(root, "A"), large); }},
    {"CopyingOverAFile",
     [](const auto& folder) {
         folder.write("FROM", large);
         folder.write("TO", "old");
     },
     [](const QString& root) { copyFile(join(root, "FROM"), join(root, "TO")); }},
    {"MakingAFolderAndAFileInIt", [](const auto&) {},
     [](const QString& root) {
         // A cut that leaves SUB empty still counts as the old state, since whatShows lists files
         // and not folders.
         makeFolder(join(root, "SUB"));
         writeAll(join(root, "SUB/B"), large);
     }},
    {"RenamingOverAFile",
     [](const auto& folder) {
         // The new state has "first" under B and no A. Finding "first" under both names, or B
         // missing, fits neither state.
         folder.write("A", "first");
         folder.write("B", "second");
     },
     [](const QString& root) { files::rename(join(root, "A"), join(root, "B")); }},
    {"RenamingToANewName", [](const auto& folder) { folder.write("A", "first"); },
     [](const QString& root) { files::rename(join(root, "A"), join(root, "C")); }},
    {"RespellingAFile", [](const auto& folder) { folder.write("A", "first"); },
     [](const QString& root) { files::rename(join(root, "A"), join(root, "a")); }, false, true},
    {"RemovingAFile", [](const auto& folder) { folder.write("SUB/B", "gone"); },
     [](const QString& root) { removeFile(join(root, "SUB/B")); }},
    {"RemovingAFileThatMayComeBack", [](const auto& folder) { folder.write("SUB/B", "gone"); },
     [](const QString& root) { removeFile(join(root, "SUB/B"), Durability::MayBeUndone); }, true},
    {"ChangingSharedVariables",
     [](const auto& folder) {
         saveVariables(folder.path("A.MEM"), {{"I_OLD", 1}});
     },
     [](const QString& root) {
         changeVariables(join(root, "A.MEM"), [](Variables& stored) { stored["I_NEW"] = QString(700, 'n'); });
     }},
    // As an archive replaces the files of its folder: the folder's own lock comes and goes with the work.
    {"ReplacingAFileUnderItsFoldersLock", [](const auto& folder) { folder.write("A", QByteArray(900, 'o')); },
     [](const QString& root) {
         const std::optional<NameLock> lock = NameLock::takeFolder(root, Claim::Exclusive, {});
         writeAll(join(root, "A"), large);
     }},
    {"NotingInAClaimThatAnotherLeft",
     [](const auto& folder) {
         // After leave() the claim stays in the folder with its note, so whatShows finds it
         // abandoned and adds "noted before" to the old state.
         std::optional<FolderClaim> claim = FolderClaim::take(folder.path());
         claim->note("before");
         claim->leave();
     },
     [](const QString& root) {
         std::optional<FolderClaim> claim = FolderClaim::take(root);
         // 600 characters do not fit into one sector of 512 bytes, so this note can be torn as
         // well.
         claim->note(QString(600, 'x'));
         claim->leave();
     }},
};

std::string nameOfCase(const testing::TestParamInfo<std::tuple<DiskChange, support::SecondNames>>& info) {
    return std::get<0>(info.param).name + support::nameOf(std::get<1>(info.param));
}

/// Names of the file layer that stay where the next start has cleared what work that died left.
QStringList leftoversAfterClearing(const QString& root) {
    QStringList left;
    for (const QString& folder : {root, join(root, "SUB")}) {
        if (isFolder(folder)) {
            clearAbandonedReplacements(folder);
        }
        left << support::leftoversIn(folder);
    }
    return left;
}

class DiskChanges : public testing::TestWithParam<std::tuple<DiskChange, support::SecondNames>> {};

TEST_P(DiskChanges, AreFoundWholeOrNotAtAllAfterAPowerCutAndAFailure) {
    const auto& [change, names] = GetParam();
    const auto refused = support::inForce(names);
    const auto scene = [&] {
        auto root = std::make_unique<support::TempFolder>();
        change.scene(*root);
        return root;
    };
    // The temporary folder lives until the end of this statement, which is long enough to read it.
    const QStringList before = whatShows(scene()->path());
    QStringList after;
    {
        const auto root = scene();
        change.make(root->path());
        after = whatShows(root->path());
    }
    // With equal lists the comparisons below could not tell a finished change from one that did
    // nothing.
    ASSERT_NE(after, before);

    const auto root = scene();
    const int images = support::atEveryPowerCut(
        root->path(), [&] { change.make(root->path()); },
        [&](const support::PowerCut& cut) {
            // Without wholeAtTheNextStart the folder is looked at first and cleared afterwards, so
            // that clearing cannot hide a broken state. With it, clearing has to come first.
            const QStringList left = change.wholeAtTheNextStart ? leftoversAfterClearing(root->path()) : QStringList();
            const QStringList found = whatShows(root->path());
            // The new state is accepted after any cut. The old one is accepted only if the cut
            // came before the work ended or if the change may be undone.
            EXPECT_TRUE(found == after || (found == before && (!cut.workEnded || change.mayBeUndone)))
                << found.join('\n').toStdString();
            EXPECT_THAT(change.wholeAtTheNextStart ? left : leftoversAfterClearing(root->path()), testing::IsEmpty());
        });
    EXPECT_GT(images, 1);

    // A sync that fails, like any failing step, leaves the old state in sight and says so.
    support::atEveryFault([&](support::Fault& fault) {
        const auto root = scene();
        const auto error = fault.during([&] { change.make(root->path()); });
        if (fault.cutOff() && change.wholeAtTheNextStart) {
            EXPECT_THAT(leftoversAfterClearing(root->path()), testing::IsEmpty());
        }
        const QStringList found = whatShows(root->path());
        EXPECT_TRUE(found == (error ? before : after) || (fault.cutOff() && found == after))
            << found.join('\n').toStdString();
        // Work that failed but went on running has to tidy up after itself. Only work that was cut
        // off may leave names for the next clearing.
        if (!fault.cutOff()) {
            EXPECT_THAT(support::leftoversIn(root->path()), testing::IsEmpty());
        }
        EXPECT_THAT(leftoversAfterClearing(root->path()), testing::IsEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(, DiskChanges,
                         testing::Combine(testing::ValuesIn(diskChanges),
                                          testing::ValuesIn(support::everyKindOfSecondNames)),
                         nameOfCase);

// The seam itself: a change that skips its syncs must show in the images, torn at sectors, lost and reordered.
TEST(PowerCuts, ShowWhatAChangeWithoutSyncsMayLeave) {
    const support::TempFolder folder;
    folder.write("A", QByteArray(1024, 'o'));
    QSet<QString> sectors;
    bool lostAfterTheWork = false;
    support::atEveryPowerCut(
        folder.path(),
        [&] {
            // 212 bytes in the first sector, 188 in the second, and no sync.
            File file(folder.path("A"), Access::Write);
            file.write(300, std::string(400, 'n'));
            File made(folder.path("B"), Access::Create);
            made.write(0, "b");
        },
        [&](const support::PowerCut& cut) {
            const QByteArray written = folder.read("A").mid(300, 400);
            // The first and the last byte written stand for their sectors: they are bytes 300 and
            // 699 of the file, on either side of 512. So "no" means that only the first sector
            // landed.
            sectors << QString(written.at(0)) + written.at(399);
            lostAfterTheWork = lostAfterTheWork || (cut.workEnded && !QFile::exists(folder.path("B")));
        });
    EXPECT_EQ(sectors, QSet<QString>({"oo", "no", "on", "nn"})) << "Each sector lands or not on its own.";
    EXPECT_TRUE(lostAfterTheWork) << "A new file is not durable before it has been synced.";
}

} // namespace
} // namespace files
