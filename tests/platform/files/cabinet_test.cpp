/*
 * Checks that cabinets keep their members byte for byte, both between this library and the
 * programs gcab and cabextract and within the library, and that bad input is refused. The fixture
 * turns a map of names and bytes into files under IN, packs them into A.CAB and compares what
 * comes out under OUT with the same map. Other tests change a finished cabinet, build one by hand,
 * disturb the packing or let the disk fill up, and then look at the error number and at what was
 * left on disk.
 */
#include "platform/files/cabinet.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "support/crafted_cabinet.h"
#include "support/damage.h"
#include "support/faults.h"
#include "support/folder_features.h"
#include "support/processes.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QDirIterator>
#include <QFile>
#include <QtEndian>

#include <random>

namespace files {
namespace {

using Contents = std::map<QString, QByteArray>;
using support::errorNumberOf;
using support::storedBlocks;

// The size is also the seed, so calls with the same arguments give the same bytes, and a test may
// build its contents anew to compare them. Few different byte values compress well; 256 of them
// hardly do.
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

// The map sorts by name, so membersOf() puts AA/FIRST at index 0 and SECOND at index 1, which the
// packing test relies on.
const Contents smallContents{{"AA/FIRST", "one one one one"}, {"SECOND", "two"}};

class Cabinets : public testing::Test {
protected:
    // Writes the files before it returns their list, so the paths in it exist. The members come in
    // the order of the map, which the tests expect again in listings.
    std::vector<CabinetMember> membersOf(const Contents& contents) {
        std::vector<CabinetMember> members;
        for (const auto& [name, bytes] : contents) {
            folder.write("IN/" + name, bytes);
            members.push_back({folder.path("IN/" + name), name});
        }
        return members;
    }

    void packWithGcab(const Contents& contents, const QString& options = "-cz") {
        // env changes into IN before it starts gcab, so the members get relative names. IN may be
        // absent while the list is built, because membersOf() makes it before env runs.
        QStringList arguments{"-C", folder.path("IN"), "gcab", options, cabinet};
        for (const CabinetMember& member : membersOf(contents)) {
            arguments.append(member.name);
        }
        support::outputOf("env", arguments);
    }

    void expectUnpacked(const Contents& contents, const QString& into = "OUT") {
        for (const auto& [name, bytes] : contents) {
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing more than a million
            // bytes. Files beyond those in the map go unnoticed here.
            EXPECT_TRUE(folder.read(into + '/' + name) == bytes) << name.toStdString();
        }
    }

