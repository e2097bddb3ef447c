#include "platform/files/cabinet.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "support/damage.h"
#include "support/faults.h"
#include "support/processes.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QFile>

#include <random>

namespace files {
namespace {

using Contents = std::map<QString, QByteArray>;
using support::errorNumberOf;

QByteArray noise(int size, int differentBytes) {
    std::minstd_rand random(size);
    QByteArray bytes(size, 0);
    std::ranges::generate(bytes, [&] { return static_cast<char>(random() % differentBytes); });
    return bytes;
}

/// Across many blocks and several runs of them, compressible and not.
Contents largeContents() {
    return {{"A.DBF", noise(1'300'001, 3)}, {"EMPTY", ""}, {"SUB/NOISE", noise(65'536, 256)}, {"SUB/Účty.TXT", "kůň"}};
}

const Contents smallContents{{"AA/FIRST", "one one one one"}, {"SECOND", "two"}};

class Cabinets : public testing::Test {
protected:
    std::vector<CabinetMember> membersOf(const Contents& contents) {
        std::vector<CabinetMember> members;
        for (const auto& [name, bytes] : contents) {
            folder.write("IN/" + name, bytes);
            members.push_back({folder.path("IN/" + name), name});
        }
        return members;
    }

    void packWithGcab(const Contents& contents) {
        QStringList arguments{"-C", folder.path("IN"), "gcab", "-cz", cabinet};
        for (const CabinetMember& member : membersOf(contents)) {
            arguments.append(member.name);
        }
        support::outputOf("env", arguments);
    }

    void expectUnpacked(const Contents& contents, const QString& into = "OUT") {
        for (const auto& [name, bytes] : contents) {
            EXPECT_TRUE(folder.read(into + '/' + name) == bytes) << name.toStdString();
        }
    }

    const support::TempFolder folder;
    const QString cabinet = folder.path("A.CAB");
    const QString out = folder.path("OUT");
};

TEST_F(Cabinets, OursAreUnpackedByteForByteByOthersAndByUs) {
    QStringList named;
    qint64 lastDone = 0;
    const auto progress = [&](const QString& member, qint64 done, qint64 total) {
        EXPECT_TRUE(lastDone <= done && done <= total);
        lastDone = done;
        named.append(member);
    };
    for (const Contents& contents : {largeContents(), Contents{{"ONLY_EMPTY", ""}}}) {
        named.clear();
        lastDone = 0;
        packCabinet(cabinet, membersOf(contents), progress);
        support::outputOf("cabextract", {"-q", "-d", folder.path("CABEXTRACT"), cabinet});
        expectUnpacked(contents, "CABEXTRACT");
        support::outputOf("gcab", {"-x", "-C", folder.path("GCAB"), cabinet});
        expectUnpacked(contents, "GCAB");

        named.removeDuplicates();
        const QStringList packed = named;
        lastDone = 0;
        EXPECT_EQ(unpackCabinet(cabinet, out, progress), packed);
        expectUnpacked(contents);
    }
}

TEST_F(Cabinets, ThoseOfGcabAreUnpacked) {
    packWithGcab(largeContents());
    folder.write("OUT/A.DBF", "replaced");
    unpackCabinet(cabinet, out);
    expectUnpacked(largeContents());
}

TEST_F(Cabinets, NamesThatLeadOutAreRefusedBeforeAnythingIsWritten) {
    packWithGcab({{"A", "harmless"}, {"PLACEHOLD", "evil"}});
    const QByteArray whole = folder.read("A.CAB");
    folder.write("OUT/KEPT", "");
    ASSERT_TRUE(QFile::link(folder.path("IN"), folder.path("OUT/LINK")));
    for (const char* name : {"..\\ESCAPE", "B/../../X", "/ESCAPE/X", "\\ESCAPE\\X", "C:\\ESCAPE", "link\\EVIL"}) {
        folder.write("A.CAB", QByteArray(whole).replace("PLACEHOLD", name));
        EXPECT_EQ(errorNumberOf([&] { unpackCabinet(cabinet, out); }), platform::BadPath) << name;
        EXPECT_EQ(listFiles(out), QStringList{"KEPT"});
    }
}

TEST_F(Cabinets, ADamagedOneOfOursIsRefusedOrStillGivesEveryByte) {
    packCabinet(cabinet, membersOf(smallContents));
    support::forEveryDamage(folder.read("A.CAB"), [&](const QByteArray& damaged) {
        folder.write("A.CAB", damaged);
        if (const int error = errorNumberOf([&] { unpackCabinet(cabinet, out); })) {
            EXPECT_EQ(error, platform::DamagedCabinet);
            EXPECT_FALSE(isFolder(out));
        } else {
            expectUnpacked(smallContents);
            removeFolder(out);
        }
    });
}

TEST_F(Cabinets, ADamagedOneWithoutOurSealIsRefusedWholeOrNotAtAll) {
    packWithGcab(smallContents);
    const QByteArray whole = folder.read("A.CAB");
    support::forEveryDamage(whole, [&](const QByteArray& damaged) {
        folder.write("A.CAB", damaged);
        const int error = errorNumberOf([&] { unpackCabinet(cabinet, out); });
        EXPECT_THAT(error, testing::AnyOf(0, platform::DamagedCabinet, platform::BadPath));
        EXPECT_TRUE(error != 0 || damaged.size() == whole.size());
        EXPECT_EQ(isFolder(out), error == 0);
        removeFolder(out);
    });
}

TEST_F(Cabinets, PackingRefusesWhatItCouldNotGiveBack) {
    folder.write("A.CAB", "old");
    const auto members = membersOf(smallContents);
    const auto packing = [&](const std::vector<CabinetMember>& these, const CabinetProgress& progress = {}) {
        return errorNumberOf([&] { packCabinet(cabinet, these, progress); });
    };
    EXPECT_EQ(packing({}), platform::FileNotFound);
    EXPECT_EQ(packing({{folder.path("NONE"), "NONE"}}), platform::FileNotFound);
    EXPECT_EQ(packing({{members[0].path, "..\\A"}}), platform::BadPath);
    EXPECT_EQ(packing({{members[0].path, QString(128, QChar(u'ř'))}}), platform::BadPath);
    EXPECT_EQ(packing(members, [&](auto...) { folder.write("IN/SECOND", "has grown"); }), platform::AccessDenied);
    const File open(members[1].path, Access::Write, Claim::Shared);
    EXPECT_EQ(packing(members), platform::AccessDenied);
    EXPECT_EQ(folder.read("A.CAB"), "old");
}

TEST_F(Cabinets, AFullDiskIsReportedAndLeavesOnlyWholeFiles) {
    const Contents contents{{"SUB/A", noise(300'000, 256)}};
    const auto members = membersOf(contents);
    const auto round = [&](support::Fault& fault) {
        folder.write("A.CAB", "old");
        removeFolder(out);
        bool packed = false;
        const auto error = fault.during([&] {
            packCabinet(cabinet, members);
            packed = true;
            unpackCabinet(cabinet, out);
        });
        EXPECT_EQ(error ? error->number() : 0, fault.struck() ? platform::DiskFull : 0);
        EXPECT_EQ(folder.read("A.CAB") == "old", !packed);
        EXPECT_EQ(isFile(folder.path("OUT/SUB/A")), !error);
    };
    support::atEveryFault(round, platform::DiskFull);
    expectUnpacked(contents);
}

} // namespace
} // namespace files
