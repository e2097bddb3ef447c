/*
 * Checks that variables saved to a file come back unchanged, and that damage, failures and other
 * stations do no harm to the file. Each test works in a temporary folder of its own and judges the
 * result by loading the file again or by listing the folder. The last two also count the waits for
 * a file that somebody else holds.
 */
#include "platform/files/memory_file.h"
#include "support/damage.h"
#include "support/faults.h"
#include "support/processes.h"
#include "support/temp_folder.h"
#include "support/testing.h"
#include "support/waits.h"

#include <QDir>
#include <QFileInfo>

#include <thread>
#include <unistd.h>

namespace files {
namespace {

// Only the length of I_LONG varies: 70,000 characters are more than a 16-bit length can count,
// while 255 keeps the file small where many damaged copies of it are loaded.
Variables everyKind(int longText) {
    return {{"I_TEXT", "Žluťoučký kůň "},
            {"I_EMPTY", ""},
            {"I_LONG", QString(longText, QChar(u'ř'))},
            {"I_A_NAME_BEYOND_TEN", text::Value(-1234.567, 3)},
            {"I_FLAG", true},
            {"I_DAY", QDate(2026, 12, 31)},
            {"I_NO_DAY", QDate()},
            {"I_MOMENT", QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59))}};
}

TEST(MemoryFile, SavesByPrefixAndLoadsByName) {
    const support::TempFolder folder;
    Variables all = everyKind(70'000);
    all["DLM_OTHER"] = 1;
    saveVariables(folder.path("A.MEM"), all, "i_");

    const Variables loaded = loadVariables(folder.path("a.mem"));
    EXPECT_EQ(loaded, everyKind(70'000));
    EXPECT_EQ(loaded.at("I_A_NAME_BEYOND_TEN").decimals(), 3);
    // Names match in either letter case, and one that the file lacks is left out of the result
    // instead of failing the load.
    EXPECT_EQ(loadVariables(folder.path("A.MEM"), {"i_Flag", "i_Missing"}), (Variables{{"I_FLAG", true}}));
}

TEST(MemoryFile, ReadsTheClassicLayoutWithItsLeftoverBytes) {
    const support::TempFolder folder;
    // The lengths are given because the bytes contain zeros, at which a plain C string would end.
    // 18 bytes and 14 of filler make 32 before the text, and the leftovers xx, junk and j must
    // reach neither name nor value.
    folder.write("OLD.FIL",
                 QByteArray("I_FILPOP\0xx\xC3junk\4\0", 18) + QByteArray(14, 'j') + QByteArray("S\xED\x9D\0\x1A", 5));
    EXPECT_EQ(loadVariables(folder.path("OLD.FIL")), (Variables{{"I_FILPOP", "Síť"}}));
}

TEST(MemoryFile, DamageGivesItsNumberOrUsableValues) {
    const support::TempFolder folder;
    saveVariables(folder.path("A.MEM"), everyKind(255));
    const QByteArray whole = folder.read("A.MEM");
    support::forEveryDamage(whole, [&](const QByteArray& damaged) {
        folder.write("A.MEM", damaged);
        const int error = support::errorNumberOf([&] {
            for (const auto& [name, value] : loadVariables(folder.path("A.MEM"))) {
                (void)value.toString();
            }
        });
        // A copy of another length must be refused. One of the same length may load, since a
        // changed byte inside a text can still give a usable value, but then every value must
        // convert.
        EXPECT_TRUE(error == platform::DamagedMemoryFile || (error == 0 && damaged.size() == whole.size())) << error;
    });
}

TEST(MemoryFile, SavesAndChangesLeaveNothingButTheFileInItsFolder) {
    const support::TempFolder folder;
    const QString path = folder.path("A.MEM");
    saveVariables(path, {{"I_OLD", 1}});
    saveVariables(path, {{"I_OLD", 2}});
    changeVariables(path, [](Variables& stored) { stored["I_NEW"] = 3; });
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"A.MEM"}));
}

TEST(MemoryFile, AFailedChangeLeavesTheOldFileAndFreesTheFileForTheNext) {
    support::atEveryFault([](support::Fault& fault) {
        const support::TempFolder folder;
        const QString path = folder.path("A.MEM");
        saveVariables(path, {{"I_OLD", 1}});
        const auto error = fault.during([&] { changeVariables(path, [](Variables& stored) { stored["I_NEW"] = 2; }); });
        const Variables old{{"I_OLD", 1}};
        const Variables changed{{"I_OLD", 1}, {"I_NEW", 2}};
        // A process that dies after the rename leaves the new file, which is whole too.
        const Variables found = loadVariables(path);
        EXPECT_TRUE(found == (error ? old : changed) || (fault.cutOff() && found == changed));

        support::CountedWaits waits;
        const platform::WatchedWaits watched(waits);
        changeVariables(path, [](Variables& stored) { stored["I_NEXT"] = 3; });
        // A hold that the failed change had left on the file would make this one wait.
        EXPECT_EQ(waits.begun, 0);
        EXPECT_EQ(loadVariables(path, {"I_NEXT"}), (Variables{{"I_NEXT", 3}}));
    });
}

TEST(MemoryFile, ASaveWaitsForAnotherStationsChangeAndNotForOneThatDied) {
    const support::TempFolder folder;
    const QString path = folder.path("A.MEM");
    saveVariables(path, {{"I_OLD", 1}});
    // The callback never returns, so the child keeps its hold in the middle of a change and I_DEAD
    // is never saved. HOLDING tells the parent that this point is reached.
    support::ChildProcess station([&] {
        changeVariables(path, [&](Variables& stored) {
            stored["I_DEAD"] = true;
            folder.write("HOLDING", "");
            pause();
        });
        return 0;
    });
    ASSERT_TRUE(support::waitUntil([&] { return QFileInfo::exists(folder.path("HOLDING")); }));
    // The station dies while the save waits for it.
    support::CountedWaits waits;
    const platform::WatchedWaits watched(waits);
    std::thread killer([&] {
        // The kill comes once the save has begun to wait. It also comes when waitUntil gives up,
        // so that the save is not left waiting for a living station.
        std::ignore = support::waitUntil([&] { return waits.begun > 0; });
        station.kill();
    });
    saveVariables(path, {{"I_OLD", 1}, {"I_NEW", 2}});
    killer.join();
    EXPECT_EQ(waits.begun, 1);
    EXPECT_EQ(loadVariables(path), (Variables{{"I_OLD", 1}, {"I_NEW", 2}}));
    // What the one that died held is gone with the next save.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"A.MEM", "HOLDING"}));
}

} // namespace
} // namespace files
