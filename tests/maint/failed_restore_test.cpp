// A restore that fails after its checks takes itself back at once and lets the program go on.

#include "maint/archive/data_archive.h"
#include "maint/archive/data_restore.h"
#include "maint/archive/qpack.h"
#include "platform/files/cabinet.h"
#include "platform/files/disk.h"
#include "platform/table/table_writer.h"
#include "support/testing.h"
#include "tiny_root.h"

#include <iostream>

namespace {

using maint::ArchiveType;
using support::TinyRoot;
using testing::IsEmpty;

/// What the program says when it ends, or cannot put the old state back.
bool endedTheProgram(const TinyRoot& root) {
    return root.wasTold("Program bude ukončen") || root.wasTold("nepodařilo převést do původního stavu");
}

/// A register in the state "new" whose archive folder holds the state "old".
class FailedRestore : public testing::TestWithParam<ArchiveType> {
protected:
    FailedRestore() {
        EXPECT_TRUE(maint::Archivace(model.target, GetParam(), model.archive));
        model.fill("new");
    }

    TinyRoot model;
};

INSTANTIATE_TEST_SUITE_P(, FailedRestore, testing::Values(ArchiveType::PackedData, ArchiveType::PlainData),
                         [](const auto& info) { return info.param == ArchiveType::PackedData ? "Packed" : "Plain"; });

TEST_P(FailedRestore, PutsEverythingBackAndTheProgramGoesOn) {
    const support::Files before = model.registerFiles();
    int failed = 0;
    int ended = 0;
    int changed = 0;
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(testing::Message() << "failing at file operation " << operation);
        TinyRoot root(&model);
        support::Fault fault(operation, files::FaultInjection::Kind::Fail, platform::CannotWrite);
        const bool done = root.runUnder(fault, [&] { return maint::Obnova(root.target, GetParam(), root.archive); });
        if (!fault.struck()) {
            break;
        }
        if (done) {
            continue;
        }
        ++failed;
        ended += endedTheProgram(root) ? 1 : 0;
        const QStringList differing = support::differingFiles(root.registerFiles(), before);
        changed += differing.isEmpty() ? 0 : 1;
        EXPECT_FALSE(endedTheProgram(root)) << root.messenger.texts().join('\n').toStdString();
        EXPECT_THAT(differing, IsEmpty());
        // Told why it did not run, or that it was not done.
        EXPECT_EQ(root.messenger.messages.back().icon, platform::Icon::Exclamation);
        EXPECT_FALSE(root.leftWorkBehind());
        EXPECT_THAT(files::listFiles(root.folder.path("POM")) + files::listFolders(root.folder.path("POM")), IsEmpty());
    }
    std::cout << "failed restores: " << failed << ", ending the program: " << ended << ", not as before: " << changed
              << '\n';
}

/// Texts of other lengths than those of the register's memo file, so that its rows point into the middle of them.
QByteArray foreignMemoFile(const support::TempFolder& folder) {
    const QString path = folder.path("OTHER.DBF");
    table::createTable(path, {.schema{{"TEXT", table::FieldType::Memo}}});
    table::DataSession session;
    table::Cursor& other = session.open(path, {.exclusive = true});
    for (int row = 0; row < 3; ++row) {
        other.append({{"TEXT", QString(100, 'x')}});
    }
    session.closeAll();
    return folder.read("OTHER.FPT");
}

TEST_P(FailedRestore, AMemoFileOfAnotherTableIsRefusedBeforeAnythingIsReplaced) {
    // Each row of the archived state points to a text of its own.
    TinyRoot root(&model);
    root.fill("old");
    {
        table::DataSession session;
        table::Cursor& computers = session.open(root.folder.path("DATA/HARDWARE"));
        for (bool more = computers.first(); more; more = computers.next()) {
            computers.replace("POZNAMKA", "a");
        }
    }
    ASSERT_TRUE(maint::Archivace(root.target, GetParam(), root.archive));
    root.fill("new");
    const support::TempFolder other;
    const QByteArray foreign = foreignMemoFile(other);
    if (GetParam() == ArchiveType::PlainData) {
        root.folder.write("ARCHIV/HARDWARE.FPT", foreign);
    } else {
        // Sealed again by our own packer, so that the cabinet itself passes every check.
        const QString unpacked = root.folder.path("UNPACKED");
        files::unpackCabinet(root.archive + "/_DATA.CAB", unpacked);
        root.folder.write("UNPACKED/HARDWARE.FPT", foreign);
        files::removeFile(root.archive + "/_DATA.CAB");
        ASSERT_TRUE(maint::QPACK_Komprimace(root.context, root.archive + "/_DATA", true, {unpacked + "/*.*"}));
        files::rename(root.archive + "/_DATA_1.CAB", root.archive + "/_DATA.CAB");
        files::removeFolder(unpacked);
    }
    const support::Files before = root.registerFiles();
    root.messenger.messages.clear();

    EXPECT_FALSE(maint::Obnova(root.target, GetParam(), root.archive));
    EXPECT_THAT(root.messenger.texts(), testing::ElementsAre("Archivní soubory nejsou v pořádku ..."));
    EXPECT_THAT(support::differingFiles(root.registerFiles(), before), IsEmpty());
    EXPECT_FALSE(root.leftWorkBehind());
}

} // namespace
