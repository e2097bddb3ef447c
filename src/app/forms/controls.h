#pragma once

// The parts of a form that are made from its description and the captions of the fields.

#include "app/forms/descriptions.h"
#include "library/forms/data_form.h"

namespace app {

/// The columns of a list. In a child list `Vazba` is the link, with which a tag must begin in order to sort.
[[nodiscard]] library::GridLayout columnsOf(const library::BaseForm& form, const table::Cursor& records,
                                            const char* fields, const QString& Vazba = {});

/// A column for each field that the form shows anywhere, but for the mark and the memos.
[[nodiscard]] library::GridLayout printableColumns(const library::BaseForm& form, const FormDescription& description);

/// The shortcut menu of a form's list.
void showRecordMenu(library::DataForm& form);

/// A frame of bound controls for fields of the main table, in `columns` columns.
[[nodiscard]] QWidget* fieldFrame(library::DataForm& form, const FieldGroup& group, int columns = 1);
void fillDetailPage(library::DataForm& form, QWidget& page, const DetailPage& description);
void fillChildPage(library::DataForm& form, QWidget& page, const ChildList& description);

/// Those of the fields that the table has.
[[nodiscard]] QStringList presentFields(const table::Cursor& records, const char* fields);
/// The caption of "TABLE.FIELD", or what stands in for it where it has none.
[[nodiscard]] QString labelOf(const library::BaseForm& form, const QString& source);

} // namespace app
