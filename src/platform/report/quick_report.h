#pragma once

// Layouts made from nothing but a list of columns. After the header and the bands come a label and its field for each
// column in turn, and then the page footer's date, "Stránka " and page number.

#include "platform/report/layout.h"
#include "platform/table/schema.h"

namespace report {

enum class QuickKind {
    Columns, ///< The labels side by side in the page header, and a line for each row.
    Form,    ///< A block for each row, with a line for each column.
};

struct QuickColumn {
    QString name; ///< Of a field, or any expression.
    table::FieldType type = table::FieldType::Character;
    int width = 0;   ///< Characters. Dates and memos get more where they need it.
    QString caption; ///< Empty for the name.
    QString picture;
};

/// Every field of a table, under its own name.
[[nodiscard]] std::vector<QuickColumn> quickColumns(const table::Schema& schema);

/// The layout fills the width of `paper`, which is turned where the columns need it. A `title` is printed once, above
/// the first page's header.
[[nodiscard]] Layout quickReport(const std::vector<QuickColumn>& columns, QuickKind kind, const QString& title = {},
                                 Orientation paper = Orientation::Portrait);

} // namespace report
