/*
 * Loads the tables of the definition store into vectors and writes them back as new tables,
 * through two templates that take a row reader or a source of field assignments. Conditions and
 * set rows keep the text key that ties them to a query. Adding the default filter changes the
 * vectors alone, so a caller has to call `write` before it reaches the disk. The delivered
 * dictionary goes through the same two templates.
 */
#include "maint/store/store_image.h"

#include "platform/base/error.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/data_session.h"
#include "platform/text/strings.h"
#include "sestavy/store/id_counter.h"
#include "sestavy/store/tables.h"

#include <algorithm>

namespace maint {
namespace {

using sestavy::DictionaryField;
using sestavy::QueryId;

constexpr auto defaultTitle = "Vše";

QString pathOf(const QString& folder, const QString& name) {
    return files::join(folder, name + ".DBF");
}

template <typename Read>
auto readRows(const QString& folder, const QString& name, Read read) {
    table::DataSession session;
    // The rows pass through a cursor with the program's own schema, so `read` meets the fields it
    // expects whatever columns the file on disk has.
    table::Cursor& present = session.createCursor("PRESENT", sestavy::storeTableDefinition(name).schema);
    present.appendFrom(session.open(pathOf(folder, name), {.readOnly = true, .bare = true}));
    std::vector<decltype(read(present))> rows;
    for (bool found = present.first(); found; found = present.next()) {
        rows.push_back(read(present));
    }
    return rows;
}

template <typename Row, typename Values>
void writeRows(const QString& folder, const QString& name, const std::vector<Row>& rows, Values valuesOf) {
    const table::TableDefinition& definition = sestavy::storeTableDefinition(name);
    // One empty value for each schema field, in schema order. Every row starts from a copy, so a
    // field that `valuesOf` leaves out is written empty.
    std::vector<text::Value> blank;
    for (const table::Field& field : definition.schema) {
        blank.push_back(text::Value::empty(field.shape().type));
    }
    table::TableWriter writer(pathOf(folder, name), definition);
    for (const Row& row : rows) {
        std::vector<text::Value> values = blank;
        // `std::invoke` lets `valuesOf` be a lambda, a member function or a data member such as
        // `&StoredQuery::stored`. It may name only fields of the table's definition, since the
        // index is used as it comes.
        for (const auto& [field, value] : std::invoke(valuesOf, row)) {
            values[static_cast<std::size_t>(definition.schema.indexOf(field))] = value;
        }
        writer.append(values);
    }
    writer.commit();
}

StoredQuery readQuery(const table::Cursor& row) {
    StoredQuery query{sestavy::QueryRow::read(row)};
    // All columns are kept beside the parsed row because `write` takes only `stored`: a change
    // made to `row` alone would not reach the disk.
    for (const table::Field& field : row.schema()) {
        query.stored.push_back({field.name, row.value(field.name)});
    }
    return query;
}

StoredCondition readCondition(const table::Cursor& row) {
    return {row.text("F_QUERY_ID"), sestavy::ConditionRow::read(row)};
}

StoredCounter readCounter(const table::Cursor& row) {
    return {row.text("ID_VALUE"), row.text("FIELD_ID"), row.text("F_QUERY_ID")};
}

// The two set tables differ in the name of their mark column. The closure keeps the bare pointer,
// so the text must outlive it, as a string literal does.
auto setReader(const char* markField) {
    return [markField](const table::Cursor& row) {
        return StoredSetRow{row.text("F_QUERY_ID"), row.text("FIELD_NAME"), row.text(markField)};
    };
}

auto setValues(const char* markField) {
    return [markField](const StoredSetRow& row) {
        return table::Assignments{{"F_QUERY_ID", row.key}, {"FIELD_NAME", row.fieldName}, {markField, row.mark}};
    };
}

// Gives out the next free number as an id of the group and moves the counter on in memory.
QueryId issueQueryId(StoreImage& store, const QString& group) {
    // Without a counter row the start is worked out from the keys of all rows, so conditions and
    // set rows whose query is gone count as well.
    if (store.counter.empty()) {
        QStringList keys;
        for (const StoredQuery& query : store.queries) {
            keys << query.row.id.text();
        }
        for (const StoredCondition& condition : store.conditions) {
            keys << condition.key;
        }
        for (const auto* set : {&store.fieldSets, &store.sortSets}) {
            for (const StoredSetRow& row : *set) {
                keys << row.key;
            }
        }
        store.counter.push_back({QString::number(sestavy::counterFloor(keys, 0, 0))});
    }
    StoredCounter& counter = store.counter.front();
    // A counter that is behind must give neither the id of a definition, whose rows the caller would take for stale
    // ones, nor one whose layouts would have the names of a report's.
    const auto isTaken = [&](int number) {
        return std::ranges::any_of(store.queries, [&](const StoredQuery& query) {
            return QueryId(group, number).sharesLayoutNamesWith(query.row.id);
        });
    };
    // With the counter at 41, number 42 is tried first, then 43 if a stored query shares layout
    // names with 42. Text that is not a number converts to 0, so the search then begins at 1.
    int issued = counter.value.toInt() + 1;
    for (; issued <= QueryId::lastCounter && isTaken(issued); ++issued) {
    }
    // Numbers at or below the counter are not tried again, so this can be reached while lower ones
    // are free. The throw comes before the counter's value is changed.
    if (issued > QueryId::lastCounter) {
        throw platform::Error(platform::NumericOverflow, "VX_ID.ID_VALUE");
    }
    counter.value = QueryId::digits(issued, 7);
    counter.queryId = QueryId(group, issued).text();
    return QueryId(counter.queryId);
}

} // namespace

const DictionaryField* findField(const Dictionary& dictionary, const QString& group, const QString& name) {
    // The group is matched as a prefix of the file code, and the first match in row order wins.
    // The result points into `dictionary`, so it holds only while that vector is neither changed
    // nor destroyed.
    const auto found = std::ranges::find_if(dictionary, [&](const DictionaryField& field) {
        return field.file.startsWith(group, Qt::CaseInsensitive) && text::sameName(field.name.trimmed(), name);
    });
    return found == dictionary.end() ? nullptr : &*found;
}

void StoreImage::read(const QString& folder, Missing missing) {
    const auto take = [&](auto& rows, const QString& name, auto readRow) {
        // A table that is there replaces the whole vector. With `StaysAsItIs`, a missing one
        // leaves the rows that the image held before the call.
        if (missing == Missing::Fails || files::isFile(pathOf(folder, name))) {
            rows = readRows(folder, name, readRow);
        }
    };
    take(dictionary, "VX_DICT", DictionaryField::read);
    take(queries, "VX_LIST", readQuery);
    take(conditions, "VX_COND", readCondition);
    take(fieldSets, "VX_F_SET", setReader("F_GROUP"));
    take(sortSets, "VX_S_SET", setReader("DESCENDING"));
    take(counter, "VX_ID", readCounter);
}

void StoreImage::write(const QString& folder) const {
    writeRows(folder, "VX_DICT", dictionary, &DictionaryField::values);
    writeRows(folder, "VX_LIST", queries, &StoredQuery::stored);
    writeRows(folder, "VX_COND", conditions, [](const StoredCondition& row) { return row.row.values(row.key); });
    writeRows(folder, "VX_F_SET", fieldSets, setValues("F_GROUP"));
    writeRows(folder, "VX_S_SET", sortSets, setValues("DESCENDING"));
    writeRows(folder, "VX_ID", counter, [](const StoredCounter& row) {
        return table::Assignments{{"ID_VALUE", row.value}, {"FIELD_ID", row.fieldId}, {"F_QUERY_ID", row.queryId}};
    });
}

void StoreImage::addDefaultFilter(const DictionaryField& key) {
    const QString group = groupOf(key.file);
    // A query with the default title counts only if it is a filter with exactly one condition;
    // what that condition says is not looked at.
    if (std::ranges::any_of(queries, [&](const StoredQuery& query) {
            const sestavy::QueryRow& row = query.row;
            return row.id.dataDicId() == group && row.title.trimmed() == defaultTitle && row.isFilter &&
                   row.conditionCount == 1;
        })) {
        return;
    }
    const QueryId id = issueQueryId(*this, group);
    std::erase_if(queries, [&](const StoredQuery& stale) { return stale.row.id == id; });
    // The search for a free number looks at the queries only, so conditions left by a query that
    // is gone may bear this id. They would otherwise become part of the new filter.
    std::erase_if(conditions, [&](const StoredCondition& stale) { return ownerOf(stale.key) == id; });
    queries.push_back({{.id = id, .title = defaultTitle, .isFilter = true, .conditionCount = 1},
                       {{"F_QUERY_ID", id.text()},
                        {"F_DESCRIP", defaultTitle},
                        {"F_COND_SUM", 1},
                        {"F_BROWSE", true},
                        {"FILTR", true}}});
    // Reads as `EMPTY(field) = .F.`, which holds for rows where the field has a value. Its key is
    // built with number 1, in step with the condition count of 1 above.
    conditions.push_back({id.conditionKey(1),
                          {.fieldId = key.id,
                           .left = "EMPTY(" + sestavy::FieldName::of(key.name).text() + ')',
                           .operatorText = "=",
                           .value = ".F.",
                           .code = sestavy::OperatorCode::NotEmpty}});
}

QString deliveryIn(const QString& folder) {
    return pathOf(folder, "VX_U_DIC");
}

Dictionary readDelivery(const QString& folder) {
    return readRows(folder, "VX_U_DIC", DictionaryField::read);
}

void writeDelivery(const QString& folder, const Dictionary& rows) {
    writeRows(folder, "VX_U_DIC", rows, &DictionaryField::values);
}

} // namespace maint
