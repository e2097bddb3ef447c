/*
 * Runs archives, restores, rebuilds and put-backs on a small register in a temporary root and
 * compares rows, files and messages before and after. Most tests archive the state "old", move the
 * register on to "new", spoil or block something, and then ask that a restore bring back "old" or
 * change nothing. The second half works on the bytes of a cabinet: small helpers find its header,
 * entries and data, a table of damages uses them, and a parameterised test applies each damage to
 * the data cabinet and to the store cabinet. There a shared model is archived and restored once,
 * and each case works on its own copy of it.
 */
#include "app/sample/configuration_tables.h"
#include "library/application/recovery.h"
#include "maint/archive/data_archive.h"
#include "maint/archive/data_restore.h"
#include "maint/archive/qpack.h"
#include "maint/rebuild/rebuild.h"
#include "maint/store/store_archive.h"
#include "maint/store/store_reindex.h"
#include "platform/files/cabinet.h"
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/files/memory_file.h"
#include "platform/files/path.h"
#include "support/processes.h"
#include "support/testing.h"
#include "tiny_root.h"

#include <QFile>
#include <QtEndian>

namespace {

using maint::ArchiveType;
using support::Says;
using testing::ElementsAre;
using testing::IsEmpty;

// Fixture that is itself the register under test, so a test uses its folder, context and messenger
// directly. Each test gets a new one, because the framework constructs a fixture for every test.
class Archive : public testing::Test, public support::TinyRoot {
protected:
    /// Archives the state "old" and goes on to "new".
    void archiveAndMoveOn(ArchiveType type) {
        // A failed assertion here ends only this helper, not the calling test, so the messages are
        // added to the failure to show its cause.
        ASSERT_TRUE(maint::Archivace(target, type, archive)) << messenger.texts().join('\n').toStdString();
        fill("new");
        messenger.messages.clear();
    }
    /// The restore must be refused with this one message, and change nothing.
    void expectRefusal(ArchiveType type, const QString& words) {
        // Rows are read before the attempt and compared after it. Store rows are not compared
        // here; tests that need them do so themselves.
        const QStringList before = dataRows();
        messenger.messages.clear();
        EXPECT_FALSE(maint::Obnova(target, type, archive));
        EXPECT_THAT(messenger.texts(), ElementsAre(Says(words)));
        EXPECT_EQ(dataRows(), before);
        // DATA/OBNOVA is the folder of the restore's safety copy, and a refusal may not leave it
        // behind.
        EXPECT_FALSE(files::isFolder(folder.path("DATA/OBNOVA")));
    }
    // Joins the name and the content of each file directly in the archive folder, so a renamed,
    // added or missing file shows as well as a changed one. Logs are left out, since an attempt
    // that fails may still write to them.
    [[nodiscard]] QByteArray archiveBytes() const {
        QByteArray bytes;
        for (const QString& name : files::listFiles(archive)) {
            bytes += name.endsWith(".log") ? QByteArray() : name.toUtf8() + folder.read("ARCHIV/" + name);
        }
        return bytes;
    }
    bool rebuild() {
        return maint::rebuildData(target, [](int, const QString&, int) {});
    }

