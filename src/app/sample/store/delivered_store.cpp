/*
 * Fills the tables of a new definition store with the dictionary, the codes and the delivered
 * queries. Each query is split up: its conditions, or its fields and sort order, go to tables of
 * their own, and one row in VX_LIST sums it up. Conditions and summaries name fields by name,
 * which are resolved to ids through the dictionary of the same variant. Rows are appended through
 * one writer per table and committed together at the end.
 */
#include "app/sample/store/delivered_store.h"

#include "app/sample/store/dictionary.h"
#include "app/sample/store/queries.h"
#include "platform/base/error.h"
#include "platform/files/path.h"
#include "platform/table/table_files.h"
#include "sestavy/store/tables.h"

#include <algorithm>

namespace sample {
namespace {

using sestavy::DictionaryField;
using sestavy::QueryId;

/// The eight tables while they are written.
class StoreWriter {
public:
    explicit StoreWriter(const QString& folder) {
        for (const auto& name : sestavy::DefSoubory()) {
            writers_.try_emplace(name, table::tablePath(files::join(folder, name)),
                                 sestavy::storeTableDefinition(name));
        }
    }

    /// `row` has every field, in the table's order.
    void append(const QString& table, const table::Assignments& row) {
        // Only the values are passed on and the field names are dropped, so a row in another order
        // would put values into the wrong fields.
        std::vector<text::Value> values;
        values.reserve(row.size());
        std::ranges::transform(row, std::back_inserter(values), &table::Assignment::value);
        // `at` throws for a table that is not among the store's, instead of starting a new one.
        writers_.at(table).append(values);
    }

    void commit() {
        for (auto& [name, writer] : writers_) {
            writer.commit();
        }
    }

private:
    std::map<QString, table::TableWriter> writers_;
};

// A field name can occur under several data dictionaries, so the file must also begin with the
// query's dictionary id. The first match counts; without one the call throws.
QString fieldIdIn(const std::vector<DictionaryField>& dictionary, const QueryId& query, const QString& name) {
    const auto cDataDic_id = query.dataDicId();
    const auto found = std::ranges::find_if(dictionary, [&](const DictionaryField& field) {
        return field.name == name && field.file.startsWith(cDataDic_id);
    });
    if (found == dictionary.end()) {
        throw platform::Error(platform::UnknownName, name);
    }
    return found->id;
}

// Rows are numbered from 1 in the order of the vector, and that number goes into their key.
void writeSet(StoreWriter& store, const QueryId& id, sestavy::SetKind kind, const std::vector<sestavy::SetRow>& rows) {
    int number = 0;
    for (const auto& row : rows) {
        store.append(sestavy::tableOf(kind), row.values(id.setKey(++number), kind));
    }
}

void writeQuery(StoreWriter& store, const QueryId& id, const DeliveredQuery& query,
                const std::vector<DictionaryField>& dictionary) {
    sestavy::QueryRow row{.id = id, .title = query.title, .isFilter = !query.conditions.empty()};
    // Taken by value, because the field id is filled in on the copy and the delivered query stays
    // constant.
    for (auto [field, condition] : query.conditions) {
        condition.fieldId = fieldIdIn(dictionary, id, field);
        // The counter numbers the conditions from 1 and ends as their total, which the row in
        // VX_LIST records.
        store.append("VX_COND", condition.values(id.conditionKey(++row.conditionCount)));
    }
    // A query with conditions is a filter and gets no output, fields or sort order, even if the
    // delivered query names some.
    if (!row.isFilter) {
        row.outputCode = sestavy::infoOf(query.output).code;
        row.outputName = query.outputName;
        row.browse = false;
        row.printDirection = sestavy::PrintDirection::Screen;
        writeSet(store, id, sestavy::SetKind::Fields, query.fields);
        writeSet(store, id, sestavy::SetKind::Sort, query.sort);
    }
    if (query.output == sestavy::OutputType::DetailSummary) {
        row.detailSummary = {1,
                             {fieldIdIn(dictionary, id, query.groupField)},
                             fieldIdIn(dictionary, id, query.summaryField),
                             sestavy::TotalKind::Sum};
    }
    // Written last, since the steps above complete the row.
    store.append("VX_LIST", row.values());
}

} // namespace

void writeDeliveredStore(const QString& folder, host::Variant variant) {
    StoreWriter store(folder);
    const auto dictionary = deliveredDictionary(variant);
    // Goes in before the fields, so the version is the first row of VX_U_DIC. VX_DICT does not get
    // it and is one row shorter.
    store.append("VX_U_DIC", DictionaryField{.file = sestavy::storeVersion, .pickable = false}.values());
    for (const auto& field : dictionary) {
        const auto row = field.values();
        store.append("VX_DICT", row);
        store.append("VX_U_DIC", row);
    }
    for (const auto& code : deliveredCodes()) {
        store.append("VX_CODES", code.values());
    }
    // Runs on through all queries without starting again for each dictionary. A query's number is
    // therefore its place in the delivered list, and inserting one in the middle renumbers those
    // behind it.
    int counter = 0;
    for (const auto& query : deliveredQueries()) {
        writeQuery(store, QueryId(query.cDataDic_id, ++counter), query, dictionary);
    }
    // Stores the last number given out: 12 after twelve queries, 0 if there were none.
    store.append("VX_ID", {{"ID_VALUE", QueryId::digits(counter, 7)}, {"FIELD_ID", ""}, {"F_QUERY_ID", ""}});
    // An unknown field name throws before this point, so nothing is committed from a list that
    // cannot be resolved.
    store.commit();
}

} // namespace sample
