#pragma once

#include <QList>
#include <QStringList>

namespace maint {

/// A field that a version brought, as the dictionary is to describe it.
struct NewField {
    const char* name;
    char type;  ///< The letter of `FIELD_TYPE`.
    int length; ///< 0 for all types but C.
    const char* caption;
};
using NewFields = QList<NewField>;

/// Each of these tables in turn, with all these fields.
struct FieldRun {
    QStringList tables;
    NewFields fields;
};

/// Its order binds: it decides the codes by which a delivered dictionary knows the rows.
using FieldList = QList<FieldRun>;

// The fields that several versions brought to one table after another.

/// Those of a repair, as version 7.00 had them.
[[nodiscard]] NewFields firstRepairFields();
/// The protocol of an electrical revision.
[[nodiscard]] NewFields revisionFields();
[[nodiscard]] NewFields accountingFields();
/// The four planned services of an asset.
[[nodiscard]] NewFields serviceFields();
/// Those of `CIS_VOLN`, as the registers offer them.
[[nodiscard]] NewFields freeCodeFields();

} // namespace maint
