/*
 * Checks that the counter in VX_ID stays at or above the ids in use, so that a newly issued query
 * id does not repeat one that some table still holds. The fixture is itself a root with a store,
 * and its helpers write the counter and stray rows straight into the tables, past the store's own
 * code. The parameterized test puts one report in place, lets the case spoil or stage something,
 * runs one kind of work and compares the next issued id. The last test follows the stored counter
 * through a reindex and two restores, each step starting from what the previous one left.
 */
#include "maint/archive/data_archive.h"
#include "maint/archive/data_restore.h"
#include "maint/store/store_archive.h"
#include "maint/store/store_image.h"
#include "maint/store/store_reindex.h"
#include "platform/files/disk.h"
#include "sestavy/menu/delivery.h"
#include "sestavy/store/definition_store.h"
#include "sestavy/store/tables.h"
#include "support/testing.h"
#include "tiny_root.h"

namespace {

using sestavy::QueryId;

class StoreCounter : public testing::Test, public support::TinyRoot {
public:
    [[nodiscard]] int counter() const {
        table::DataSession session;
        table::Cursor& row = session.open(folder.path("GEN_SEST/VX_ID"));
        // A missing row gives -1, which keeps it apart from a counter of 0.
        return row.first() ? row.text("ID_VALUE").toInt() : -1;
    }
    /// As a counter that lost its last writes, or as a station that issued ids since an archive.
    void setCounter(int value) const {
        table::DataSession session;
        table::Cursor& row = session.open(folder.path("GEN_SEST/VX_ID"));
        const QString digits = QueryId::digits(value, 7);
        // An existing row is overwritten and a new one added only when there is none, so repeated
        // calls leave a single counter row.
        row.first() ? row.replace("ID_VALUE", digits) : row.append({{"ID_VALUE", digits}});
    }
    /// As a store that never issued an id, or whose counter row was lost.
    void removeCounter() const {
        table::DataSession session;
        session.open(folder.path("GEN_SEST/VX_ID"), {.exclusive = true}).clear();
    }
    /// A row that a deleted definition left behind. Keys of conditions and sets begin with the id.
    void addOrphan(const char* table, int counter) const {
        table::DataSession session;
        // Counter 80 gives the key HW000008001, in which the last two digits are not part of the
        // id. No query is added with it, so this table alone tells that 80 was used.
        session.open(folder.path("GEN_SEST/") + table).append({{"F_QUERY_ID", QueryId("HW", counter).text() + "01"}});
    }
    /// A delivery of the store's version, with a counter of its own, waiting in the staging folder.
    void stageDeliveryWithCounter(int value) const {
        const QString staging = folder.path("UDR_SEST");
        files::makeFolder(staging);
        maint::writeDelivery(staging, {{.file = sestavy::storeVersion}});
        sestavy::MT_("VX_ID", staging);
        table::DataSession session;
        session.open(staging + "/VX_ID").append({{"ID_VALUE", QueryId::digits(value, 7)}});
    }
    // Really issues an id, unlike counter(), which only reads the row. The two letters in front
    // are cut off: HW0000081 gives 81.
    [[nodiscard]] int issued() const {
        const auto issue = sestavy::DefinitionStore(folder.path("GEN_SEST")).issueQueryId("HW");
        return issue.id.text().mid(2).toInt();
    }
};

// What is run between the arrangement of a case and the issue of the next id.
enum class Work { None, Reindex, StoreRestore, Delivery };

struct CounterCase {
    const char* name;
    // Runs when the report and the counter of 50 are already there, so a case may overrule either.
    std::function<void(StoreCounter&)> arrange;
    Work work;
    int next; ///< The counter of the id that is issued afterwards.
};

// GoogleTest finds this function by its name and prints the case's name in place of its raw bytes.
void PrintTo(const CounterCase& row, std::ostream* out) {
    *out << row.name;
}

// StoreCounter is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CounterRule : public StoreCounter, public testing::WithParamInterface<CounterCase> {};

// A report HW0000050 is there in each case.
TEST_P(CounterRule, TheNextIdPassesEveryIdInTheTablesAndTheOldCounter) {
    const CounterCase& row = GetParam();
    ASSERT_TRUE(sestavy::DefinitionStore(folder.path("GEN_SEST")).addQuery({.id = QueryId("HW", 50), .title = "50"}));
    // The report was added with a ready-made id, so the counter is set by hand to agree with it.
    setCounter(50);
    row.arrange(*this);
    switch (row.work) {
    case Work::None: break;
    case Work::Reindex: ASSERT_TRUE(maint::reindexStore(context)); break;
    case Work::StoreRestore: ASSERT_TRUE(maint::restoreStore(context, archive)); break;
    case Work::Delivery:
        ASSERT_TRUE(sestavy::prepareMaintenance(context)) << messenger.texts().join('\n').toStdString();
    }
    EXPECT_EQ(issued(), row.next);
}

INSTANTIATE_TEST_SUITE_P(Cases, CounterRule,
                         testing::Values(CounterCase{"IssueWithoutACounterPassesAConditionsId",
                                                     [](StoreCounter& store) {
                                                         // With no counter to go by, the next id has to come
                                                         // from the rows: the condition's 80 is above the
                                                         // report's 50, so 81 follows. The next two cases do
                                                         // the same with the other two tables, so leaving out
                                                         // any of the three would fail a case.
                                                         store.removeCounter();
                                                         store.addOrphan("VX_COND", 80);
                                                     },
                                                     Work::None, 81},
                                         CounterCase{"IssueWithoutACounterPassesAFieldSetsId",
                                                     [](StoreCounter& store) {
                                                         store.removeCounter();
                                                         store.addOrphan("VX_F_SET", 70);
                                                     },
                                                     Work::None, 71},
                                         CounterCase{"IssueWithoutACounterPassesASortSetsId",
                                                     [](StoreCounter& store) {
                                                         store.removeCounter();
                                                         store.addOrphan("VX_S_SET", 60);
                                                     },
                                                     Work::None, 61},
                                         CounterCase{"ReindexWithoutACounterMakesOneAboveTheRows",
                                                     [](StoreCounter& store) {
                                                         // The counter holds the last id used, not the next
                                                         // one: the reindex arrives at 80 and the issue adds
                                                         // one, giving 81 and not 82.
                                                         store.removeCounter();
                                                         store.addOrphan("VX_COND", 80);
                                                     },
                                                     Work::Reindex, 81},
                                         CounterCase{"RestoreWhereTheOldCounterIsZero",
                                                     [](StoreCounter& store) {
                                                         store.removeCounter();
                                                         store.addOrphan("VX_S_SET", 80);
                                                         // Archived only after the stray row is in, so that
                                                         // the cabinet holds it and the restore brings it
                                                         // back. A failed ASSERT here leaves only this
                                                         // lambda; the test itself would go on to the
                                                         // restore.
                                                         ASSERT_TRUE(maint::archiveStore(store.context, store.archive));
                                                     },
                                                     Work::StoreRestore, 81},
                                         CounterCase{"DeliveryWithACounterBelowTheOldOne",
                                                     [](StoreCounter& store) {
                                                         // Three values compete: the report's 50, the old
                                                         // counter's 60 and the delivered 5. The highest
                                                         // counts, so 61 follows; going on from 5 would lead
                                                         // back through ids already issued.
                                                         store.setCounter(60);
                                                         store.stageDeliveryWithCounter(5);
                                                     },
                                                     Work::Delivery, 61}),
                         [](const testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

TEST_F(StoreCounter, NeverGoesBackWithANewStore) {
    ASSERT_TRUE(sestavy::DefinitionStore(folder.path("GEN_SEST")).addQuery({.id = QueryId("HW", 50), .title = "50"}));
    // Below the report's 50, as after lost writes; the reindex has to raise it.
    setCounter(7);
    ASSERT_TRUE(maint::reindexStore(context));
    EXPECT_EQ(counter(), 50) << "the highest id in use";

    ASSERT_TRUE(maint::archiveStore(context, archive));
    // The archive was made with the counter at 50. Raising it to 60 stands for ids issued since,
    // which the restore must not make available again.
    setCounter(60);
    ASSERT_TRUE(maint::restoreStore(context, archive));
    EXPECT_EQ(counter(), 60) << "the store's archive";

    // From here the same is tried with the archive of the data: it is made at 60, the counter
    // moves on to 70, and 70 must remain.
    data.u_ZavriFile();
    ASSERT_TRUE(maint::Archivace(target, maint::ArchiveType::PackedData, archive));
    setCounter(70);
    ASSERT_TRUE(maint::Obnova(target, maint::ArchiveType::PackedData, archive))
        << messenger.texts().join('\n').toStdString();
    EXPECT_EQ(counter(), 70) << "the data's archive";
    // The report has come through the reindex and both restores, so the counter was not kept at
    // the cost of the definitions.
    EXPECT_TRUE(sestavy::DefinitionStore(folder.path("GEN_SEST")).query(QueryId("HW", 50)));
}

} // namespace
