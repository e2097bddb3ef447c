/*
 * Checks the report store of a sample root, once for each host variant. The first test walks the
 * dictionary and its delivered copy in step and holds both against the schemas of the tables. The
 * second loads the first query of an id and expects it to leave the main table whole. The third
 * puts a callback where a user would be, so that a run starts when the generator asks for its
 * set-up; the messages gathered on the way are judged after the loop.
 */
#include "app/sample/schema.h"
#include "platform/files/disk.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/joins/join_rules.h"
#include "sestavy/store/tables.h"
#include "support/sample/both_variants.h"
#include "support/sample/scripted_windows.h"

#include <ranges>
#include <set>

namespace {

using namespace sestavy;

SUITE_IN_BOTH_VARIANTS(DeliveredStore);

TEST_P(DeliveredStore, EveryDictionaryRowNamesAFieldOfItsTypeAndHasItsDeliveredCopy) {
    auto& dictionary = root.store("VX_DICT");
    auto& delivered = root.store("VX_U_DIC");
    // The copy has a row of its own before the field rows, and this reads it. The loop therefore
    // calls next() on the copy before it compares.
    EXPECT_EQ(delivered.text("FIELD_FILE"), "8.04");
    QStringList keys;
    for (; !dictionary.atEnd(); dictionary.next()) {
        const auto row = DictionaryField::read(dictionary);
        const auto name = FieldName::of(row.name);
        const auto& schema = root.data(name.table).schema();
        const auto& field = schema[schema.indexOf(name.field)];
        ASSERT_EQ(letterOf(row.type), letterOf(field.type)) << row.name.toStdString();
        // Only a text field has a length here; a row of another type must say 0 whatever the width
        // in the schema.
        ASSERT_EQ(row.length, row.type == FieldKind::Text ? field.width : 0) << row.name.toStdString();
        ASSERT_EQ(row.description, name.description());
        ASSERT_NE(name.field, "HESLO");
        ASSERT_TRUE(delivered.next() && DictionaryField::read(delivered) == row) << row.name.toStdString();
        // Three keys per row, so more than 3000 keys mean more than 1000 rows.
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
        // Counted before the filter is set, as count() follows it. The check on zero below keeps
        // an empty table from passing.
        const int rows = table.count();
        table.setFilter(filterString(conditions));
        EXPECT_EQ(title, "Vše");
        EXPECT_TRUE(rows > 0 && table.count() == rows) << id.toStdString();
    }
    // The counter stands behind the delivered queries.
    const int delivered = root.store("VX_LIST").rowCount();
    EXPECT_EQ(store.issueQueryId("HW").id, QueryId("HW", delivered + 1));
}

TEST_P(DeliveredStore, EveryReportRunsAndEveryFilterServesOne) {
    support::ScriptedWindows windows;
    std::set<OutputType> types;
    windows.onSetup = [&](RunContext& run) {
        const auto title = run.cQueryTitle.toStdString();
        EXPECT_EQ(run.aFld_list.size(), run.generator.store.setRows(run.cQuery_id, SetKind::Fields).size()) << title;
        EXPECT_EQ(runReport(run), RunOutcome::Executed) << title;
        EXPECT_TRUE(!usesLayout(run.cOutput_type) || files::isFile(run.layoutPath())) << title;
        types.insert(run.cOutput_type);
    };
    windows.onAskValue = [](Condition& condition) {
        condition.value = R"("N" )";
        return true;
    };
    for (const auto& id : dataDicIds()) {
        Generator generator(root.context, windows, windows, id);
        std::vector<QueryRow> filters;
        std::vector<QueryRow> reports;
        for (const auto& query : generator.store.queries(id)) {
            (query.isFilter ? filters : reports).push_back(query);
        }
        // With 10 reports and 4 filters this makes 10 + 3 = 13 runs instead of 40: each report
        // gets the first filter, and the first report gets the other filters.
        for (const auto& report : reports) {
            EXPECT_TRUE(VX_SQL(generator, report.id, filters.front().id));
        }
        for (const auto& filter : filters | std::views::drop(1)) {
            EXPECT_TRUE(VX_SQL(generator, reports.at(0).id, filter.id)) << filter.title.toStdString();
        }
    }
    for (const auto& message : root.messenger.messages) {
        EXPECT_NE(message.icon, platform::Icon::Stop) << message.text.toStdString();
    }
    EXPECT_THAT(types, testing::IsSupersetOf({OutputType::Report, OutputType::FormReport, OutputType::DetailSummary,
                                              OutputType::Browse}));
    EXPECT_TRUE(root.folder.read("TISK/INVENTURA.CSV").startsWith("MISTO_CS,CISLO,"));
}

} // namespace
