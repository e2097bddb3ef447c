/*
 * These tests run store maintenance, and the check that comes before it, against a small store on
 * disk. Most draw up old queries, sets and a dictionary in `image`, put a delivery of fields
 * beside them, run the work and compare what the store then holds. Where the outcome is a refusal,
 * a fault or a repeat, they compare `root.storeRows()` from before and after instead, as `image`
 * only follows the disk on `reload()`. The texts told to the user are checked too, since they tell
 * apart refusals that return the same `false`.
 */
#include "maint/maintenance/store_maintenance.h"
#include "maint/store/store_swap.h"
#include "old_store.h"
#include "platform/files/disk.h"
#include "sestavy/menu/delivery.h"
#include "sestavy/store/definition_store.h"

namespace {

using sestavy::DetailSummary;
using sestavy::fieldIdOf;
using sestavy::TotalKind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Delivered ids count from 101.
class StoreMaintenance : public support::OldStore {
protected:
    // The run works on the files, so `image` is written first and read again last; after this call
    // it holds the maintained store and no longer what the test drew up.
    void maintainAgainst(const QStringList& delivered) {
        save();
        deliver("GEN_SEST", delivered);
        ASSERT_TRUE(maint::Udrzba(root.context));
        reload();
    }
};

// `prepareMaintenance` is judged by four things in each case: its result, whether anything was
// told, whether UDR_SEST is still there, and which version GEN_SEST ends up with.
TEST_F(StoreMaintenance, StartsOnlyWithADeliveryOfItsOwnVersionAndTakesAStagedOneOver) {
    const struct {
        const char* own;    ///< The version in GEN_SEST, "-" for no delivery, "" for an empty one.
        const char* staged; ///< The same for UDR_SEST.
        bool starts;
        const char* told;
    } cases[]{
        {"8.04", "8.03f", true, ""},
        {" 8.04", "-", true, ""},
        {"8.03f", "8.04", true, ""},
        {"-", "-", false, "potřebný pro zpracování:\n              Chybí soubor !"},
        {"8.03f", "-", false, "Verze sestav <8.04> je různá od verze souboru <8.03f>"},
        {"8.03f", "8.03", false, "<8.04> je různá od verze souboru <8.03 >"},
        {"", "-", false, "<8.04> je různá od verze souboru <     >"},
    };
    const QString staging = root.folder.path("UDR_SEST");
    for (const auto& [own, staged, starts, told] : cases) {
        SCOPED_TRACE(QString("%1 / %2").arg(own, staged).toStdString());
        // Both places are emptied so that a case sees only what it names; "-" then simply writes
        // nothing.
        files::removeFile(maint::deliveryIn(store));
        files::removeFolder(staging);
        for (const auto& [folder, version] : {std::pair{"GEN_SEST", own}, std::pair{"UDR_SEST", staged}}) {
            if (QString(version) != "-") {
                files::makeFolder(root.folder.path(folder));
                // The version is the `file` of the delivery's first row, so an empty version is
                // written as a table without rows.
                maint::writeDelivery(root.folder.path(folder),
                                     *version ? maint::Dictionary{{.file = version}} : maint::Dictionary{});
            }
        }
        root.messenger.messages.clear();
        EXPECT_EQ(sestavy::prepareMaintenance(root.context), starts);
        EXPECT_EQ(root.messenger.texts().isEmpty(), starts);
        EXPECT_TRUE(root.wasTold(told));
        // Only the pair 8.03f / 8.04 is taken over: UDR_SEST disappears and GEN_SEST reads 8.04.
        // With 8.04 / 8.03f the start needs nothing staged, so the staged folder stays, as it does
        // when 8.03f / 8.03 is refused.
        const bool tookOver = starts && QString(own) == "8.03f";
        EXPECT_EQ(files::isFolder(staging), QString(staged) != "-" && !tookOver);
        const maint::Dictionary delivery =
            files::isFile(maint::deliveryIn(store)) ? maint::readDelivery(store) : maint::Dictionary{{.file = "-"}};
        // Three states must stay distinct here: no delivery reads as "-", an empty one as "", and
        // a filled one as its trimmed version, so that " 8.04" compares equal to "8.04".
        const QString now = delivery.empty() ? QString() : delivery.front().file.trimmed();
        EXPECT_EQ(now, tookOver ? "8.04" : QString(own).trimmed());
    }

    // An empty folder is enough to show that a run broke off.
    files::makeFolder(store + "/UDRZBA");
    EXPECT_FALSE(sestavy::prepareMaintenance(root.context));
    // The last case left an empty delivery, which refuses the start as well, so it is this text
    // that proves the reason.
    EXPECT_TRUE(root.wasTold("Poslední zpracování údržby sestav neproběhlo úspěšně."));
}

// Each fault strikes a fresh copy of the same root, and what the struck call returns is left open.
// The second call, without a fault, must succeed from whatever state the first one left.
TEST_F(StoreMaintenance, ATakeOverThatBreaksOffIsMadeWholeTheNextTime) {
    deliver("GEN_SEST", {}, "8.03f");
    deliver("UDR_SEST", {"HW001 HARDWARE.CISLO"});
    root.folder.write("UDR_SEST/ZMENY.TXT", "novinky");
    support::atEveryFault([&](support::Fault& fault) {
        support::TinyRoot copy(&root);
        copy.runUnder(fault, [&] { return sestavy::prepareMaintenance(copy.context); });
        EXPECT_TRUE(sestavy::prepareMaintenance(copy.context));
        // The text was written only into UDR_SEST, so finding it here shows that the files beside
        // the delivery came over too.
        EXPECT_EQ(copy.folder.read("GEN_SEST/ZMENY.TXT"), "novinky");
    });
}

// The same take-over is tried twice; the only difference is the user, whose session ends with the
// inner block.
TEST_F(StoreMaintenance, TakesADeliveryOverOnlyWhileNobodyIsInTheStore) {
    deliver("GEN_SEST", {}, "8.03f");
    deliver("UDR_SEST", {"HW001 HARDWARE.CISLO"});
    const QStringList before = root.storeRows();
    {
        // A user at another station, who reads the store's tables from here on.
        sestavy::DefinitionStore user(store);
        ASSERT_TRUE(user.enter());
        root.messenger.messages.clear();
        EXPECT_FALSE(sestavy::prepareMaintenance(root.context));
        EXPECT_TRUE(root.wasTold("právě pracuje jiný uživatel"));
        EXPECT_EQ(root.storeRows(), before);
    }
    EXPECT_TRUE(sestavy::prepareMaintenance(root.context));
    EXPECT_FALSE(files::isFolder(root.folder.path("UDR_SEST")));
}

// The delivered fields get 101 to 105 in order, and the filter belongs to group HW. Thus VOLNE2
// falls to HARDWARE.VOLNE (103) and OPRAVY.CENA to OPR_HW.CENA (104), while a quoted name is no
// field, so the value's VOLNE1 counts (102). CENA_PRIS does not pass for CENA, SOFTWARE.CENA is
// delivered but in group SW, and an unknown field on the left is not made good by a known one on
// the right.
TEST_F(StoreMaintenance, AConditionFindsItsFieldInItsGroupOrCostsItsFilter) {
    const struct {
        const char* condition;
        int newId; ///< 0 when the filter is dropped.
    } cases[]{
        {"hardware.cena|>|0", 101},   {"EMPTY(HARDWARE.VOLNE1)|=|.T.", 102},
        {"HARDWARE.VOLNE2|=|1", 103}, {R"("HARDWARE.CENA"|$|RTRIM(HARDWARE.VOLNE1))", 102},
        {"OPRAVY.CENA|>|0", 104},     {"HARDWARE.CENA_PRIS|>|0", 0},
        {"SOFTWARE.CENA|>|0", 0},     {"HARDWARE.PRYC|=|HARDWARE.CENA", 0},
    };
    for (const auto& [condition, newId] : cases) {
        SCOPED_TRACE(condition);
        // The previous case reloaded its maintained store into `image`, so it has to be emptied.
        image = {};
        // The first condition can always be matched, so when the second cannot, the counts of 0
        // show that the whole filter goes and not just one condition.
        addFilter("HW0000001", {"HARDWARE.CENA|>|0", condition});
        maintainAgainst({"HW001 HARDWARE.CENA", "HW002 HARDWARE.VOLNE1", "HW003 HARDWARE.VOLNE", "HW004 OPR_HW.CENA",
                         "SW001 SOFTWARE.CENA"});
        EXPECT_EQ(image.queries.size(), newId != 0 ? 1 : 0);
        ASSERT_EQ(image.conditions.size(), newId != 0 ? 2 : 0);
        EXPECT_TRUE(newId == 0 || image.conditions[1].row.fieldId == fieldIdOf(newId));
    }
}

// HW0000002 goes although its sort field is delivered, because no output field is left; HW0000003
// had none to begin with and stays.
TEST_F(StoreMaintenance, ReportsLoseUnknownFieldsAndTheEmptyOnesGoWithTheirOwnLayouts) {
    addReport("HW0000001", {"A.PRYC", "SOFTWARE.CENA", "A.PRYC", "CIS_SYST.NAZEV"}, {"A.PRYC", "SOFTWARE.CENA"});
    addReport("HW0000002", {"A.PRYC"}, {"SOFTWARE.CENA"});
    addReport("HW0100001", {"A.PRYC"});
    addReport("HW0000003", {});
    addReport("", {""}, {""});
    addFilter("", {"||"});
    // Besides the layouts of the dropped report, those that no report owns go, and only those of the generator.
    for (const char* layout : {"HW000002.FRX", "hwd00002.frt", "HW200002.FRX", "HW200002.LBT", "HW100001.FRX",
                               "HWF00001.FRX", "HW000001.LBX", "HW00002.FRX", "XX000002.FRX", "HW000002.TXT"}) {
        root.folder.write(QString("SESTAVY/") + layout, "layout");
    }
    const QStringList delivered{"SW001 SOFTWARE.CENA", "CY001 CIS_OSHW.NAZEV", "CE001 CIS_OSSW.NAZEV"};
    maintainAgainst(delivered);

    EXPECT_EQ(image.dictionary, dictionaryOf(delivered, 101));
    // CE0000051 is a filter that the run itself adds for the delivered CIS_OSSW.NAZEV, numbered
    // one past the counter's 50.
    EXPECT_THAT(queryIds(), ElementsAre("HW0000001", "HW0000003", "CE0000051"));
    EXPECT_THAT(conditionsOf(""), ElementsAre("EMPTY(CIS_OSSW.NAZEV)|=|.F."));
    // The remaining rows are numbered anew without gaps: the second and fourth become 001 and 002,
    // and CIS_SYST.NAZEV is now CIS_OSHW.NAZEV.
    EXPECT_THAT(rowsOf(image.fieldSets), ElementsAre("HW0000001001 SOFTWARE.CENA", "HW0000001002 CIS_OSHW.NAZEV"));
    EXPECT_THAT(rowsOf(image.sortSets), ElementsAre("HW0000001001 SOFTWARE.CENA X"));
    EXPECT_THAT(files::listFiles(root.folder.path("SESTAVY")),
                UnorderedElementsAre("BOTH.FRT", "old.FRX", "HW00002.FRX", "HW000001.LBX", "HW000002.TXT",
                                     "HWF00001.FRX", "XX000002.FRX"));

    // Maintaining a maintained store must change no row.
    const QStringList maintained = root.storeRows();
    EXPECT_TRUE(maint::Udrzba(root.context));
    EXPECT_EQ(root.storeRows(), maintained);
}

// Old ids lead to a code and the code to the new id: 3 is HW003, which is now A.JINAK with 102. In
// the first case groups 1, 2, 3 become 103, 102, as the lost one is closed up and the levels fall
// to 2. Without any group left, or without the sum field, the summary is emptied.
TEST_F(StoreMaintenance, GroupAndSummaryFieldsFollowTheirCodes) {
    const auto summary = [](int levels, int first, int second, int third, int sum, TotalKind total) {
        const auto id = [](int number) { return number == 0 ? QString() : fieldIdOf(number); };
        return DetailSummary{levels, {id(first), id(second), id(third)}, id(sum), total};
    };
    // Field 2 is gone, and 9 never was.
    const std::vector<std::pair<DetailSummary, DetailSummary>> cases{
        {summary(3, 1, 2, 3, 4, TotalKind::Sum), summary(2, 103, 102, 0, 101, TotalKind::Sum)},
        {summary(3, 9, 2, 3, 4, TotalKind::Count), summary(1, 102, 0, 0, 101, TotalKind::Count)},
        {summary(1, 2, 0, 0, 4, TotalKind::Sum), {}},
        {summary(1, 1, 0, 0, 2, TotalKind::Sum), {}},
    };
    image.dictionary = dictionaryOf({"HW001 A.PRVNI", "HW002 A.PRYC", "HW003 A.TRETI", "HW004 A.CENA"});
    for (const auto& [before, after] : cases) {
        // A.CENA is delivered, so no report is dropped and the indexes of `cases` and
        // `image.queries` stay in step.
        addReport(sestavy::QueryId("HW", 1 + static_cast<int>(image.queries.size())).text(), {"A.CENA"}, {}, before);
    }
    maintainAgainst({"HW004 A.CENA", "HW003 A.JINAK", "HW001 A.PRVNI"});
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(image.queries.at(index).row.detailSummary, cases[index].second) << index;
    }
}

