#pragma once

#include "host/records.h"
#include "platform/table/data_session.h"

namespace forms {

/// A field as the filter builder and the column chooser list it.
struct ListedField {
    QString Tabulka; ///< The table's alias.
    QString Polozka; ///< The field's name.
    QString Popis;   ///< Its comment.
    QString Header;  ///< Its caption.

    [[nodiscard]] static ListedField of(host::Records& records, const QString& table, const QString& field);
    [[nodiscard]] QString source() const { return Tabulka + '.' + Polozka; }
    [[nodiscard]] table::Assignments values() const;
};

/// The fields of a table that have a caption, which are those meant for the user.
[[nodiscard]] std::vector<ListedField> captionedFields(host::Records& records, const table::Cursor& table);

/// An empty list in memory for such fields, with further columns if need be, in the order of the fields' names.
[[nodiscard]] table::Cursor& createFieldList(table::DataSession& session, const QString& alias,
                                             std::vector<table::Field> further = {});
/// Narrows such a list to the fields of one table, and goes to the first.
void showFieldsOf(table::Cursor& list, const QString& table);

} // namespace forms