    // The folder must stay declared before the two paths, which are initialized from it.
    const support::TempFolder folder;
    const QString cabinet = folder.path("A.CAB");
    const QString out = folder.path("OUT");
};

TEST_F(Cabinets, OursAreUnpackedByteForByteByOthersAndByUs) {
    QStringList named;
    qint64 lastDone = 0;
    const auto progress = [&](const QString& member, qint64 done, qint64 total) {
        // Progress may stand still but not go back, so lastDone has to be reset before each
        // packing or unpacking.
        EXPECT_TRUE(lastDone <= done && done <= total);
        lastDone = done;
        named.append(member);
    };
    for (const Contents& contents : {largeContents(), Contents{{"ONLY_EMPTY", ""}}}) {
        named.clear();
        lastDone = 0;
        packCabinet(cabinet, membersOf(contents), progress);
        support::outputOf("cabextract", {"-q", "-t", cabinet});
        QStringList listed;
        for (const auto& [name, bytes] : contents) {
            listed.append(QString(name).replace('/', '\\'));
        }
        EXPECT_EQ(QString(support::outputOf("gcab", {"-t", cabinet})).split('\n', Qt::SkipEmptyParts), listed);
        support::outputOf("cabextract", {"-q", "-d", folder.path("CABEXTRACT"), cabinet});
        expectUnpacked(contents, "CABEXTRACT");
        support::outputOf("gcab", {"-x", "-C", folder.path("GCAB"), cabinet});
        expectUnpacked(contents, "GCAB");

        // A member may be reported more than once while its bytes go by. Reduced to first
        // mentions, the reports give the order of packing, and unpacking must return the same
        // list.
        named.removeDuplicates();
        const QStringList packed = named;
        lastDone = 0;
        EXPECT_EQ(unpackCabinet(cabinet, out, progress), packed);
        expectUnpacked(contents);
    }
}

TEST_F(Cabinets, ThoseOfGcabAreUnpackedCompressedOrNot) {
    for (const char* options : {"-cz", "-c"}) {
        packWithGcab(largeContents(), options);
        // A file that is already in the target folder has to be replaced by the member of its
        // name.
        folder.write("OUT/A.DBF", "replaced");
        unpackCabinet(cabinet, out);
        expectUnpacked(largeContents());
    }
}

TEST_F(Cabinets, NamesThatLeadOutAreRefusedBeforeAnythingIsWritten) {
    packWithGcab({{"A", "harmless"}, {"PLACEHOLD", "evil"}});
    const QByteArray whole = folder.read("A.CAB");
    folder.write("OUT/KEPT", "");
    const auto expectRefused = [&](const char* name) {
        // The names tried are nine characters long, like PLACEHOLD, so no offset in the cabinet
        // shifts and the refusal can be put down to the name.
        folder.write("A.CAB", QByteArray(whole).replace("PLACEHOLD", name));
        EXPECT_EQ(errorNumberOf([&] { unpackCabinet(cabinet, out); }), platform::BadPath) << name;
        // The harmless member A comes first in the cabinet, yet it must not be written either.
        EXPECT_EQ(listFiles(out), QStringList{"KEPT"});
    };
    for (const char* name : {"..\\ESCAPE", "B/../../X", "/ESCAPE/X", "\\ESCAPE\\X", "C:\\ESCAPE"}) {
        expectRefused(name);
    }
    SKIP_WITHOUT(support::Feature::SymbolicLinks);
    // The link leads from OUT into IN. The member spells it in small letters, so the check has to
    // find it whatever the letter case.
    ASSERT_TRUE(QFile::link(folder.path("IN"), folder.path("OUT/LINK")));
    expectRefused("link\\EVIL");
}

/// A cabinet for the damage sweep. Ours carries a seal over its directory; with a damaged mark, it must be judged as
/// one without a seal.
struct Sweep {
    const char* name;
    bool ours;
    bool markDamaged;
};

class DamagedCabinets : public Cabinets, public testing::WithParamInterface<Sweep> {
protected:
    /// Two members next to each other in one stream, whose names are one bit apart, and an empty one at the end.
    const Contents contents{{"AA/PART0", "one one one one"}, {"AA/PART1", "two"}, {"EMPTY", ""}};

    /// Paths are found whatever their letter case, so they are compared that way.
    [[nodiscard]] static QStringList folded(QStringList paths) {
        for (QString& path : paths) {
            path = path.toCaseFolded();
        }
        paths.sort();
        return paths;
    }

