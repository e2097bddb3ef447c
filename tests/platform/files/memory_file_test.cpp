#include "platform/files/memory_file.h"
#include "support/damage.h"
#include "support/temp_folder.h"
#include "support/testing.h"

namespace files {
namespace {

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
    EXPECT_EQ(loadVariables(folder.path("A.MEM"), {"i_Flag", "i_Missing"}), (Variables{{"I_FLAG", true}}));
}

TEST(MemoryFile, ReadsTheClassicLayoutWithItsLeftoverBytes) {
    const support::TempFolder folder;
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
        EXPECT_TRUE(error == platform::DamagedMemoryFile || (error == 0 && damaged.size() == whole.size())) << error;
    });
}

} // namespace
} // namespace files
