#pragma once

// The operations from which the version steps are built.
//
// What always holds: a new row takes the number after the highest of its group and a `FIELD_ID` above all that the run
// has seen, and a counter that is full throws `NumericOverflow`. An operation whose work is done already does nothing,
// so a step may run again on its own result.

#include "maint/upgrade/field_list.h"
#include "maint/upgrade/renaming.h"

#include <QSet>

#include <functional>

namespace maint {

/// One run of the upgrade, on a copy of the store.
class Upgrade {
public:
    /// `folder` holds the copy, and `staging` is where a delivery may wait.
    Upgrade(QString folder, QString staging);

    /// Writes the result into the folder.
    void save() const { store.write(folder_); }

    /// Adds the fields that the group lacks.
    void append(const QString& group, const FieldList& list);
    /// Adds the rows of one group that another lacks, with the table `fromTable` named `toTable`.
    void copyGroup(const QString& fromGroup, const QString& toGroup, const QString& fromTable, const QString& toTable);
    /// Gives the group its filter "Vše", if it has the field `key`.
    void defaultFilter(const QString& group, const QString& key);

    /// Takes fields out of every group. Stored queries go on naming them.
    void drop(const QStringList& names);
    void dropTable(const QString& table, const QString& group);
    /// `name` is "TABLE.FIELD", or ".FIELD" for that field of every table.
    void setLength(const QString& name, int length);
    void makeMemo(const QString& name);
    void renameTable(const Renaming& renaming);

    /// Copies a staged delivery over the store. Without one, sees to it that the store has a delivered dictionary.
    void takeOverDelivery();
    /// Whether the staging folder is to be emptied once the new store is in place.
    [[nodiscard]] bool tookOverDelivery() const { return tookOverDelivery_; }
    /// Changes the rows of the store's dictionary, of the delivered one and of one that is still staged.
    void changeDictionaries(const std::function<void(sestavy::DictionaryField&)>& change);

    /// The final pass: adds each field that no group has, and no step has dropped, to the groups that know its table.
    void addMissing(const FieldList& lasw);

    StoreImage store;

private:
    void add(const QString& group, sestavy::DictionaryField field);
    void noteHighestId();
    [[nodiscard]] QStringList groupsWith(const QString& table) const;

    QString folder_;
    QString staging_;
    int nposlednicis_ = 0; ///< The highest `FIELD_ID` so far.
    QSet<QString> dropped_;
    bool tookOverDelivery_ = false;
};

} // namespace maint
