#include "app/sample/schema.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/joins/join_rules.h"
#include "sestavy/store/tables.h"
#include "support/sample/both_variants.h"

namespace {

using namespace sestavy;

SUITE_IN_BOTH_VARIANTS(DeliveredStore);

TEST_P(DeliveredStore, EveryDictionaryRowNamesAFieldOfItsTypeAndHasItsDeliveredCopy) {
    auto& dictionary = root.store("VX_DICT");
    auto& delivered = root.store("VX_U_DIC");
    EXPECT_EQ(delivered.text("FIELD_FILE"), "8.04");
    QStringList keys;
    for (; !dictionary.atEnd(); dictionary.next()) {
        const auto row = DictionaryField::read(dictionary);
        const auto name = FieldName::of(row.name);
        const auto& schema = root.data(name.table).schema();
        const auto& field = schema[schema.indexOf(name.field)];
        ASSERT_EQ(letterOf(row.type), letterOf(field.type)) << row.name.toStdString();
        ASSERT_EQ(row.length, row.type == FieldKind::Text ? field.width : 0) << row.name.toStdString();
        ASSERT_EQ(row.description, name.description());
        ASSERT_NE(name.field, "HESLO");
        ASSERT_TRUE(delivered.next() && DictionaryField::read(delivered) == row) << row.name.toStdString();
        keys << row.file << row.id << row.file.left(2) + row.name;
    }
    EXPECT_GT(keys.size(), 3000);
    EXPECT_EQ(keys.removeDuplicates(), 0);
}

TEST_P(DeliveredStore, EveryIdHasAFilterThatSelectsAllItsRows) {
    DefinitionStore store(storeFolder(root.folder.path()));
    for (const auto& id : dataDicIds()) {
        QString title;
        Conditions conditions;
        ASSERT_TRUE(VX_REST(store, root.messenger, store.queries(id).front().id, title, conditions));
        auto& table = root.data(mainTableOf(id));
        const int rows = table.count();
        table.setFilter(filterString(conditions));
        EXPECT_EQ(title, "Vše");
        EXPECT_TRUE(rows > 0 && table.count() == rows) << id.toStdString();
    }
    // The counter stands behind the delivered queries.
    const int delivered = root.store("VX_LIST").rowCount();
    EXPECT_EQ(store.issueQueryId("HW").id, QueryId("HW", delivered + 1));
}

} // namespace
