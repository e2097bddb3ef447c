/*
 * Builds the rows of a test store from short texts and turns stored rows back into such texts. The
 * `add` methods only append to `image`, and nothing reaches the disk until `save()`; `deliver`
 * writes to its folder at once.
 */
#include "old_store.h"

#include "platform/files/disk.h"

namespace support {

using sestavy::DictionaryField;
using sestavy::QueryId;

maint::Dictionary OldStore::dictionaryOf(const QStringList& rows, int firstId) {
    maint::Dictionary dictionary;
    for (const QString& row : rows) {
        // The name is all that follows the first space, so a row without one, such as the version
        // "8.04", gets an empty name.
        const QString name = row.section(' ', 1);
        dictionary.push_back({.file = row.section(' ', 0, 0),
                              .name = name,
                              .type = sestavy::FieldKind::Text,
                              .length = 8,
                              .description = sestavy::FieldName::of(name).description(),
                              .id = sestavy::fieldIdOf(firstId++)});
    }
    return dictionary;
}

void OldStore::deliver(const QString& folder, const QStringList& rows, const QString& version) {
    files::makeFolder(root.folder.path(folder));
    // The version is the first row and takes id 100, which is why the delivered fields start at
    // 101.
    maint::writeDelivery(root.folder.path(folder), dictionaryOf(QStringList{version} + rows, 100));
}

// Each condition needs both bars, since three parts are read; "||" gives three empty ones. An
// empty operator stands for `InList`.
void OldStore::addFilter(const QString& id, const QStringList& conditions) {
    sestavy::QueryRow filter{.id = QueryId(id), .title = "Filtr", .isFilter = true};
    for (const QString& condition : conditions) {
        const QStringList texts = condition.split('|');
        const auto code = texts[1].isEmpty() ? sestavy::OperatorCode::InList : sestavy::OperatorCode::Equal;
        image.conditions.push_back({filter.id.conditionKey(++filter.conditionCount),
                                    {.left = texts[0], .operatorText = texts[1], .value = texts[2], .code = code}});
    }
    // Added after the loop, because the row and its values must carry the final `conditionCount`.
    image.queries.push_back({filter, filter.values()});
}

// Output and sort rows are each numbered from 1 in the order given, and repeated names are kept.
void OldStore::addReport(const QString& id, const QStringList& fields, const QStringList& sort,
                         const sestavy::DetailSummary& summary) {
    const sestavy::QueryRow report{.id = QueryId(id), .title = "Sestava", .detailSummary = summary};
    image.queries.push_back({report, report.values()});
    for (int row = 0; const QString& name : fields) {
        image.fieldSets.push_back({report.id.setKey(++row), name});
    }
    for (int row = 0; const QString& name : sort) {
        image.sortSets.push_back({report.id.setKey(++row), name, "X"});
    }
}

// Matches by the start of the code, so "HW" finds HW001 and HW002; sorted, so the dictionary's
// order does not show.
QStringList OldStore::rowsOf(const QString& group) const {
    QStringList rows;
    for (const DictionaryField& row : image.dictionary) {
        if (row.file.startsWith(group)) {
            rows << row.file + ' ' + row.name;
        }
    }
    rows.sort();
    return rows;
}

// An empty id matches every condition.
QStringList OldStore::conditionsOf(const QString& id) const {
    QStringList conditions;
    for (const auto& [key, row] : image.conditions) {
        if (key.startsWith(id)) {
            conditions << row.left + '|' + row.operatorText + '|' + row.value;
        }
    }
    return conditions;
}

QStringList OldStore::queryIds() const {
    QStringList ids;
    for (const maint::StoredQuery& query : image.queries) {
        ids << query.row.id.text();
    }
    return ids;
}

QStringList OldStore::rowsOf(const std::vector<maint::StoredSetRow>& set) {
    QStringList rows;
    for (const maint::StoredSetRow& row : set) {
        // Rows without a mark would end in a space, hence the trimming.
        rows << (row.key + ' ' + row.fieldName + ' ' + row.mark).trimmed();
    }
    return rows;
}

// An unknown field comes back as a default one, so a test can compare it without checking for
// null.
DictionaryField OldStore::field(const QString& group, const QString& name) const {
    const DictionaryField* found = maint::findField(image.dictionary, group, name);
    return found != nullptr ? *found : DictionaryField{};
}

} // namespace support
