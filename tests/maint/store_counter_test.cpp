#include "maint/archive/data_archive.h"
#include "maint/archive/data_restore.h"
#include "maint/store/store_archive.h"
#include "maint/store/store_reindex.h"
#include "sestavy/store/definition_store.h"
#include "support/testing.h"
#include "tiny_root.h"

namespace {

using sestavy::QueryId;

class StoreCounter : public testing::Test, public support::TinyRoot {
protected:
    [[nodiscard]] int counter() const {
        table::DataSession session;
        table::Cursor& row = session.open(folder.path("GEN_SEST/VX_ID"));
        return row.first() ? row.text("ID_VALUE").toInt() : -1;
    }
    /// As a counter that lost its last writes, or as a station that issued ids since an archive.
    void setCounter(int value) const {
        table::DataSession session;
        table::Cursor& row = session.open(folder.path("GEN_SEST/VX_ID"));
        const QString digits = QueryId::digits(value, 7);
        row.first() ? row.replace("ID_VALUE", digits) : row.append({{"ID_VALUE", digits}});
    }
};

TEST_F(StoreCounter, NeverGoesBackWithANewStore) {
    ASSERT_TRUE(sestavy::DefinitionStore(folder.path("GEN_SEST")).addQuery({.id = QueryId("HW", 50), .title = "50"}));
    setCounter(7);
    ASSERT_TRUE(maint::reindexStore(context));
    EXPECT_EQ(counter(), 50) << "the highest id in use";

    ASSERT_TRUE(maint::archiveStore(context, archive));
    setCounter(60);
    ASSERT_TRUE(maint::restoreStore(context, archive));
    EXPECT_EQ(counter(), 60) << "the store's archive";

    data.u_ZavriFile();
    ASSERT_TRUE(maint::Archivace(target, maint::ArchiveType::PackedData, archive));
    setCounter(70);
    ASSERT_TRUE(maint::Obnova(target, maint::ArchiveType::PackedData, archive))
        << messenger.texts().join('\n').toStdString();
    EXPECT_EQ(counter(), 70) << "the data's archive";
    EXPECT_TRUE(sestavy::DefinitionStore(folder.path("GEN_SEST")).query(QueryId("HW", 50)));
}

} // namespace
