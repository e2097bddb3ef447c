#pragma once

#include "platform/report/layout.h"
#include "platform/table/cursor.h"

namespace sestavy {

/// Whether a layout shows no data at all, or something that the result lacks. One that only leaves some of the result's
/// columns out still fits.
[[nodiscard]] bool isStale(const report::Layout& layout, const table::Cursor& result);

/// The expressions of the layout's fields that the result cannot give.
[[nodiscard]] QStringList missingExpressions(const report::Layout& layout, const table::Cursor& result);

} // namespace sestavy
