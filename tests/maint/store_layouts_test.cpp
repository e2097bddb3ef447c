// The report layouts go with the store: into its archive, and through a restore of it, also while other stations
// work beside them.

#include "library/application/recovery.h"
#include "maint/store/store_archive.h"
#include "sestavy/store/definition_store.h"
#include "support/testing.h"
#include "tiny_root.h"

#include <QDir>
#include <QFile>

namespace {

using sestavy::QueryId;
using support::TinyRoot;

enum class Work { StoreArchive, StoreRestore };

struct LayoutCase {
    const char* name;
    Work work;
    /// The report's layout is designed after the archive that the folder holds, which thus lacks it.
    bool designedAfterArchive = false;
    /// What another station does while the archive packs: at the notice that its work folder is filled.
    std::function<void(TinyRoot& root)> meanwhile;
    bool mustBeDone = true;
};

void PrintTo(const LayoutCase& row, std::ostream* out) {
    *out << row.name;
}

constexpr auto packing = "Moment, probíhá archívace dat ...";

/// The layouts by name, with their bytes.
std::map<QString, QByteArray> layoutsOf(const TinyRoot& root) {
    std::map<QString, QByteArray> layouts;
    for (const QString& name : QDir(root.folder.path("SESTAVY")).entryList(QDir::Files)) {
        layouts[name] = root.folder.read("SESTAVY/" + name);
    }
    return layouts;
}

class StoreLayouts : public testing::TestWithParam<LayoutCase> {};

TEST_P(StoreLayouts, AnArchiveHoldsEveryLayoutAndARestoreRemovesNoneThatAReportOwns) {
    const LayoutCase& row = GetParam();
    TinyRoot root;
    ASSERT_TRUE(
        sestavy::DefinitionStore(root.folder.path("GEN_SEST")).addQuery({.id = QueryId("HW", 50), .title = "50"}));
    const auto design = [&] {
        root.folder.write("SESTAVY/HW000050.FRX", "layout of the report");
        root.folder.write("SESTAVY/HW000050.FRT", "its texts");
    };
    if (!row.designedAfterArchive) {
        design();
    }
    ASSERT_TRUE(maint::archiveStore(root.context, root.archive));
    if (row.designedAfterArchive) {
        design();
    }
    const auto layouts = layoutsOf(root);

    bool struck = false;
    root.messenger.onNotice = [&](const QString& text) {
        if (row.meanwhile && text == packing && !std::exchange(struck, true)) {
            row.meanwhile(root);
        }
    };
    root.messenger.messages.clear();
    const bool done = row.work == Work::StoreArchive ? maint::archiveStore(root.context, root.archive)
                                                     : maint::restoreStore(root.context, root.archive);
    root.messenger.onNotice = {};
    EXPECT_TRUE(done || !row.mustBeDone) << root.messenger.texts().join('\n').toStdString();
    EXPECT_EQ(struck, row.meanwhile != nullptr);

    // Whatever the archive folder now holds restores every layout.
    ASSERT_TRUE(maint::restoreStore(root.context, root.archive)) << root.messenger.texts().join('\n').toStdString();
    EXPECT_EQ(layoutsOf(root), layouts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreLayouts,
    testing::Values(LayoutCase{.name = "StartAfterADeadRebuildBesideTheArchive",
                               .work = Work::StoreArchive,
                               .meanwhile =
                                   [](TinyRoot& root) {
                                       // A rebuild that died left its marker, and a station that starts now clears up
                                       // after it.
                                       root.folder.write("DATA/" + QString(library::rebuildMarker), "");
                                       TinyRoot other(root.folder.path());
                                       other.data.u_ZavriFile();
                                       std::ignore = library::recoverRebuild(other.context, other.data);
                                   }},
                    LayoutCase{.name = "LayoutGoneFromTheWorkFolderBeforeItIsPacked",
                               .work = Work::StoreArchive,
                               .meanwhile = [](TinyRoot& root) { QFile::remove(root.folder.path("PRAC/BOTH.FRT")); },
                               .mustBeDone = false},
                    LayoutCase{.name = "RestoreOfAnArchiveOlderThanTheReportsLayout",
                               .work = Work::StoreRestore,
                               .designedAfterArchive = true}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

} // namespace
