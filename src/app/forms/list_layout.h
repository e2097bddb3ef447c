#pragma once

#include "library/grid/grid_column.h"
#include "platform/report/layout.h"
#include "platform/table/cursor.h"

namespace app {

/// A report with the columns of a list. Texts are narrowed, and wrap, until the columns fit the
/// paper; where they never do, each record gets a block of lines. `ruled` draws a line above each record.
[[nodiscard]] report::Layout listLayout(const table::Cursor& records, const library::GridLayout& columns,
                                        const QString& title, bool ruled);

} // namespace app
