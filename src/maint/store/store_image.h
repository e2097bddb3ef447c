#pragma once

// The dictionary and the stored queries in memory, for work that goes over all of them. Deleted rows are not read.

#include "sestavy/store/rows.h"

#include <QStringList>

#include <vector>

namespace maint {

using Dictionary = std::vector<sestavy::DictionaryField>;

/// The data-dictionary id that a `FIELD_FILE` or a key begins with.
[[nodiscard]] inline QString groupOf(const QString& code) {
    return code.left(2).toUpper();
}

/// The query that owns the row with this key.
[[nodiscard]] inline sestavy::QueryId ownerOf(const QString& key) {
    return sestavy::QueryId(key.left(sestavy::QueryId::length));
}

/// The group's row for "TABLE.FIELD", or null.
[[nodiscard]] const sestavy::DictionaryField* findField(const Dictionary& dictionary, const QString& group,
                                                        const QString& name);

struct StoredQuery {
    sestavy::QueryRow row;
    /// What is written back, so that no column changes by being read. Of two values for a field the later counts.
    table::Assignments stored;
};

struct StoredCondition {
    QString key;
    sestavy::ConditionRow row;
};

struct StoredSetRow {
    QString key;
    QString fieldName;
    QString mark; ///< `F_GROUP` or `DESCENDING`.
};

/// The row of `VX_ID`.
struct StoredCounter {
    QString value;
    QString fieldId;
    QString queryId;
};

struct StoreImage {
    Dictionary dictionary;
    std::vector<StoredQuery> queries;
    std::vector<StoredCondition> conditions;
    std::vector<StoredSetRow> fieldSets;
    std::vector<StoredSetRow> sortSets;
    std::vector<StoredCounter> counter; ///< One row, or none before the first id is issued.

    enum class Missing { Fails, StaysAsItIs };
    /// The tables may be anyone's: their indexes are ignored, and fields go by name.
    void read(const QString& folder, Missing missing = Missing::Fails);
    /// Replaces the six tables one after the other, so the folder must not be the store in use.
    void write(const QString& folder) const;

    /// Adds the filter "Vše", which says that `key` is not empty, unless the field's group has it. Throws
    /// `NumericOverflow` when no query id is left.
    void addDefaultFilter(const sestavy::DictionaryField& key);
};

/// The path of a folder's delivered dictionary `VX_U_DIC`.
[[nodiscard]] QString deliveryIn(const QString& folder);
/// Its rows, of which the first carries only the version.
[[nodiscard]] Dictionary readDelivery(const QString& folder);
void writeDelivery(const QString& folder, const Dictionary& rows);

} // namespace maint
