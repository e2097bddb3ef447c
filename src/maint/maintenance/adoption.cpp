/*
 * Rewrites an image of the stored queries so that it fits a newly delivered field dictionary. Old
 * names are brought up to date first; then conditions, output fields, sort fields and summaries
 * are dealt with in turn, and what has lost its field is dropped or reduced. Output and sort
 * fields are matched by name, while summaries have their field ids translated by way of the field
 * codes. The old dictionary is replaced last, because that translation still reads it.
 */
#include "maint/maintenance/adoption.h"

#include "maint/maintenance/condition_fields.h"
#include "maint/upgrade/renaming.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace maint {
namespace {

using sestavy::DictionaryField;
using sestavy::QueryId;
using Names = QSet<QString>;

// Names and codes are compared in this form, so " ce.nazev" and "CE.NAZEV" count as equal.
QString plain(const QString& name) {
    return name.trimmed().toUpper();
}

/// Queries may have been restored from an archive that is older than the last upgrade.
void catchUp(StoreImage& store, const Dictionary& delivered) {
    // This must come before any matching: a set row that still had an old name would be unknown to
    // pruneSets and be left out.
    for (const Renaming& renaming : {repairsSplit(), documentLinksSplit(), systemsRenamed()}) {
        renameInQueries(store, renaming);
    }
    if (const DictionaryField* key = findField(delivered, "CE", "CIS_OSSW.NAZEV")) {
        store.addDefaultFilter(*key);
    }
}

template <typename Row>
void dropRowsOf(const QueryId& query, std::vector<Row>& rows) {
    std::erase_if(rows, [&](const Row& row) { return ownerOf(row.key) == query; });
}

void dropFromList(const QueryId& query, StoreImage& store) {
    std::erase_if(store.queries, [&](const StoredQuery& stored) { return stored.row.id == query; });
}

void dropInvalidFilters(StoreImage& store) {
    Names invalid;
    for (const StoredCondition& condition : store.conditions) {
        // One condition without a field id is enough to drop the whole query. The queries are
        // gathered first, because the loop below erases from the vector that is read here.
        if (condition.row.fieldId.isEmpty()) {
            invalid << ownerOf(condition.key).text();
        }
    }
    for (const QString& query : invalid) {
        dropFromList(QueryId(query), store);
        dropRowsOf(QueryId(query), store.conditions);
    }
}

/// Leaves out the rows with unknown fields and closes their gaps. Returns the queries that have no row left.
std::vector<QueryId> pruneSets(std::vector<StoredSetRow>& rows, const Names& known) {
    struct Tally {
        int kept = 0;
        int leftOut = 0;
    };
    std::map<QString, Tally> tallies;
    std::vector<StoredSetRow> kept;
    // The renumbering below needs key order, since each kept row moves up by the number of its
    // query's rows left out before it. Of rows 1, 2 and 3 with 2 unknown, row 3 gets 3 - 1 = 2.
    std::ranges::stable_sort(rows, {}, &StoredSetRow::key);
    for (const StoredSetRow& row : rows) {
        const QueryId owner = ownerOf(row.key);
        Tally& tally = tallies[owner.text()];
        if (known.contains(plain(row.fieldName))) {
            kept.push_back(
                {owner.setKey(row.key.mid(QueryId::length).toInt() - tally.leftOut), row.fieldName, row.mark});
            ++tally.kept;
        } else {
            ++tally.leftOut;
        }
    }
    rows = std::move(kept);

    std::vector<QueryId> emptied;
    for (const auto& [query, tally] : tallies) {
        if (tally.kept == 0 && !query.isEmpty()) {
            emptied.emplace_back(query);
        }
    }
    return emptied;
}

/// The new id for each old one. A row is the same in both dictionaries when its code is, whatever its name.
QHash<QString, QString> newIdsOf(const Dictionary& old, const Dictionary& delivered) {
    QHash<QString, QString> idByCode;
    // Going backwards lets the first of several fields with the same code win, since it is written
    // last.
    for (auto field = delivered.rbegin(); field != delivered.rend(); ++field) {
        idByCode[plain(field->file)] = field->id;
    }
    QHash<QString, QString> newIds;
    for (const DictionaryField& field : old) {
        // A code that was not delivered gives an empty id, which rekey takes as a lost field.
        newIds[field.id] = idByCode.value(plain(field.file));
    }
    return newIds;
}

void rekey(sestavy::DetailSummary& summary, const QHash<QString, QString>& newIds) {
    QStringList groups;
    for (const QString& id : summary.groupFields) {
        if (!id.isEmpty()) {
            groups << newIds.value(id);
        }
    }
    // removeAll takes out the lost groups and returns their number. With three groups and the
    // second lost, the other two move together and levels falls from 3 to 2.
    summary.levels = std::max(0, summary.levels - static_cast<int>(groups.removeAll(QString())));
    if (!summary.summaryField.isEmpty()) {
        // A summary field that is lost, or has no level left, ends the total; without a total, the
        // levels and groups are cleared as well.
        summary.summaryField = summary.levels > 0 ? newIds.value(summary.summaryField) : QString();
        if (summary.summaryField.isEmpty()) {
            summary.total = sestavy::TotalKind::None;
        }
    }
    if (summary.total == sestavy::TotalKind::None) {
        summary.levels = 0;
        groups.clear();
    }
    // value() gives an empty string past the end, so there are three entries however few groups
    // are left.
    summary.groupFields = {groups.value(0), groups.value(1), groups.value(2)};
}

void rekeySummaries(StoreImage& store, const Dictionary& delivered) {
    const QHash<QString, QString> newIds = newIdsOf(store.dictionary, delivered);
    for (StoredQuery& query : store.queries) {
        sestavy::DetailSummary& summary = query.row.detailSummary;
        if (!summary.summaryField.isEmpty() || !std::ranges::all_of(summary.groupFields, &QString::isEmpty)) {
            rekey(summary, newIds);
            std::ranges::copy(summary.values(), std::back_inserter(query.stored));
        }
    }
    dropFromList(QueryId(), store);
}

Names namesIn(const Dictionary& dictionary) {
    Names names;
    for (const DictionaryField& field : dictionary) {
        names << plain(field.name);
    }
    // Otherwise a dictionary row with a blank name would make set rows with a blank field name
    // count as known.
    names.remove({});
    return names;
}

} // namespace

void adoptDictionary(StoreImage& store, Dictionary delivered, platform::Messenger& messenger, Stages& stages) {
    stages.enter("Oprava položek ...", "Oprava položek");
    catchUp(store, delivered);

    messenger.notice("Zjištění platných položek ...");
    rekeyConditions(store.conditions, delivered, stages);
    stages.enter("Rušení neplatných položek VX_COND ...", "Rušení VX_COND");
    dropInvalidFilters(store);

    stages.enter("Rušení neplatných položek VX_F_SET ...", "Rušení VX_F_SET");
    const Names known = namesIn(delivered);
    for (const QueryId& report : pruneSets(store.fieldSets, known)) {
        dropFromList(report, store);
        dropRowsOf(report, store.sortSets);
    }
    stages.enter("Rušení neplatných položek VX_S_SET ...", "Rušení VX_S_SET");
    // The returned queries are ignored here: a report may do without sort fields.
    pruneSets(store.sortSets, known);

    stages.enter("Přepis skupin v VX_LIST ...", "Přepis VX_LIST");
    rekeySummaries(store, delivered);
    store.dictionary = std::move(delivered);
}

} // namespace maint
