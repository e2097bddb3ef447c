#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/folder_claim.h"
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

struct DiskChange {
    const char* name;
    std::function<void(const support::TempFolder&)> scene;
    std::function<void(const QString& root)> make;
};

void PrintTo(const DiskChange& change, std::ostream* out) {
    *out << change.name;
}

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
         makeFolder(join(root, "SUB"));
         writeAll(join(root, "SUB/B"), large);
     }},
    {"RenamingOverAFile",
     [](const auto& folder) {
         folder.write("A", "first");
         folder.write("B", "second");
     },
     [](const QString& root) { files::rename(join(root, "A"), join(root, "B")); }},
    {"RemovingAFile", [](const auto& folder) { folder.write("SUB/B", "gone"); },
     [](const QString& root) { removeFile(join(root, "SUB/B")); }},
    {"NotingInAClaimThatAnotherLeft",
     [](const auto& folder) {
         std::optional<FolderClaim> claim = FolderClaim::take(folder.path());
         claim->note("before");
         claim->leave();
     },
     [](const QString& root) {
         std::optional<FolderClaim> claim = FolderClaim::take(root);
         claim->note(QString(600, 'x'));
         claim->leave();
     }},
};

class DiskChanges : public testing::TestWithParam<DiskChange> {};

TEST_P(DiskChanges, AreFoundWholeOrNotAtAllAfterAPowerCutAndAFailure) {
    const auto scene = [&] {
        auto root = std::make_unique<support::TempFolder>();
        GetParam().scene(*root);
        return root;
    };
    const QStringList before = whatShows(scene()->path());
    QStringList after;
    {
        const auto root = scene();
        GetParam().make(root->path());
        after = whatShows(root->path());
    }
    ASSERT_NE(after, before);

    const auto root = scene();
    const int images = support::atEveryPowerCut(
        root->path(), [&] { GetParam().make(root->path()); },
        [&](const support::PowerCut& cut) {
            const QStringList found = whatShows(root->path());
            EXPECT_TRUE(found == after || (found == before && !cut.workEnded)) << found.join('\n').toStdString();
        });
    EXPECT_GT(images, 1);

    // A sync that fails, like any failing step, leaves the old state in sight and says so.
    support::atEveryFault([&](support::Fault& fault) {
        const auto root = scene();
        const auto error = fault.during([&] { GetParam().make(root->path()); });
        const QStringList found = whatShows(root->path());
        EXPECT_TRUE(found == (error ? before : after) || (fault.cutOff() && found == after))
            << found.join('\n').toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(, DiskChanges, testing::ValuesIn(diskChanges),
                         [](const auto& change) { return change.param.name; });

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
            sectors << QString(written.at(0)) + written.at(399);
            lostAfterTheWork = lostAfterTheWork || (cut.workEnded && !QFile::exists(folder.path("B")));
        });
    EXPECT_EQ(sectors, QSet<QString>({"oo", "no", "on", "nn"})) << "Each sector lands or not on its own.";
    EXPECT_TRUE(lostAfterTheWork) << "A new file is not durable before it has been synced.";
}

} // namespace
} // namespace files
