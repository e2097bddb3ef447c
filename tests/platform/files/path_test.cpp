/*
 * Checks how paths written in any letter case and with either separator are resolved against a
 * folder, followed through links, taken apart and matched against masks, mostly by walking tables
 * of inputs with their expected results.
 */
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "support/folder_features.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QFile>

namespace files {
namespace {

TEST(Paths, AreFoundWhateverTheirCaseAndSeparators) {
    const support::TempFolder folder;
    folder.write("Data/Účty.dbf", "");
    folder.write("Data/twin", "");
    folder.write("Data/TWIN", "");
    // Where the file system ignores letter case, the second is the first file again, and keeps its spelling.
    const bool twins = listFiles(folder.path("Data"), "twin").size() == 2;
    // The part that exists takes its spelling from the disk and the rest stays as written, so
    // DATA\New\File.txt gives Data/New/File.txt. An exact spelling wins over one that differs in
    // case, and missing/.. drops out although there is no such folder.
    const std::pair<const char*, const char*> cases[] = {
        {"DATA\\ÚČTY.DBF", "Data/Účty.dbf"},
        {"data/twin", "Data/twin"},
        {"data/TWIN", twins ? "Data/TWIN" : "Data/twin"},
        {"DATA\\New\\File.txt", "Data/New/File.txt"},
        {"data\\", "Data"},
        {"missing/../DATA/./účty.DBF", "Data/Účty.dbf"},
    };
    for (const auto& [written, found] : cases) {
        EXPECT_EQ(resolve(written, folder.path()), folder.path(found));
        EXPECT_EQ(resolve(folder.path(written), "/elsewhere"), folder.path(found));
    }
    EXPECT_EQ(resolve(""), "") << "An unset path must never stand for the current folder.";
}

TEST(Paths, CanonicalFollowsLinksAlsoToWhatDoesNotExistYet) {
    SKIP_WITHOUT(support::Feature::SymbolicLinks);
    const support::TempFolder folder;
    folder.write("real/A", "");
    ASSERT_TRUE(QFile::link(folder.path("real"), folder.path("link")));
    EXPECT_EQ(canonical(folder.path("LINK/a")), canonical(folder.path("real/A")));
    // Only the folder that exists can be followed, and new/B is appended as written. The expected
    // side goes through canonical too, because the temporary folder may itself lie behind a link.
    EXPECT_EQ(canonical(folder.path("LINK/new/B")), canonical(folder.path("real")) + "/new/B");
}

TEST(Paths, AreTakenApart) {
    struct Case {
        const char *path, *folder, *stem, *extension, *asIndex;
    };
    // The last dot of the name decides, and a dot in a folder's name starts no extension, so
    // v1.0/A has none. A. gets CDX without a second dot.
    for (const Case& c : std::initializer_list<Case>{
             {"DATA\\A.B.DBF", "DATA", "A.B", "DBF", "DATA\\A.B.CDX"},
             {"v1.0/A", "v1.0", "A", "", "v1.0/A.CDX"},
             {"/A.DBF", "/", "A", "DBF", "/A.CDX"},
             {"A.", "", "A", "", "A.CDX"},
         }) {
        EXPECT_EQ(folderOf(c.path), c.folder);
        EXPECT_EQ(stemOf(c.path), c.stem);
        EXPECT_EQ(extensionOf(c.path), c.extension);
        EXPECT_EQ(withExtension(c.path, "CDX"), c.asIndex);
        EXPECT_EQ(resolve(join(folderOf(c.path), nameOf(c.path))), resolve(c.path));
    }
}

TEST(Paths, MatchMasks) {
    // A name without a dot still matches *.* and README.*, and brackets stand for themselves. For
    // A.DBF.DBF the star has to reach past the first .DBF.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"účty.dbf", "ÚČ*.DBF", true},
        {"A.DBF.BAK", "*.DBF", false},
        {"A.DBF.DBF", "*.DBF", true},
        {"README", "*.*", true},
        {"README", "README.*", true},
        {"AB", "A?", true},
        {"A", "A?", false},
        {"A[1].X", "A[1].*", true},
        {"A", "", false},
    };
    for (const auto& [name, mask, matches] : cases) {
        EXPECT_EQ(matchesMask(name, mask), matches) << name << " against " << mask;
    }
}

} // namespace
} // namespace files
