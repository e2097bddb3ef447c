/*
 * Exercises copying, renaming, removing, listing and clearing against real temporary folders, and
 * checks the error number of each kind of failure. The fault tests repeat one operation, each time
 * with a fresh folder and another fault, and then compare what the folder holds with what it held
 * before. A fault may also cut the operation off like a dying process, and then leftovers are
 * allowed until the next clearing. Many paths are spelled in another letter case than the files on
 * disk, because a lookup ignores case while a listing shows the spelling that was kept.
 */
#include "platform/base/waiting.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "support/faults.h"
#include "support/folder_features.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace files {
namespace {

using support::errorNumberOf;

TEST(Disk, ACopyIsWholeOrAbsentWhereverItFails) {
    const QByteArray large(600'000, 'n');
    support::atEveryFault([&](support::Fault& fault) {
        // A new folder for each fault keeps the leftovers of one round from being counted in the
        // next.
        const support::TempFolder folder;
        folder.write("FROM", large);
        folder.write("to", "old");
        // Both names differ in case from the files on disk, so the copy must find FROM and replace
        // "to" instead of making a second file TO.
        const auto error = fault.during([&] { copyFile(folder.path("from"), folder.path("TO")); });
        EXPECT_EQ(error.has_value(), fault.struck());
        // Cut off after its rename, the copy is in place, though it was not known to be durable yet.
        EXPECT_TRUE(folder.read("to") == (error ? "old" : large) || (fault.cutOff() && folder.read("to") == large));
        EXPECT_EQ(listFiles(folder.path()), QStringList({"FROM", "to"}));
        if (!fault.cutOff()) {
            // The hidden files are counted too, so a temporary that the failed copy forgot would
            // make a third. A process that was cut off could not tidy up, hence the condition.
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        }
    });
}

/// A change whose put-back gives a name back, and what another station may make at that name meanwhile.
struct PutBack {
    const char* name;
    QString ours; ///< The file that the change takes.
    std::function<void(const support::TempFolder&)> make;
    // The name that the change frees and that a put-back wants again. For the folder it is F,
    // while the file followed through the change is F/A.
    QString givenBack;
    std::function<void(const support::TempFolder&)> theirs;
    std::function<bool(const support::TempFolder&)> theirsStand;
    // Whether our bytes must still be found once the name is taken. A renamed file stays under its
    // new name, but a removed one has no other place, so there the count must be 0.
    bool keepsOurs = true;
};

const auto theirFile = [](const auto& folder) { folder.write("A", "theirs"); };
const auto theirFileStands = [](const auto& folder) { return folder.read("A") == "theirs"; };

// For the folder, the other station makes an empty F. It stands as long as F is still an empty
// folder, so our A must not have been put back into it.
const PutBack putBacks[]{
    {"RenamingAFile", "A", [](const auto& folder) { rename(folder.path("A"), folder.path("C")); }, "A", theirFile,
     theirFileStands},
    {"RenamingAFolder", "F/A", [](const auto& folder) { rename(folder.path("F"), folder.path("G")); }, "F",
     [](const auto& folder) { QDir().mkpath(folder.path("F")); },
     [](const auto& folder) { return QFileInfo(folder.path("F")).isDir() && QDir(folder.path("F")).isEmpty(); }},
    {"RemovingAFile", "A", [](const auto& folder) { removeFile(folder.path("A")); }, "A", theirFile, theirFileStands,
     false},
};

// GoogleTest finds this by its name and argument type, and prints the short name instead of the
// raw bytes of the struct.
void PrintTo(const PutBack& change, std::ostream* out) {
    *out << change.name;
}

/// What the folder holds, file by file, past the seam.
QStringList contentsOf(const support::TempFolder& folder) {
    QStringList found;
    QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Entries read like C=ours, so a test can find our file by its bytes, whatever name it has
        // by then.
        found << QDir(folder.path()).relativeFilePath(path) + '=' +
                     folder.read(QDir(folder.path()).relativeFilePath(path));
    }
    found.sort();
    return found;
}

class PutBacks : public testing::TestWithParam<std::tuple<PutBack, support::SecondNames>> {};

// A failing sync takes the change back, but the name that it gives back may have been made anew by another station
// meanwhile: that station's file stays as it is, and ours stays where the change took it.
TEST_P(PutBacks, NeverReplaceWhatAnotherStationMadeMeanwhile) {
    const auto& [change, names] = GetParam();
    const auto refused = support::inForce(names);
    support::atEveryFault([&](support::Fault& fault) {
        const support::TempFolder folder;
        folder.write(change.ours, "ours");
        const QStringList before = contentsOf(folder);
        bool made = false;
        const auto error = fault.during([&] { change.make(folder); },
                                        [&] {
                                            // The other station can take the name just while the
                                            // change has it free. Where it is still in use, made
                                            // stays false and the checks ask for the folder as it
                                            // was.
                                            if (!QFileInfo::exists(folder.path(change.givenBack))) {
                                                change.theirs(folder);
                                                made = true;
                                            }
                                        });
        const QStringList found = contentsOf(folder);
        if (made) {
            EXPECT_TRUE(change.theirsStand(folder)) << found.join(' ').toStdString();
            EXPECT_EQ(found.filter("=ours").size(), change.keepsOurs ? 1 : 0) << found.join(' ').toStdString();
        } else if (error && !fault.cutOff()) {
            EXPECT_EQ(found, before);
        }
        if (fault.cutOff()) {
            // After a cut-off the temporaries may still lie there and the next clearing must
            // remove them. In the other rounds the change itself must have left none.
            clearAbandonedReplacements(folder.path());
        }
        EXPECT_THAT(support::leftoversIn(folder.path()), testing::IsEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(
    , PutBacks, testing::Combine(testing::ValuesIn(putBacks), testing::ValuesIn(support::everyKindOfSecondNames)),
    [](const auto& info) { return std::get<0>(info.param).name + support::nameOf(std::get<1>(info.param)); });

TEST(Disk, FailuresHaveTheirNumbers) {
    const support::TempFolder folder;
    folder.write("SUB/A", "");
    folder.write("OTHER/B", "");
    const auto reading = [&](const QString& name) { return errorNumberOf([&] { (void)readAll(folder.path(name)); }); };
    const auto writing = [&](const QString& name) { return errorNumberOf([&] { writeAll(folder.path(name), ""); }); };
    EXPECT_EQ(reading("NONE"), platform::FileNotFound);
    // A missing file in a folder that exists and a missing folder on the way to the file have
    // different numbers.
    EXPECT_EQ(reading("NONE/A"), platform::BadPath);
    EXPECT_EQ(reading("SUB"), platform::AccessDenied);
    // A C string would end at the zero character and name SUB/A, which exists. The call must fail
    // instead of reading that file.
    EXPECT_NE(reading(QString("SUB/A") + QChar(0) + ".TXT"), 0);
    EXPECT_EQ(writing("NONE/A"), platform::BadPath);
    EXPECT_EQ(errorNumberOf([&] { const File made(folder.path("NONE/A"), Access::Create); }), platform::BadPath);
    EXPECT_EQ(writing("SUB/A/B"), platform::BadPath);
    EXPECT_EQ(writing("SUB"), platform::AccessDenied);
    EXPECT_EQ(errorNumberOf([&] { makeFolder(folder.path("SUB/A/B")); }), platform::BadPath);
    EXPECT_EQ(errorNumberOf([&] { rename(folder.path("SUB"), folder.path("other")); }), platform::FolderExists);
    // The source is missing and the target exists; the missing source is what gets reported.
    EXPECT_EQ(errorNumberOf([&] { rename(folder.path("NONE"), folder.path("SUB/A")); }), platform::FileNotFound);
    // Removing a file that is not there succeeds, even when its folder is missing as well.
    EXPECT_EQ(errorNumberOf([&] { removeFile(folder.path("NONE/A")); }), 0);

    SKIP_WITHOUT(support::Feature::Fifos);
    // Opening a pipe to read normally waits for a writer. Here it must be refused at once, or the
    // test would hang.
    ASSERT_EQ(mkfifo(qPrintable(folder.path("PIPE")), 0600), 0);
    EXPECT_EQ(reading("PIPE"), platform::AccessDenied);
}

TEST(Disk, NamesKeepTheirSpellingUnlessThatIsWhatChanges) {
    const support::TempFolder folder;
    makeFolder(folder.path("Work\\Deep"));
    // The folder exists already in another spelling, so this call succeeds and changes nothing:
    // the listing still shows Deep.
    makeFolder(folder.path("WORK/deep"));
    writeAll(folder.path("work/a.dbf"), "a");
    writeAll(folder.path("work/b.dbf"), "b");
    // The target b.dbf exists, so it gets the bytes "a" but keeps its small letters, although the
    // call spells it in capitals.
    rename(folder.path("WORK/A.DBF"), folder.path("WORK/B.DBF"));
    EXPECT_EQ(listFolders(folder.path("work")), QStringList{"Deep"});
    EXPECT_EQ(listFiles(folder.path("work"), "*.DBF"), QStringList{"b.dbf"});

    // Source and target are one file here and differ in letter case alone, so the new spelling is
    // the very thing asked for.
    rename(folder.path("work/b.dbf"), folder.path("work/B.DBF"));
    rename(folder.path("work"), folder.path("Done"));
    EXPECT_EQ(folder.read("Done/B.DBF"), "a");

    // A replaced file keeps its spelling, and a made one gets the spelling that it is given, in the folder's.
    writeAll(folder.path("Done/to"), "old");
    copyFile(folder.path("DONE/b.dbf"), folder.path("done/TO"));
    writeAll(folder.path("DONE/Deep/New.txt"), "new");
    rename(folder.path("done/deep"), folder.path("Done/DEEP"));
    EXPECT_EQ(listFiles(folder.path("done")), (QStringList{"B.DBF", "to"}));
    EXPECT_EQ(listFolders(folder.path("done")), QStringList{"DEEP"});
    EXPECT_EQ(listFiles(folder.path("done/deep")), QStringList{"New.txt"});
    // With source and target the same name, there might seem to be nothing to do, yet a missing
    // file must still be reported.
    EXPECT_EQ(errorNumberOf([&] { rename(folder.path("NONE"), folder.path("none")); }), platform::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { rename(folder.path("NONE"), folder.path("NONE")); }), platform::FileNotFound);
    EXPECT_EQ(folder.read("Done/to"), "a");
    EXPECT_THAT(support::leftoversIn(folder.path("Done")), testing::IsEmpty());
}

TEST(Disk, ARespellingThatADeadProcessLeftIsFinishedByTheNextClearing) {
    // Where renames cannot refuse to replace, each step of a respelling first makes an empty file at its target.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> left;
        QStringList shown; ///< Each file that listings show, with what it holds, then what stays hidden.
    };
    const QString between = ".~delmaro-as-B.DBF";
    // The empty file is the one to give way: in the second case the in-between name, in the third
    // B.DBF. In the fourth, b.dbf has new bytes, so neither file may be dropped and the in-between
    // one stays hidden.
    for (const Case& c : std::initializer_list<Case>{
             {"OnItsWay", {{".~delmaro-as-B.DBF", "b"}}, {"B.DBF=b"}},
             {"BeforeItsFirstStep", {{"b.dbf", "b"}, {".~delmaro-as-B.DBF", ""}}, {"b.dbf=b"}},
             {"BeforeItsLastStep", {{".~delmaro-as-B.DBF", "b"}, {"B.DBF", ""}}, {"B.DBF=b"}},
             {"WhereSomebodyMadeTheNameSince", {{".~delmaro-as-B.DBF", "b"}, {"b.dbf", "new"}}, {"b.dbf=new", between}},
             {"AFolder", {{".~delmaro-as-B.DBF/F", "f"}}, {"B.DBF/F=f"}},
         }) {
        const support::TempFolder folder;
        for (const auto& [name, bytes] : c.left) {
            folder.write(name, bytes);
        }
        // Clearing returns false where something had to stay, which is the case whose expected
        // list ends with the in-between name.
        EXPECT_EQ(clearAbandonedReplacements(folder.path()), c.shown.last() != between) << c.name;
        QStringList shown;
        for (const QString& name : listFiles(folder.path())) {
            shown << name + '=' + readAll(folder.path(name));
        }
        for (const QString& name : listFolders(folder.path())) {
            shown << name + "/F=" + readAll(folder.path(name + "/F"));
        }
        EXPECT_EQ(shown + support::leftoversIn(folder.path()), c.shown) << c.name;
    }
}

/// A file system in user space keeps a removed file that is still open under a hidden name until the close reaches
/// it: the folder waits for that, rather than being refused as not empty. Elsewhere it goes at once.
TEST(Disk, AFolderGoesOnceTheFilesInItThatWereStillOpenAreClosed) {
    struct Closer : platform::WaitWatcher {
        int descriptor = -1;
        // Closing the file as soon as the wait begins lets the wait end. The exchange leaves -1
        // behind, so the descriptor is closed once, and the end of the test can tell whether a
        // wait took place at all.
        void begins(const QString&) override { ::close(std::exchange(descriptor, -1)); }
        void goesOn(std::chrono::milliseconds) override {}
        void ends() override {}
    };
    const support::TempFolder folder;
    folder.write("D/F", "bytes");
    Closer closer;
    closer.descriptor = ::open(QFile::encodeName(folder.path("D/F")).constData(), O_RDONLY);
    ASSERT_GE(closer.descriptor, 0);
    {
        const platform::WatchedWaits watched(closer);
        EXPECT_NO_THROW(removeFolder(folder.path("D")));
    }
    EXPECT_FALSE(QFileInfo::exists(folder.path("D")));
    if (closer.descriptor >= 0) {
        ::close(closer.descriptor);
    }
}

TEST(Disk, LinksAreWrittenThroughButNotFollowedWhenRemoving) {
    SKIP_WITHOUT(support::Feature::SymbolicLinks);
    const support::TempFolder folder;
    folder.write("KEPT/A", "old");
    folder.write("WORK/SUB/.hidden", "");
    // On this platform a backslash may be part of a file name, although the paths given to these
    // functions use it as a separator. The removal must take it as one name.
    folder.write("WORK/SUB/.hidden\\by another program", "");
    ASSERT_TRUE(QFile::link(folder.path("KEPT"), folder.path("WORK/TO_FOLDER")));
    ASSERT_TRUE(QFile::link(folder.path("KEPT/A"), folder.path("WORK/TO_FILE")));
    // The bytes go into KEPT/A and the link stays a link. The removal then takes the links away
    // but leaves KEPT and its file.
    writeAll(folder.path("WORK/TO_FILE"), "new");
    removeFolder(folder.path("work"));
    EXPECT_EQ(listFolders(folder.path()), QStringList{"KEPT"});
    EXPECT_EQ(folder.read("KEPT/A"), "new");
}

} // namespace
} // namespace files
