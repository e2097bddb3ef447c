// Every user enters the definition store again and again, on a share where each look at the disk is a round trip. Its
// folder is listed once, and what a change that broke off left is still found in any letter case.

#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "sestavy/store/definition_store.h"
#include "sestavy/store/tables.h"
#include "support/sample/small_register.h"

namespace sestavy {
namespace {

struct Leftover {
    const char* name;
    const char* file; ///< Within the store's folder; none for a store as it usually is.
    bool unfinished;
    int listings; ///< At most. A maintenance folder that stands, which is rare, is looked into too.
};

void PrintTo(const Leftover& leftover, std::ostream* out) {
    *out << leftover.name;
}

const Leftover leftovers[]{
    {"Nothing", nullptr, false, 1},
    {"ASafetyCopy", "reindex/VX_LIST.DBF", true, 1},
    {"AMarkedMaintenanceCopy", "Udrzba/kopie.ok", true, 2},
    {"AMaintenanceCopyWithoutItsMark", "UDRZBA/VX_LIST.DBF", false, 2},
};

class StoreEntry : public SmallRegister, public testing::WithParamInterface<Leftover> {};

TEST_P(StoreEntry, LooksAtTheFolderOnceAndFindsWhatABrokenChangeLeft) {
    const QString storeFolder = sestavy::storeFolder(context.globals.prg);
    if (GetParam().file) {
        folder.write(QString("GEN_SEST/") + GetParam().file, "");
    }
    {
        const files::ReadWatch looked;
        EXPECT_EQ(isStoreChangeUnfinished(storeFolder), GetParam().unfinished);
        EXPECT_LE(looked.listings(), GetParam().listings);
    }
    if (!GetParam().file) {
        DefinitionStore entered(storeFolder);
        const files::ReadWatch looked;
        ASSERT_TRUE(entered.enter());
        EXPECT_LE(looked.listings(), 1);
        EXPECT_LE(looked.statusQueries(), 12);
    }
}

INSTANTIATE_TEST_SUITE_P(, StoreEntry, testing::ValuesIn(leftovers), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace sestavy