// `Udrzba` is called directly, so it must itself notice the open table and the other version; only
// the latter ends with the data being put back.
TEST_F(StoreMaintenance, ChangesNothingWhileATableIsOpenOrTheDeliveryIsAnother) {
    addReport("HW0000001", {"A.PRYC"});
    save();
    for (const bool isOpen : {true, false}) {
        deliver("GEN_SEST", {}, isOpen ? "8.04" : "8.03f");
        const QStringList before = root.storeRows();
        root.messenger.messages.clear();
        table::DataSession colleague;
        if (isOpen) {
            colleague.open(store + "/VX_COND");
        }
        EXPECT_FALSE(maint::Udrzba(root.context));
        EXPECT_EQ(root.wasTold("Data byla vrácena do původního stavu."), !isOpen);
        EXPECT_EQ(root.wasTold("právě pracuje jiný uživatel"), isOpen);
        EXPECT_EQ(root.storeRows(), before);
        // A folder left in the store would block the next start.
        EXPECT_THAT(files::listFolders(store), IsEmpty());
    }
}

TEST_F(StoreMaintenance, AnyFaultLeavesOneWholeStoreAndTheUserIsToldWhich) {
    addReport("HW0000001", {"A.PRYC"});
    save();
    deliver("GEN_SEST", {"CE001 CIS_OSSW.NAZEV"});
    root.folder.write("SESTAVY/HW000001.FRX", "layout");
    // A copy maintained without a fault supplies the new store to compare with, while `root` stays
    // old for the copies below.
    support::TinyRoot maintained(&root);
    ASSERT_TRUE(maint::Udrzba(maintained.context));
    const QStringList oldStore = root.storeRows();
    const QStringList newStore = maintained.storeRows();

    support::atEveryFault([&](support::Fault& fault) {
        support::TinyRoot copy(&root);
        const bool done = copy.runUnder(fault, [&] { return maint::Udrzba(copy.context); });
        const bool isPending = maint::backupOf(copy.context, maint::StoreScope::Maintenance).isComplete();
        EXPECT_EQ(copy.wasTold("skončila chybou"), !done);
        EXPECT_EQ(copy.wasTold("Původní data jsou v adresáři " + copy.folder.path("GEN_SEST/UDRZBA")), isPending);
        EXPECT_FALSE(isPending && copy.wasTold("Data byla vrácena"));
        // Asked before `restart()`, while the struck run's folder, if any, is still there.
        EXPECT_EQ(sestavy::prepareMaintenance(copy.context), !files::isFolder(copy.folder.path("GEN_SEST/UDRZBA")));

        copy.restart();
        // The dropped report's layout may have outlived it.
        const QStringList found = copy.storeRows();
        files::removeFile(copy.folder.path("SESTAVY/HW000001.FRX"));
        // The new store is matched with the rows after the removal and the old one with those
        // before it.
        const QStringList without = copy.storeRows();
        // A program that died after the commit point told nobody, and its change stands.
        EXPECT_TRUE(done ? without == newStore : found == oldStore || (fault.cutOff() && without == newStore))
            << found.join('\n').toStdString();
    });
}

} // namespace