    // Hidden files and subfolders are included, so that a leftover beside the unpacked members
    // would show in the comparison.
    [[nodiscard]] QStringList filesIn(const QString& path) const {
        QStringList found;
        for (QDirIterator entry(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entry.hasNext();) {
            found.append(QDir(path).relativeFilePath(entry.next()));
        }
        return folded(found);
    }
};

INSTANTIATE_TEST_SUITE_P(, DamagedCabinets,
                         testing::Values(Sweep{"Ours", true, false}, Sweep{"OursWithADamagedMark", true, true},
                                         Sweep{"Gcabs", false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_P(DamagedCabinets, AreRefusedOrGiveEveryMemberItsOwnBytes) {
    GetParam().ours ? packCabinet(cabinet, membersOf(contents)) : packWithGcab(contents);
    QByteArray whole = folder.read("A.CAB");
    if (GetParam().markDamaged) {
        constexpr int markAt = 40;
        // If the mark ever moves, the test stops here instead of damaging some other byte and
        // still calling it the mark.
        ASSERT_EQ(whole.mid(markAt, 3), "DLM");
        whole[markAt] = 'X';
    }
    QStringList names;
    QList<QByteArray> bytes;
    for (const auto& [name, member] : contents) {
        names.append(name);
        bytes.append(member);
    }
    support::forEveryDamage(whole, [&](const QByteArray& damaged) {
        // OUT must be gone before each attempt, or its absence after a refusal would prove
        // nothing.
        removeFolder(out);
        folder.write("A.CAB", damaged);
        QStringList unpacked;
        if (const int error = errorNumberOf([&] { unpacked = unpackCabinet(cabinet, out); })) {
            EXPECT_THAT(error, testing::AnyOf(platform::DamagedCabinet, platform::BadPath));
            EXPECT_FALSE(isFolder(out));
            return;
        }
        // A cabinet that was cut short or has grown must be refused, so one that got this far has
        // kept its size.
        EXPECT_EQ(damaged.size(), whole.size());
        // Nothing guards the names in a cabinet without a seal, but no name may take another member's bytes.
        if (GetParam().ours && !GetParam().markDamaged) {
            EXPECT_EQ(unpacked, names);
        }
        // The loop below takes both lists by the same index. Inside the lambda, a failed assertion
        // ends the check of this one damage and not the whole sweep.
        ASSERT_EQ(unpacked.size(), names.size());
        EXPECT_EQ(filesIn(out), folded(unpacked));
        for (qsizetype member = 0; member < names.size(); ++member) {
            EXPECT_EQ(readAll(join(out, unpacked[member])), bytes[member]) << unpacked[member].toStdString();
        }
    });
}

TEST_F(Cabinets, ADirectoryIsCheckedInTimeThatGrowsWithTheCabinet) {
    // Two well-formed cabinets come first, which shows that the refusals further down are not
    // caused by the way storedBlocks() builds them.
    folder.write("A.CAB", storedBlocks(1, 5, 0, false));
    EXPECT_THAT(unpackCabinet(cabinet, out), testing::ElementsAre("N0"));
    EXPECT_EQ(folder.read("OUT/N0"), "xxxxx");
    folder.write("A.CAB", storedBlocks(3, 2, 2, true));
    EXPECT_THAT(unpackCabinet(cabinet, out), testing::ElementsAre("N0", "N1", "N2"));
    EXPECT_EQ(folder.read("OUT/N2"), "xx");

    // Streams that share or overlap blocks are refused before any block is walked twice. Walked once for each of
    // them, one chain of blocks under 65,535 streams would take hours, in 1.1 MB. Nor may many members lie in many
    // streams, which the library would take seconds to match. How long the refusal takes is in the archive benchmark.
    for (const QByteArray& bytes : {storedBlocks(2, 5, 0, false), storedBlocks(2, 5, 3, false),
                                    storedBlocks(65'535, 65'535, 0, false), storedBlocks(65'535, 1, 1, true)}) {
        folder.write("A.CAB", bytes);
        EXPECT_EQ(errorNumberOf([&] { unpackCabinet(cabinet, out); }), platform::DamagedCabinet) << bytes.size();
    }
}

TEST_F(Cabinets, PackingRefusesWhatItCouldNotGiveBack) {
    folder.write("A.CAB", "old");
    const auto members = membersOf(smallContents);
    const auto packing = [&](const std::vector<CabinetMember>& these, const CabinetProgress& progress = {}) {
        // Each attempt aims at the existing cabinet, whose "old" must still be there at the end.
        return errorNumberOf([&] { packCabinet(cabinet, these, progress); });
    };
    EXPECT_EQ(packing({}), platform::FileNotFound);
    EXPECT_EQ(packing({{folder.path("NONE"), "NONE"}}), platform::FileNotFound);
    EXPECT_EQ(packing({{members[0].path, "..\\A"}}), platform::BadPath);
    // In UTF-8 each ř takes two bytes, so these 128 letters come to 256 bytes.
    EXPECT_EQ(packing({{members[0].path, QString(128, QChar(u'ř'))}}), platform::BadPath);
    // SECOND holds three bytes when packing begins and nine after the first progress report, so it
    // no longer is the file that was to be packed.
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
        // Tells which step an error belongs to: with packed set, the new cabinet already stands
        // and the unpacking failed; otherwise "old" must still be in place.
        bool packed = false;
        const auto error = fault.during([&] {
            packCabinet(cabinet, members);
            packed = true;
            unpackCabinet(cabinet, out);
        });
        EXPECT_EQ(error ? error->number() : 0, fault.struck() ? platform::DiskFull : 0);
        // A process that died after a rename may have left that file in place, whole.
        if (!fault.cutOff()) {
            EXPECT_EQ(folder.read("A.CAB") == "old", !packed);
            EXPECT_EQ(isFile(folder.path("OUT/SUB/A")), !error);
        } else if (isFile(folder.path("OUT/SUB/A"))) {
            EXPECT_EQ(folder.read("OUT/SUB/A"), contents.at("SUB/A"));
        }
    };
    support::atEveryFault(round, platform::DiskFull);
    expectUnpacked(contents);
}

} // namespace
} // namespace files
