// What an archive and a restore read, they read under the claims that keep other stations' work out: each step that
// another station could take in between is made to fall there.

#include "library/application/recovery.h"
#include "maint/archive/data_archive.h"
#include "maint/archive/data_restore.h"
#include "maint/archive/qpack.h"
#include "maint/store/store_archive.h"
#include "platform/files/cabinet.h"
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/files/path.h"
#include "platform/table/data_session.h"
#include "platform/table/format/memo_file.h"
#include "support/testing.h"
#include "tiny_root.h"

namespace {

using maint::ArchiveType;
using support::TinyRoot;
using testing::IsEmpty;

/// What a user sees of the register.
QStringList everything(const TinyRoot& root) {
    return root.dataRows() + root.storeRows();
}

TEST(ArchiveClaims, ARestoreTakesDataAndStoreFromOneArchiveWhileAnotherStationArchivesTheStore) {
    TinyRoot root;
    ASSERT_TRUE(maint::Archivace(root.target, ArchiveType::PackedData, root.archive));
    const QStringList archived = everything(root);
    root.fill("new");
    const QStringList current = everything(root);

    // Once the data have come out of their cabinet and before the store's is read, another station archives the store.
    TinyRoot other(root.folder.path());
    std::optional<bool> otherArchived;
    root.messenger.onClearNotice = [&] {
        if (!otherArchived && maint::VseFile(root.context.globals, ArchiveType::PackedData, root.folder.path("POM"))) {
            otherArchived = maint::archiveStore(other.context, root.archive);
        }
    };
    const bool done = maint::Obnova(root.target, ArchiveType::PackedData, root.archive);
    root.messenger.onClearNotice = {};

    ASSERT_TRUE(otherArchived.has_value()) << "the step in between was not reached";
    EXPECT_EQ(everything(root), done ? archived : current);
    EXPECT_TRUE(done) << root.messenger.texts().join('\n').toStdString();
    EXPECT_FALSE(*otherArchived);
    EXPECT_TRUE(other.wasTold("Jiný uživatel právě provádí archivaci."));
}

TEST(ArchiveClaims, WhatReadsAnArchiveIsRefusedWhileAnotherStationArchives) {
    struct Reader {
        const char* name;
        std::function<bool(TinyRoot&)> read;
    };
    const std::vector<Reader> readers{
        {"a restore of packed data",
         [](TinyRoot& root) { return maint::Obnova(root.target, ArchiveType::PackedData, root.archive); }},
        {"a restore of plain data",
         [](TinyRoot& root) { return maint::Obnova(root.target, ArchiveType::PlainData, root.archive); }},
        {"a restore of the configuration",
         [](TinyRoot& root) { return maint::Obnova(root.target, ArchiveType::Configuration, root.archive); }},
        {"bringing back a missing configuration file",
         [](TinyRoot& root) {
             files::removeFile(root.folder.path("DATA/FORMULAR.DBF"));
             return maint::restoreMissingConfiguration(root.target, root.archive);
         }},
    };
    TinyRoot model;
    for (const ArchiveType type : {ArchiveType::PackedData, ArchiveType::PlainData, ArchiveType::Configuration}) {
        ASSERT_TRUE(maint::Archivace(model.target, type, model.archive));
    }
    model.fill("new");
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        TinyRoot root(&model);
        TinyRoot archiving(root.folder.path());
        const std::optional<files::FolderClaim> claim =
            library::claimWorkFolder(archiving.context, {archiving.archive});
        ASSERT_TRUE(claim);
        const QStringList before = everything(root);
        root.messenger.messages.clear();
        EXPECT_FALSE(reader.read(root));
        EXPECT_TRUE(root.wasTold("Jiný uživatel právě provádí archivaci."))
            << root.messenger.texts().join('\n').toStdString();
        EXPECT_EQ(everything(root), before);
    }
}

/// Packs the data cabinet of the root's archive again without the files of a table.
void dropFromDataCabinet(TinyRoot& root, const QString& table) {
    const QString cabinet = root.archive + "/_DATA.CAB";
    const QString unpacked = root.folder.path("UNPACKED");
    files::unpackCabinet(cabinet, unpacked);
    for (const QString& name : files::listFiles(unpacked, table + ".*")) {
        files::removeFile(unpacked + '/' + name);
    }
    files::removeFile(cabinet);
    ASSERT_TRUE(maint::QPACK_Komprimace(root.context, root.archive + "/_DATA", true, {unpacked + "/*.*"}));
    files::rename(root.archive + "/_DATA_1.CAB", cabinet);
    files::removeFolder(unpacked);
}

TEST(ArchiveClaims, AFileThatStaysInTheUnpackFolderIsNoneOfTheArchives) {
    TinyRoot root;
    ASSERT_TRUE(maint::Archivace(root.target, ArchiveType::PackedData, root.archive));
    dropFromDataCabinet(root, "HARDWARE");
    // A table of another state in the unpack folder, which another program holds open.
    root.fill("other");
    for (const char* name : {"HARDWARE.DBF", "HARDWARE.FPT"}) {
        files::copyFile(root.folder.path(QString("DATA/") + name), root.folder.path(QString("POM/") + name));
    }
    root.fill("new");
    table::DataSession holder;
    holder.open(root.folder.path("POM/HARDWARE"), {.bare = true});
    const support::Files before = root.registerFiles();
    root.messenger.messages.clear();

    EXPECT_FALSE(maint::Obnova(root.target, ArchiveType::PackedData, root.archive));
    EXPECT_TRUE(root.wasTold("Odepřen přístup k souboru")) << root.messenger.texts().join('\n').toStdString();
    EXPECT_TRUE(root.wasTold("POM/HARDWARE.DBF"));
    EXPECT_FALSE(root.wasTold("Obnova souborů byla provedena"));
    EXPECT_THAT(support::differingFiles(root.registerFiles(), before), IsEmpty());
    EXPECT_FALSE(root.leftWorkBehind());
}

TEST(ArchiveClaims, AnArchiveReadsNothingOfTheDataWhileAnotherStationRebuildsThem) {
    TinyRoot root;
    // Another station's rebuild in the middle: it holds the work folder and its marker, and has set a memo file aside.
    TinyRoot rebuilding(root.folder.path());
    std::optional<files::FolderClaim> claim =
        library::claimWorkFolder(rebuilding.context, {rebuilding.context.globals.Path});
    ASSERT_TRUE(claim);
    const QString marker = root.context.globals.inData(library::rebuildMarker);
    const files::File held(marker, files::Access::Create, files::Claim::Exclusive);
    const QString markerSeen = files::canonical(marker);
    files::rename(root.folder.path("DATA/HARDWARE.FPT"),
                  table::setAsideMemoPath(root.folder.path("DATA/HARDWARE.DBF")));
    root.messenger.messages.clear();

    QStringList read;
    const QString data = files::canonical(root.context.globals.Path) + '/';
    bool done = true;
    {
        const files::ReadWatch watch([&](files::ReadWatch::Look, const QString& path) {
            if (path.startsWith(data) && path != markerSeen && !read.contains(path)) {
                read << path;
            }
        });
        done = maint::Archivace(root.target, ArchiveType::PlainData, root.archive);
    }
    EXPECT_FALSE(done);
    EXPECT_THAT(read, IsEmpty());
    EXPECT_TRUE(root.wasTold("Někdo provádí reidexaci dat ...")) << root.messenger.texts().join('\n').toStdString();
    EXPECT_FALSE(root.wasTold("Chyba"));
}

} // namespace