    // Initialised after the TinyRoot base and before the test body, so it holds the rows of the
    // register as constructed, which is the state that archiveAndMoveOn archives.
    const QStringList oldRows = dataRows() + storeRows();
};

// Checks the cabinet format in both directions: cabextract has to read ours, and the restore has
// to accept what gcab packs from the same files. Both tools must be installed where the test runs.
TEST_F(Archive, AnotherProgramUnpacksOurCabinetsAndWeRestoreFromItsOwn) {
    folder.write("PRAC/LEFTOVER.DBF", "of an earlier run");
    folder.write("ARCHIV/Puvodni/_DATA.CAB", "kept by the user");
    archiveAndMoveOn(ArchiveType::PackedData);
    // The listing does not go into subfolders, so the user's Puvodni is checked separately below.
    EXPECT_THAT(files::listFiles(archive),
                ElementsAre("ARCHIV.VER", "_DATA.CAB", "_DATA.log", "_SESTAVQ.CAB", "_SESTAVQ.log"));
    EXPECT_TRUE(folder.read("ARCHIV/_DATA.log").contains("HARDWARE.FPT\n"));
    EXPECT_EQ(folder.read("ARCHIV/Puvodni/_DATA.CAB"), "kept by the user");
    EXPECT_EQ(files::loadVariables(context.globals.cSouAut).at("AUT_ARCHD").isEmpty(), false);

    for (const QString cabinet : {"_DATA.CAB", "_SESTAVQ.CAB"}) {
        const support::TempFolder unpacked;
        support::outputOf("cabextract", {"-q", "-d", unpacked.path(), archive + '/' + cabinet});
        // The n in the options drops the folders from the names, so a member is stored as
        // SETUP.DBF and not under the path of the temporary folder.
        QStringList arguments{"-czn", archive + '/' + cabinet};
        for (const QString& name : files::listFiles(unpacked.path())) {
            EXPECT_NE(name, "LEFTOVER.DBF");
            EXPECT_FALSE(cabinet == "_SESTAVQ.CAB" && name.endsWith(".CDX"));
            arguments << unpacked.path(name);
        }
        // Our cabinet has to go first, so that what the restore reads can only be the one gcab
        // made.
        files::removeFile(archive + '/' + cabinet);
        support::outputOf("gcab", arguments);
    }
    EXPECT_TRUE(maint::Obnova(target, ArchiveType::PackedData, archive));
    EXPECT_THAT(messenger.texts(), ElementsAre("Obnova souborů byla provedena ..."));
    EXPECT_EQ(dataRows() + storeRows(), oldRows);
    // This covers the leftover too: it was in the work folder before the archive and must be gone
    // by now.
    EXPECT_THAT(files::listFiles(folder.path("POM")) + files::listFiles(folder.path("PRAC")), IsEmpty());
}

TEST_F(Archive, APlainOneIsOnlyReadAndSetsOnlyTheAccountingSetting) {
    archiveAndMoveOn(ArchiveType::PlainData);
    // Three variables are offered, and only I_UCTOEXPORT may be taken over. The archive's bytes
    // are read after this change, so the later comparison covers this file as well.
    files::saveVariables(archive + "/UCTO.MEM", {{"I_UCTOEXPORT", true}, {"I_GRAFY", "elsewhere"}, {"PLPNEW", true}});
    const QByteArray before = archiveBytes();
    context.globals.lObnova = true;
    // With the current table gone, the restore has to bring SETUP back from the archive alone and
    // leave it open in the session.
    files::removeFile(folder.path("DATA/SETUP.DBF"));

    EXPECT_TRUE(maint::Obnova(target, ArchiveType::PlainData, archive));
    EXPECT_EQ(dataRows() + storeRows(), oldRows);
    EXPECT_EQ(archiveBytes(), before);
    EXPECT_FALSE(context.globals.lObnova);
    EXPECT_NE(context.data.find("SETUP"), nullptr);
    EXPECT_TRUE(files::loadVariables(context.globals.cSouMem).at("I_UCTOEXPORT").logical());
    EXPECT_EQ(context.settings.text("i_Grafy"), "");
    EXPECT_FALSE(context.settings.has("plPNew"));
}

TEST_F(Archive, ADamagedCabinetIsRefused) {
    // Nothing has been archived yet, so the cabinet is missing, which has its own message; the
    // damaged ones below share another.
    expectRefusal(ArchiveType::PackedData, "Archivní soubor chybí ...");
    archiveAndMoveOn(ArchiveType::PackedData);
    const QByteArray whole = folder.read("ARCHIV/_DATA.CAB");
    QByteArray mutated = whole;
    char& middle = *support::bytesAt(mutated, mutated.size() / 2, 1);
    // Inverting all bits gives a different value whatever the byte was, so the damage cannot turn
    // out to be none.
    middle = static_cast<char>(~middle);
    QByteArray escaping = whole;
    // Both names have nine characters, so every later offset stays right and only the path out of
    // the folder is wrong. The exchange of FPT for XXX below keeps the length in the same way.
    escaping.replace("SETUP.DBF", "../UP.DBF");
    QByteArray lacksMemo = whole;
    lacksMemo.replace("HARDWARE.FPT", "HARDWARE.XXX");
    // Without its seal's mark, a member that has grown into its neighbour's bytes.
    QByteArray grown = whole;
    *support::bytesAt(grown, 40, 1) = 'X';
    // A member's entry has 16 fixed bytes before its name, the first four of them its size. Adding
    // 16 there makes a member of, say, 500 bytes claim 516, the last 16 of which belong to what
    // follows it.
    char* const size = support::bytesAt(grown, grown.indexOf("SETUP.DBF") - 16, 4);
    qToLittleEndian(qFromLittleEndian<quint32>(size) + 16, size);
    // The first of these keeps 20 bytes, less than the 36 of the fixed header; the second loses
    // only the last nine.
    for (const QByteArray& bytes : {whole.left(20), whole.chopped(9), mutated, escaping, lacksMemo, grown}) {
        folder.write("ARCHIV/_DATA.CAB", bytes);
        expectRefusal(ArchiveType::PackedData, "Z archivu nebyly rozbaleny všechny soubory.");
    }

    const QStringList store = storeRows();
    folder.write("ARCHIV/_SESTAVQ.CAB", folder.read("ARCHIV/_SESTAVQ.CAB").replace("VX_DICT.DBF", "VX_DICT.XXX"));
    EXPECT_FALSE(maint::restoreStore(context, archive));
    EXPECT_EQ(storeRows(), store);
}

// The damages pile up and none is mended, so each new message also shows the order of the checks:
// a missing file is reported before a foreign version, that before the missing store cabinet, and
// that before an unsound table.
TEST_F(Archive, AnUnsoundPlainOneIsRefused) {
    archiveAndMoveOn(ArchiveType::PlainData);
    folder.write("ARCHIV/SETUP.DBF", "rubbish");
    expectRefusal(ArchiveType::PlainData, "Archivní soubory nejsou v pořádku ...");
    EXPECT_FALSE(context.globals.lObnova);
    files::removeFile(archive + "/_SESTAVQ.CAB");
    expectRefusal(ArchiveType::PlainData, "V archívu chybí záložní soubor generátoru sestav ...");
    folder.write("ARCHIV/ARCHIV.VER", "TORVELIN 8.04");
    expectRefusal(ArchiveType::PlainData, "TORVELIN 8.04");
    files::removeFile(archive + "/HARDWARE.FPT");
    expectRefusal(ArchiveType::PlainData, "V archívu nejsou všechny soubory ...");
    expectRefusal(ArchiveType::Configuration, "V archivu nejsou všechny soubory ...");
}

TEST_F(Archive, DamagedFilesNeverReplaceAGoodOne) {
    archiveAndMoveOn(ArchiveType::PackedData);
    // The archive must survive a failed attempt: the old cabinets may not be removed or
    // overwritten before the new ones are known to be good.
    const QByteArray before = archiveBytes();
    for (const char* name : {"GEN_SEST/VX_COND.DBF", "DATA/SETUP.DBF"}) {
        folder.write(name, "rubbish");
        EXPECT_FALSE(maint::Archivace(target, ArchiveType::PackedData, archive));
        EXPECT_EQ(archiveBytes(), before);
    }
}

TEST_F(Archive, OurOwnFoldersAreNoArchiveFolders) {
    // The target comes first: LINK leads to PRAC, so a comparison of the names alone would let it
    // through.
    QFile::link(folder.path("PRAC"), folder.path("LINK"));
    files::makeFolder(folder.path("POM/INNER"));
    // Among these are an empty name, a missing folder, another case with trailing backslashes, a
    // detour through "..", and a folder inside one of ours. Each has to be refused with exactly
    // one message.
    for (const char* name :
         {"", "MISSING", "prac\\\\", "LINK", "ARCHIV/../POM", "POM/INNER", "GEN_SEST", "SESTAVY", "DATA"}) {
        messenger.messages.clear();
        EXPECT_EQ(maint::checkedArchiveFolder(context, name, true), std::nullopt) << name;
        EXPECT_EQ(messenger.messages.size(), 1U);
    }
    // With false as the last argument the same DATA is accepted, so the ban on our own folders
    // depends on that argument. The line below shows that spaces, case and a trailing backslash do
    // not matter for a permitted folder.
    EXPECT_NE(maint::checkedArchiveFolder(context, "DATA", false), std::nullopt);
    EXPECT_NE(maint::checkedArchiveFolder(context, " archiv\\ ", true), std::nullopt);
}

TEST_F(Archive, PackingTakesSubfoldersOnRequestAndNeverHiddenFiles) {
    for (const char* name : {"A/TOP", "A/.hidden", "A/SUB/INNER.TXT", "A/.git/X"}) {
        folder.write(name, "x");
    }
    // The packer adds _1 to the name it is given, so X comes out as X_1.CAB. The result is the
    // list of members that unpacking reports.
    const auto members = [&](bool subfolders) {
        EXPECT_TRUE(maint::QPACK_Komprimace(context, folder.path("X"), subfolders, {folder.path("A/*.*")}));
        return files::unpackCabinet(folder.path("X_1.CAB"), folder.path("POM"));
    };
    // TOP is taken although it has no dot: the pattern *.* stands for every name, as on DOS, apart
    // from the hidden ones.
    EXPECT_THAT(members(true), ElementsAre("SUB/INNER.TXT", "TOP"));
    EXPECT_THAT(members(false), ElementsAre("TOP"));
    // A pattern that matches no file makes the packing fail, and silently: telling the user is
    // left to the caller.
    EXPECT_FALSE(maint::QPACK_Komprimace(context, folder.path("X"), true, {folder.path("A/*.DBF")}));
    EXPECT_THAT(messenger.texts(), IsEmpty());
}

TEST_F(Archive, NothingRunsWhileAnotherStationHasTheTablesOpen) {
    archiveAndMoveOn(ArchiveType::PlainData);
    const QStringList before = dataRows() + storeRows();
    data.OpenData();
    // The other station holds one table of the data and one of the store, so operations on either
    // side meet a table in use.
    table::DataSession otherStation;
    otherStation.open(folder.path("DATA/SETUP"));
    otherStation.open(folder.path("GEN_SEST/VX_ID"));
    const std::function<bool()> operations[] = {
        [&] { return maint::Archivace(target, ArchiveType::PackedData, archive); },
        [&] { return maint::Archivace(target, ArchiveType::Configuration, archive); },
        [&] { return maint::Obnova(target, ArchiveType::PlainData, archive); },
        [&] { return rebuild(); },
        [&] { return maint::rebuildIndexes(target, {}, [](int, const QString&, int) {}); },
        [&] { return maint::reindexStore(context); },
        [&] { return maint::archiveStore(context, archive); },
        [&] { return maint::restoreStore(context, archive); },
    };
    for (const auto& operation : operations) {
        messenger.messages.clear();
        EXPECT_FALSE(operation());
        EXPECT_TRUE(wasTold("právě pracuje jiný uživatel"));
        // A refused operation must leave this station's own tables open, or the user could not go
        // on working after the message.
        EXPECT_NE(context.data.find("HARDWARE"), nullptr);
    }
    EXPECT_EQ(dataRows() + storeRows(), before);
}

// A network mount may give no figures of its size at all. It is not full for that: every work that asks for room goes
// on, and a full disk there would be met by a write.
TEST_F(Archive, AFileSystemWithoutFiguresOfItsSizeIsNotFull) {
    const files::SizeFiguresWithheld withheld;
    // The order matters: the restore needs the archive made just before it. The state is not
    // changed in between, so the rows must equal the old ones at the end.
    const std::pair<const char*, std::function<bool()>> operations[] = {
        {"an archive", [&] { return maint::Archivace(target, ArchiveType::PackedData, archive); }},
        {"a restore", [&] { return maint::Obnova(target, ArchiveType::PackedData, archive); }},
        {"a rebuild", [&] { return rebuild(); }},
        {"a store archive", [&] { return maint::archiveStore(context, archive); }},
        {"a store reindex", [&] { return maint::reindexStore(context); }},
    };
    for (const auto& [name, operation] : operations) {
        messenger.messages.clear();
        EXPECT_TRUE(operation()) << name;
        EXPECT_FALSE(wasTold("Nedostatek volného místa")) << name << ": " << messenger.texts().join('\n').toStdString();
    }
    EXPECT_EQ(dataRows() + storeRows(), oldRows);
}

// A packed archive brings back both data and store. The store's tables must therefore be claimed
// before any data are replaced, or the register would end up with old data beside a new store.
TEST_F(Archive, ARestoreReplacesNoDataWhileTheStoreIsInUse) {
    archiveAndMoveOn(ArchiveType::PackedData);
    const QStringList before = dataRows() + storeRows();
    table::DataSession otherStation;
    otherStation.open(folder.path("GEN_SEST/VX_ID"));
    EXPECT_FALSE(maint::Obnova(target, ArchiveType::PackedData, archive));
    EXPECT_THAT(messenger.texts(),
                ElementsAre(Says("Se soubory generátoru sestav právě pracuje"), "Obnova souborů nebyla provedena ..."));
    EXPECT_EQ(dataRows() + storeRows(), before);
}

TEST_F(Archive, TheCopyOfAnInterruptedRebuildIsPutBackBeforeTheWorkFolderIsUsed) {
    // A copy in the work folder, the marker in DATA and a spoiled table together make up what an
    // interrupted rebuild leaves.
    ASSERT_TRUE(library::workCopy(context).take({{"SETUP.*"}}));
    folder.write("DATA/REINDEX.TXT", "");
    folder.write("DATA/SETUP.DBF", "half written");
    // The store archive must refuse here: using the work folder now would destroy the only good
    // copy of SETUP. The rebuild puts the copy back first and then does its own work.
    EXPECT_FALSE(maint::archiveStore(context, archive));
    EXPECT_TRUE(rebuild());
    EXPECT_EQ(dataRows() + storeRows(), oldRows);
}

TEST_F(Archive, ACopyThatHasLostAFileIsNotPutBack) {
    ASSERT_TRUE(library::workCopy(context).take({{"SETUP.*", "HARDWARE.*"}}));
    folder.write("DATA/REINDEX.TXT", "");
    // As another station's work in the work folder would have removed it.
    files::removeFile(folder.path("PRAC/SETUP.DBF"));
    const support::Files before = registerFiles();
    // The copy still has HARDWARE, but putting back a part would mix two states, so nothing at all
    // may be written.
    EXPECT_FALSE(library::recoverRebuild(context, data));
    EXPECT_TRUE(wasTold("Data se nepodařilo převést do původního stavu"));
    EXPECT_THAT(support::differingFiles(registerFiles(), before), IsEmpty());
}

TEST_F(Archive, ASafetyCopyThatIsNotWholeSaysWhatIsWrongWithItsFile) {
    struct Damage {
        const char* name;
        std::function<void(const QString&)> damage;
        const char* words;
    };
    const std::vector<Damage> damages{
        {"a file that the copy lost", [](const QString& path) { files::removeFile(path); }, "neexistuje"},
        {"a file of another size", [](const QString& path) { QFile(path).resize(100); }, "má jinou velikost"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each round makes a new copy and discards it at the end, so one damage does not carry
        // over into the next.
        library::SafetyCopy copy = library::restoreCopy(context);
        files::makeFolder(copy.folder());
        ASSERT_TRUE(copy.take({{"HARDWARE.*"}}));
        damage.damage(copy.folder() + "/HARDWARE.DBF");
        messenger.messages.clear();
        EXPECT_FALSE(library::recoverRestore(context, data));
        EXPECT_TRUE(wasTold(QString("/OBNOVA/HARDWARE.DBF' ") + damage.words))
            << messenger.texts().join('\n').toStdString();
        EXPECT_TRUE(wasTold("Data se nepodařilo převést do původního stavu"));
        library::discardFolder(copy.folder());
    }
}

// In numbers of writers: the restore sets I_UCTOEXPORT from false to true, another station sets
// I_JINA. Afterwards the first must be false again and the second must keep the station's value.
// Copying the whole file back would return I_JINA to "před obnovou" and lose that station's work.
TEST_F(Archive, APutBackGivesTheSettingsFileBackOnlyWhatTheRestoreChangedInIt) {
    const QString settings = context.globals.cSouMem;
    const auto putBacks = std::vector<std::pair<const char*, std::function<bool(library::SafetyCopy&)>>>{
        {"at once", [](library::SafetyCopy& copy) { return copy.putBack(); }},
        {"by the next start", [this](library::SafetyCopy&) { return library::recoverRestore(context, data); }},
    };
    for (const auto& [name, putBack] : putBacks) {
        SCOPED_TRACE(name);
        files::changeVariables(settings, [](files::Variables& stored) {
            stored["I_UCTOEXPORT"] = false;
            stored["I_JINA"] = QString("před obnovou");
        });
        library::SafetyCopy copy = library::restoreCopy(context);
        files::makeFolder(copy.folder());
        ASSERT_TRUE(copy.take({{files::nameOf(settings)}}));
        // The restore takes its setting from the archive, and another station saves one of its own meanwhile.
        files::changeVariables(settings, [](files::Variables& stored) { stored["I_UCTOEXPORT"] = true; });
        files::changeVariables(settings, [](files::Variables& stored) { stored["I_JINA"] = QString("jiná stanice"); });

        ASSERT_TRUE(putBack(copy)) << messenger.texts().join('\n').toStdString();
        const files::Variables found = files::loadVariables(settings, {"I_UCTOEXPORT", "I_JINA"});
        EXPECT_EQ(found.at("I_UCTOEXPORT").toString(), text::Value(false).toString());
        EXPECT_EQ(found.at("I_JINA").toString(), "jiná stanice");
        library::discardFolder(copy.folder());
    }
}

// PRISTUPY comes back from ZALOHA without its index, then FORMULAR fails because it is missing
// there too. The failure may not skip the indexing of what has already come back.
TEST_F(Archive, AConfigurationTableThatComesBackIsIndexedEvenWhenALaterFileIsMissing) {
    for (const char* name : {"DATA/PRISTUPY.DBF", "DATA/PRISTUPY.CDX", "DATA/FORMULAR.DBF", "ZALOHA/FORMULAR.DBF"}) {
        files::removeFile(folder.path(name));
    }
    EXPECT_FALSE(maint::restoreMissingConfiguration(target, folder.path("ZALOHA")));
    EXPECT_THAT(messenger.texts(), ElementsAre(Says("FORMULAR.DBF")));
    // A fresh session reads the tags from the disk, so they can only come from an index built
    // after the removal of the CDX above.
    EXPECT_THAT(table::DataSession().open(folder.path("DATA/PRISTUPY.DBF")).tags(),
                testing::ElementsAreArray(sample::rightsDefinition().tags));
}

// Numbers in a cabinet are little-endian, whatever the byte order of the machine.
quint32 wordAt(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(support::bytesAt(bytes, at, 4));
}

// Changes the four bytes in place; the sum wraps at 32 bits and does not carry into the bytes
// after them.
void addTo(QByteArray& bytes, qsizetype at, int amount) {
    qToLittleEndian<quint32>(wordAt(bytes, at) + amount, support::bytesAt(bytes, at, 4));
}

/// Where the parts of a cabinet with reserved bytes begin.
qsizetype streamsOf(const QByteArray& cabinet) {
    constexpr qsizetype headerSize = 36;
    return headerSize + 4 + qFromLittleEndian<quint16>(support::bytesAt(cabinet, headerSize, 2));
}
// The header's word at 16 is the offset of the first member's entry.
qsizetype entriesOf(const QByteArray& cabinet) {
    return wordAt(cabinet, 16);
}
// The first word of a folder entry is the offset of its first data block.
qsizetype dataOf(const QByteArray& cabinet) {
    return wordAt(cabinet, streamsOf(cabinet));
}

/// The two members' names exchanged, their sizes and offsets kept.
QByteArray exchanged(const QByteArray& cabinet, const QByteArray& one, const QByteArray& other) {
    // The closing zero belongs to the search, so a longer name that merely begins the same is not
    // taken.
    const qsizetype oneAt = cabinet.indexOf(one + '\0');
    const qsizetype otherAt = cabinet.indexOf(other + '\0');
    (void)support::bytesAt(cabinet, oneAt, one.size());
    (void)support::bytesAt(cabinet, otherAt, other.size());
    // Sorts the two by position, whichever was given first. The names may differ in length: if the
    // 12 characters of UCTO_EXP.DBF come first and give way to the 9 of SETUP.DBF, the bytes
    // between move down by 3, and all after the second name are back in place. The total size and
    // the data offset therefore stay right.
    const auto& [first, early] = oneAt < otherAt ? std::pair(oneAt, one) : std::pair(otherAt, other);
    const auto& [second, late] = oneAt < otherAt ? std::pair(otherAt, other) : std::pair(oneAt, one);
    return cabinet.left(first) + late + cabinet.mid(first + early.size(), second - first - early.size()) + early +
           cabinet.mid(second + late.size());
}

// Byte 40 is the first of the header's reserved area, 36 + 4. The cabinet is taken by value, so
// the caller's bytes stay as they are.
QByteArray withoutMark(QByteArray cabinet) {
    constexpr int markAt = 40;
    *support::bytesAt(cabinet, markAt, 1) = 'X';
    return cabinet;
}

// What a damage may draw on: it gets both cabinets of the archive and returns new bytes for the
// first.
struct Cabinet {
    const char* name;
    QByteArray bytes;
    QByteArray otherBytes;                       ///< Of the other cabinet of the archive.
    std::pair<QByteArray, QByteArray> twoTables; ///< Whose fields differ, and whose names damage may exchange.
};

/// One damage that a disk, a copy or a hand can do to a cabinet.
struct CabinetDamage {
    const char* name;
    std::function<QByteArray(const Cabinet&)> damaged;
};

// Found by the test framework through the argument's type; without it a failing case would be
// shown as raw bytes.
void PrintTo(const CabinetDamage& damage, std::ostream* out) {
    *out << damage.name;
}

// Exclusive or changes exactly one bit, so the result differs from the input for any byte. In a
// letter it swaps the case: A, 0x41, becomes a, 0x61.
QByteArray flipped(QByteArray bytes, qsizetype at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    return bytes;
}

// Entries are functions because the offsets depend on the cabinet at hand. The directory bit lies
// 16 bytes into the first entry, which is the first character of the first member's name.
const CabinetDamage cabinetDamages[] = {
    {"CutInHalf", [](const Cabinet& cabinet) { return cabinet.bytes.left(cabinet.bytes.size() / 2); }},
    {"CutByAByte", [](const Cabinet& cabinet) { return cabinet.bytes.chopped(1); }},
    {"DirectoryBitFlipped",
     [](const Cabinet& cabinet) { return flipped(cabinet.bytes, entriesOf(cabinet.bytes) + 16); }},
    {"DataBitFlipped",
     [](const Cabinet& cabinet) { return flipped(cabinet.bytes, (dataOf(cabinet.bytes) + cabinet.bytes.size()) / 2); }},
    {"SectorZeroed",
     [](const Cabinet& cabinet) {
         QByteArray bytes = cabinet.bytes;
         // In a cabinet of 900 bytes only 388 would be there to replace, and putting in 512 would
         // stretch it to 1024. The cut afterwards keeps the size, so only the zeros are the
         // damage.
         bytes.replace(512, 512, QByteArray(512, '\0'));
         return bytes.left(cabinet.bytes.size());
     }},
    {"SizeChanged",
     [](const Cabinet& cabinet) {
         QByteArray bytes = cabinet.bytes;
         // The first word of the first entry is the member's size, so it claims one byte more than
         // was packed.
         addTo(bytes, entriesOf(bytes), 1);
         return bytes;
     }},
    {"OffsetChanged",
     [](const Cabinet& cabinet) {
         QByteArray bytes = cabinet.bytes;
         // The folder entry now points one byte into the first data block.
         addTo(bytes, streamsOf(bytes), 1);
         return bytes;
     }},
    {"NamesExchanged",
     [](const Cabinet& cabinet) {
         return exchanged(cabinet.bytes, cabinet.twoTables.first, cabinet.twoTables.second);
     }},
    {"NamesExchangedWithoutMark",
     [](const Cabinet& cabinet) {
         // Here the two tables have different fields, so a wrong name can still be told from the
         // table's structure when the mark is gone.
         return exchanged(withoutMark(cabinet.bytes), cabinet.twoTables.first, cabinet.twoTables.second);
     }},
    {"OnlyTheMarkDamaged", [](const Cabinet& cabinet) { return withoutMark(cabinet.bytes); }},
    {"AnotherCabinet", [](const Cabinet& cabinet) { return cabinet.otherBytes; }},
};

using DamageCase = std::tuple<CabinetDamage, bool /* to the data */>;

/// A register in the state "new", with an archive of the state "old".
class DamagedArchive : public testing::TestWithParam<DamageCase> {
protected:
    // Runs once for all cases. The archive is made before the fill, so the model is "new" and its
    // archive "old". A copy is then restored from the undamaged archive, and its files are the
    // measure of a complete restore.
    static void SetUpTestSuite() {
        model_ = std::make_unique<support::TinyRoot>();
        ASSERT_TRUE(maint::Archivace(model_->target, ArchiveType::PackedData, model_->archive));
        model_->fill("new");
        support::TinyRoot restored(model_.get());
        ASSERT_TRUE(maint::Obnova(restored.target, ArchiveType::PackedData, restored.archive));
        restored_ = restored.registerFiles();
    }
    // Removes the model's root at the end of the suite rather than during the destruction of
    // static objects.
    static void TearDownTestSuite() { model_.reset(); }

    static std::unique_ptr<support::TinyRoot> model_;
    static support::Files restored_;
};

std::unique_ptr<support::TinyRoot> DamagedArchive::model_;
support::Files DamagedArchive::restored_;

// Combines each damage with both cabinets, which gives names such as CutInHalfToData and
// CutInHalfToStore. The framework allows only letters, digits and underscores there, so the names
// in the table have no spaces.
INSTANTIATE_TEST_SUITE_P(, DamagedArchive, testing::Combine(testing::ValuesIn(cabinetDamages), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "ToData" : "ToStore");
                         });

// Either outcome is accepted, since damage to the mark alone may leave a usable cabinet. What is
// required is that files, message and return value agree.
TEST_P(DamagedArchive, IsRestoredWholeOrNotAtAll) {
    const auto& [damage, toData] = GetParam();
    support::TinyRoot root(model_.get());
    const QByteArray data = root.folder.read("ARCHIV/_DATA.CAB");
    const QByteArray store = root.folder.read("ARCHIV/_SESTAVQ.CAB");
    const Cabinet cabinet = toData ? Cabinet{"_DATA.CAB", data, store, {"UCTO_EXP.DBF", "SETUP.DBF"}}
                                   : Cabinet{"_SESTAVQ.CAB", store, data, {"VX_LIST.DBF", "VX_U_DIC.DBF"}};
    const QByteArray damaged = damage.damaged(cabinet);
    // Guards the test itself: a damage that changed nothing would be restored and pass without
    // having tested anything.
    ASSERT_NE(damaged, cabinet.bytes);
    root.folder.write(QString("ARCHIV/") + cabinet.name, damaged);
    const auto before = root.registerFiles();

    const bool done = maint::Obnova(root.target, ArchiveType::PackedData, root.archive);
    // Told that it was done, or else why not, or that it was not.
    ASSERT_FALSE(root.messenger.messages.empty());
    // The last message has to give the outcome; earlier ones may explain it.
    const platform::Message& told = root.messenger.messages.back();
    EXPECT_EQ(told.text == "Obnova souborů byla provedena ...", done);
    EXPECT_EQ(told.icon == platform::Icon::Exclamation, !done) << told.text.toStdString();
    // Compares with the complete restore or with the state before, so a restore of the data
    // without the store fails in both cases.
    EXPECT_THAT(support::differingFiles(root.registerFiles(), done ? restored_ : before), IsEmpty());
    EXPECT_FALSE(root.leftWorkBehind());
}

} // namespace
