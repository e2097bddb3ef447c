#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "support/faults.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace files {
namespace {

using support::errorNumberOf;

TEST(Disk, ACopyIsWholeOrAbsentWhereverItFails) {
    const QByteArray large(600'000, 'n');
    support::atEveryFault([&](support::Fault& fault) {
        const support::TempFolder folder;
        folder.write("FROM", large);
        folder.write("to", "old");
        const auto error = fault.during([&] { copyFile(folder.path("from"), folder.path("TO")); });
        EXPECT_EQ(error.has_value(), fault.struck());
        // Cut off after its rename, the copy is in place, though it was not known to be durable yet.
        EXPECT_TRUE(folder.read("to") == (error ? "old" : large) || (fault.cutOff() && folder.read("to") == large));
        EXPECT_EQ(listFiles(folder.path()), QStringList({"FROM", "to"}));
        if (!fault.cutOff()) {
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        }
    });
}

TEST(Disk, FailuresHaveTheirNumbers) {
    const support::TempFolder folder;
    folder.write("SUB/A", "");
    folder.write("OTHER/B", "");
    ASSERT_EQ(mkfifo(qPrintable(folder.path("PIPE")), 0600), 0);
    const auto reading = [&](const QString& name) { return errorNumberOf([&] { (void)readAll(folder.path(name)); }); };
    const auto writing = [&](const QString& name) { return errorNumberOf([&] { writeAll(folder.path(name), ""); }); };
    EXPECT_EQ(reading("NONE"), platform::FileNotFound);
    EXPECT_EQ(reading("NONE/A"), platform::BadPath);
    EXPECT_EQ(reading("SUB"), platform::AccessDenied);
    EXPECT_EQ(reading("PIPE"), platform::AccessDenied);
    EXPECT_NE(reading(QString("SUB/A") + QChar(0) + ".TXT"), 0);
    EXPECT_EQ(writing("NONE/A"), platform::BadPath);
    EXPECT_EQ(writing("SUB/A/B"), platform::BadPath);
    EXPECT_EQ(writing("SUB"), platform::AccessDenied);
    EXPECT_EQ(errorNumberOf([&] { makeFolder(folder.path("SUB/A/B")); }), platform::BadPath);
    EXPECT_EQ(errorNumberOf([&] { rename(folder.path("SUB"), folder.path("other")); }), platform::FolderExists);
    EXPECT_EQ(errorNumberOf([&] { rename(folder.path("NONE"), folder.path("SUB/A")); }), platform::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { removeFile(folder.path("NONE/A")); }), 0);
}

TEST(Disk, NamesKeepTheirSpellingUnlessThatIsWhatChanges) {
    const support::TempFolder folder;
    makeFolder(folder.path("Work\\Deep"));
    makeFolder(folder.path("WORK/deep"));
    writeAll(folder.path("work/a.dbf"), "a");
    writeAll(folder.path("work/b.dbf"), "b");
    rename(folder.path("WORK/A.DBF"), folder.path("WORK/B.DBF"));
    EXPECT_EQ(listFolders(folder.path("work")), QStringList{"Deep"});
    EXPECT_EQ(listFiles(folder.path("work"), "*.DBF"), QStringList{"b.dbf"});

    rename(folder.path("work/b.dbf"), folder.path("work/B.DBF"));
    rename(folder.path("work"), folder.path("Done"));
    EXPECT_EQ(folder.read("Done/B.DBF"), "a");
}

TEST(Disk, LinksAreWrittenThroughButNotFollowedWhenRemoving) {
    const support::TempFolder folder;
    folder.write("KEPT/A", "old");
    folder.write("WORK/SUB/.hidden", "");
    folder.write("WORK/SUB/.hidden\\by another program", "");
    ASSERT_TRUE(QFile::link(folder.path("KEPT"), folder.path("WORK/TO_FOLDER")));
    ASSERT_TRUE(QFile::link(folder.path("KEPT/A"), folder.path("WORK/TO_FILE")));
    writeAll(folder.path("WORK/TO_FILE"), "new");
    removeFolder(folder.path("work"));
    EXPECT_EQ(listFolders(folder.path()), QStringList{"KEPT"});
    EXPECT_EQ(folder.read("KEPT/A"), "new");
}

} // namespace
} // namespace files
