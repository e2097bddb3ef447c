/*
 * Carries out the edits the steps ask for on a dictionary held in memory. New rows, whether from a
 * list, a copied group or the final pass, go through `add`, which alone hands out codes and ids.
 * Dropped names are remembered until `addMissing`, which runs after the steps and fills in what is
 * still lacking. Taking over a delivery replaces files and reads the store again, so the highest
 * id is noted anew.
 */
#include "maint/upgrade/upgrade.h"

#include "host/file_groups.h"
#include "platform/base/error.h"
#include "platform/files/disk.h"

#include <algorithm>

namespace maint {
namespace {

using sestavy::DictionaryField;
using sestavy::FieldName;

constexpr int lastNumber = 999;
constexpr int lastFieldId = 999'999'999;

/// Rows that still lack their code and their id.
Dictionary rowsOf(const FieldList& list) {
    Dictionary rows;
    for (const FieldRun& run : list) {
        for (const QString& table : run.tables) {
            for (const NewField& field : run.fields) {
                const FieldName name{table, field.name};
                rows.push_back({.name = name.text(),
                                .type = static_cast<sestavy::FieldKind>(field.type),
                                .length = field.length,
                                .description = name.description(),
                                .caption = field.caption});
            }
        }
    }
    return rows;
}

QString tableOf(const DictionaryField& field) {
    return FieldName::of(field.name).table;
}

// A code is a group of two letters and a number: FI041 counts as 41. Gaps are not filled, but the
// number of a removed last row is given out again.
int highestNumber(const Dictionary& dictionary, const QString& group) {
    int highest = 0;
    for (const DictionaryField& field : dictionary) {
        if (field.file.startsWith(group, Qt::CaseInsensitive)) {
            highest = std::max(highest, QStringView(field.file).mid(2).toInt());
        }
    }
    return highest;
}

/// A store that lacks its delivered dictionary has none to change; the maintenance asks for one when it is needed.
void changeDelivery(const QString& folder, const std::function<void(DictionaryField&)>& change) {
    if (!files::isFile(deliveryIn(folder))) {
        return;
    }
    const Dictionary delivered = readDelivery(folder);
    Dictionary changed = delivered;
    std::ranges::for_each(changed, change);
    // A file that would come out the same is not written.
    if (changed != delivered) {
        writeDelivery(folder, changed);
    }
}

} // namespace

Upgrade::Upgrade(QString folder, QString staging) : folder_(std::move(folder)), staging_(std::move(staging)) {
    store.read(folder_);
    noteHighestId();
}

void Upgrade::append(const QString& group, const FieldList& list) {
    for (const DictionaryField& field : rowsOf(list)) {
        add(group, field);
    }
}

void Upgrade::copyGroup(const QString& fromGroup, const QString& toGroup, const QString& fromTable,
                        const QString& toTable) {
    // Works on a copy, because `add` appends to the dictionary during the loop and the source rows
    // must keep their table. Sorting by code makes the new numbers follow the old order.
    Dictionary rows = store.dictionary;
    std::erase_if(rows, [&](const DictionaryField& field) { return groupOf(field.file) != fromGroup; });
    std::ranges::stable_sort(rows, {}, &DictionaryField::file);
    renameInDictionary(rows, {fromTable, {}, toTable});
    for (const DictionaryField& row : rows) {
        add(toGroup, {.name = row.name,
                      .type = row.type,
                      .length = row.length,
                      .description = row.description,
                      .caption = row.caption,
                      .caseExact = row.caseExact,
                      .pickable = row.pickable});
    }
}

void Upgrade::defaultFilter(const QString& group, const QString& key) {
    if (const DictionaryField* field = findField(store.dictionary, group, key)) {
        store.addDefaultFilter(*field);
    }
}

void Upgrade::drop(const QStringList& names) {
    std::erase_if(store.dictionary, [&](const DictionaryField& field) { return names.contains(field.name.trimmed()); });
    // Only `addMissing` looks at this set; a later `append` can still bring a dropped field back.
    dropped_.unite({names.begin(), names.end()});
}

void Upgrade::dropTable(const QString& table, const QString& group) {
    std::erase_if(store.dictionary, [&](const DictionaryField& field) {
        return groupOf(field.file) == group && field.name.trimmed().startsWith(table + '.');
    });
}

void Upgrade::setLength(const QString& name, int length) {
    for (DictionaryField& field : store.dictionary) {
        const QString own = field.name.trimmed();
        // `.VC` matches HARDWARE.VC and PRISLUSE.VC, while `HARDWARE.VC` matches only itself. The
        // part after the dot must be equal, so `.OS` leaves OSOBA alone.
        if (own == name || own.mid(own.indexOf('.')) == name) {
            field.length = length;
        }
    }
}

void Upgrade::makeMemo(const QString& name) {
    for (DictionaryField& field : store.dictionary) {
        if (field.name.trimmed() == name) {
            field.type = sestavy::FieldKind::Memo;
            field.length = 0;
        }
    }
}

void Upgrade::renameTable(const Renaming& renaming) {
    renameInDictionary(store.dictionary, renaming);
    renameInQueries(store, renaming);
}

void Upgrade::takeOverDelivery() {
    if (files::isFile(deliveryIn(staging_))) {
        host::copyFiles(staging_, folder_, files::listFiles(staging_));
        store.read(staging_, StoreImage::Missing::StaysAsItIs);
        // The rows just read may have higher ids than those seen so far, and new ones must lie
        // above them.
        noteHighestId();
        tookOverDelivery_ = true;
    } else if (!files::isFile(deliveryIn(folder_))) {
        writeDelivery(folder_, {});
    }
}

void Upgrade::changeDictionaries(const std::function<void(DictionaryField&)>& change) {
    std::ranges::for_each(store.dictionary, change);
    changeDelivery(folder_, change);
    // After a take-over the staging folder is left as delivered.
    if (!tookOverDelivery_) {
        changeDelivery(staging_, change);
    }
}

void Upgrade::addMissing(const FieldList& lasw) {
    QSet<QString> unwanted = dropped_;
    for (const DictionaryField& field : store.dictionary) {
        // Names from all groups count: a field present in one group is not added to the others.
        unwanted << field.name.trimmed().toUpper();
    }
    // The map goes through the tables by name, so the numbers do not depend on the order of the
    // gates' tables.
    std::map<QString, Dictionary> missingByTable;
    for (const DictionaryField& field : rowsOf(lasw)) {
        if (!unwanted.contains(field.name)) {
            missingByTable[tableOf(field)].push_back(field);
        }
    }
    for (const auto& [table, fields] : missingByTable) {
        const QStringList groups = groupsWith(table);
        for (const DictionaryField& field : fields) {
            for (const QString& group : groups) {
                add(group, field);
            }
        }
    }
}

void Upgrade::add(const QString& group, DictionaryField field) {
    // An existing row wins, with its length and caption. This is what lets a step run again
    // without making duplicates.
    if (findField(store.dictionary, group, field.name.trimmed())) {
        return;
    }
    const int number = highestNumber(store.dictionary, group) + 1;
    // Tested before anything changes, so a throw adds no row and uses up no id. Number 999 is
    // still given out; the next row in that group fails.
    if (number > lastNumber || nposlednicis_ >= lastFieldId) {
        throw platform::Error(platform::NumericOverflow,
                              number > lastNumber ? "VX_DICT.FIELD_FILE " + group : QString("VX_DICT.FIELD_ID"));
    }
    field.file = sestavy::fieldFileOf(group, number);
    field.id = sestavy::fieldIdOf(++nposlednicis_);
    store.dictionary.push_back(std::move(field));
}

void Upgrade::noteHighestId() {
    for (const DictionaryField& field : store.dictionary) {
        // Only ever raises the mark, so an id noted earlier is not given out again even if its row
        // is gone.
        nposlednicis_ = std::max(nposlednicis_, field.id.toInt());
    }
}

QStringList Upgrade::groupsWith(const QString& table) const {
    // The dot keeps a table from matching a longer name that begins the same way.
    const QString prefix = table + '.';
    QStringList groups;
    for (const DictionaryField& field : store.dictionary) {
        if (field.name.trimmed().startsWith(prefix, Qt::CaseInsensitive)) {
            groups << groupOf(field.file);
        }
    }
    groups.removeDuplicates();
    groups.sort();
    return groups;
}

} // namespace maint
