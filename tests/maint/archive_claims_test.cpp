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
#include "support/processes.h"
#include "support/testing.h"
#include "tiny_root.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <iostream>

namespace {

using maint::ArchiveType;
using support::TinyRoot;
using testing::IsEmpty;

/// What a user sees of the register.
QStringList everything(const TinyRoot& root) {
    return root.dataRows() + root.storeRows();
}

/// Work of another station in the archive folder: of the same register when `sameRegister`, else of another register
/// whose root is `other`.
struct OtherWork {
    const char* name;
    bool sameRegister;
    std::function<bool(TinyRoot& other, const QString& archive)> run;
};

TEST(ArchiveClaims, ARestoreTakesDataAndStoreFromOneArchiveWhileAnotherStationArchivesIntoItsFolder) {
    const OtherWork others[]{
        {"a store archive of the same register", true,
         [](TinyRoot& other, const QString& archive) { return maint::archiveStore(other.context, archive); }},
        {"a data archive of another register", false,
         [](TinyRoot& other, const QString& archive) {
             return maint::Archivace(other.target, ArchiveType::PackedData, archive);
         }},
        {"a store archive of another register", false,
         [](TinyRoot& other, const QString& archive) { return maint::archiveStore(other.context, archive); }},
    };
    TinyRoot model;
    ASSERT_TRUE(maint::Archivace(model.target, ArchiveType::PackedData, model.archive));
    for (const OtherWork& work : others) {
        SCOPED_TRACE(work.name);
        TinyRoot root(&model);
        const QStringList archived = everything(root);
        root.fill("new");
        const QStringList current = everything(root);

        // Once the data have come out of their cabinet and before the store's is read, the other station archives.
        std::optional<TinyRoot> otherRegister;
        if (!work.sameRegister) {
            otherRegister.emplace();
            otherRegister->fill("other");
        }
        TinyRoot sameRegister(root.folder.path());
        TinyRoot& other = work.sameRegister ? sameRegister : *otherRegister;
        std::optional<bool> otherArchived;
        root.messenger.onClearNotice = [&] {
            if (!otherArchived &&
                maint::VseFile(root.context.globals, ArchiveType::PackedData, root.folder.path("POM"))) {
                otherArchived = work.run(other, root.archive);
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
}

// Two registers that share an archive folder: while the work of one of them writes or reads its cabinets, that of the
// other is refused in so many words, rather than meet a cabinet in use or take half of an archive.
TEST(ArchiveClaims, AnotherRegistersWorkInTheArchiveFolderMeanwhileIsRefusedInWords) {
    using Work = std::function<bool(TinyRoot&, const QString& archive)>;
    const Work restore = [](TinyRoot& root, const QString& archive) {
        return maint::Obnova(root.target, ArchiveType::PackedData, archive);
    };
    const Work archive = [](TinyRoot& root, const QString& folder) {
        return maint::Archivace(root.target, ArchiveType::PackedData, folder);
    };
    const Work storeRestore = [](TinyRoot& root, const QString& folder) {
        return maint::restoreStore(root.context, folder);
    };
    const Work storeArchive = [](TinyRoot& root, const QString& folder) {
        return maint::archiveStore(root.context, folder);
    };
    struct Case {
        const char* name;
        Work first;
        /// Where in the archive folder, or in the first register's root, the first work reads when the other comes.
        QString readAt;
        Work second;
    };
    const Case cases[]{
        {"an archive while a restore unpacks the data", restore, "ARCHIV/_DATA.CAB", archive},
        {"a store archive while a store restore unpacks the store", storeRestore, "ARCHIV/_SESTAVQ.CAB", storeArchive},
        {"a restore while an archive packs", archive, "PRAC/HARDWARE.DBF", restore},
        {"a store restore while an archive packs", archive, "PRAC/HARDWARE.DBF", storeRestore},
    };
    TinyRoot model;
    ASSERT_TRUE(maint::Archivace(model.target, ArchiveType::PackedData, model.archive));
    model.fill("new");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TinyRoot first(&model);
        TinyRoot second;
        second.fill("other");
        first.messenger.messages.clear();
        second.messenger.messages.clear();
        const QString moment = files::canonical(first.folder.path()) + '/' + c.readAt;
        std::optional<bool> secondDone;
        bool done = false;
        {
            const files::ReadWatch watch([&](files::ReadWatch::Look look, const QString& path) {
                if (look == files::ReadWatch::Look::Read && !secondDone && path.startsWith(moment)) {
                    secondDone = false;
                    secondDone = c.second(second, first.archive);
                }
            });
            done = c.first(first, first.archive);
        }
        ASSERT_TRUE(secondDone.has_value()) << "the step in between was not reached";
        EXPECT_TRUE(done) << first.messenger.texts().join('\n').toStdString();
        EXPECT_FALSE(*secondDone);
        EXPECT_TRUE(second.wasTold("Jiný uživatel právě provádí archivaci."))
            << second.messenger.texts().join('\n').toStdString();
        EXPECT_FALSE(first.wasTold("Odepřen") || second.wasTold("Odepřen"));
    }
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

/// The states of which a register's data and store hold rows: one, unless they are mixed.
QSet<QString> statesIn(const TinyRoot& root) {
    static const QRegularExpression state("[AB][01]");
    QSet<QString> states;
    for (const QString& row : everything(root)) {
        for (const QRegularExpressionMatch& match : state.globalMatch(row)) {
            states << match.captured();
        }
    }
    return states;
}

// Two registers archive into one folder as fast as they can, while one of them restores from it, its own state going
// back and forth between two: each of 80 restores that are done brings back the data and the store of one archive, and
// one that is refused says so in words.
TEST(ArchiveClaims, TwoRegistersArchivingIntoOneFolderNeverMixTheArchivesOfARestore) {
    constexpr int restores = 80;
    TinyRoot first;
    first.fill("A0");
    ASSERT_TRUE(maint::Archivace(first.target, ArchiveType::PackedData, first.archive));
    TinyRoot second;
    second.data.u_ZavriFile();
    first.data.u_ZavriFile();
    const QString stop = first.folder.path("STOP");
    support::ChildProcess archiving([&] {
        support::closeInheritedFiles();
        TinyRoot root(second.folder.path());
        for (int round = 0; !QFileInfo::exists(stop); ++round) {
            root.fill(round % 2 == 0 ? "B0" : "B1");
            std::ignore = maint::Archivace(root.target, ArchiveType::PackedData, first.archive);
        }
        return 0;
    });
    int done = 0;
    int refused = 0;
    QStringList mixed;
    std::map<QString, int> reasons;
    for (int round = 0; done < restores && round < 20 * restores; ++round) {
        first.fill(round % 2 == 0 ? "A0" : "A1");
        std::ignore = maint::Archivace(first.target, ArchiveType::PackedData, first.archive);
        first.messenger.messages.clear();
        if (!maint::Obnova(first.target, ArchiveType::PackedData, first.archive)) {
            ++refused;
            ++reasons[first.messenger.texts().join(" / ").left(90)];
            continue;
        }
        ++done;
        if (const QSet<QString> states = statesIn(first); states.size() != 1) {
            mixed << QStringList(states.begin(), states.end()).join('+');
        }
    }
    first.folder.write("STOP", "");
    EXPECT_EQ(archiving.wait(), 0);
    EXPECT_EQ(done, restores) << refused << " refused";
    EXPECT_THAT(mixed, IsEmpty()) << mixed.size() << " of " << done << " restores mixed";
    for (const auto& [reason, count] : reasons) {
        EXPECT_TRUE(reason.startsWith("Jiný uživatel právě provádí archivaci."))
            << count << " times: " << reason.toStdString();
    }
    std::cout << done << " restores done, " << refused << " refused, " << mixed.size() << " mixed\n";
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
