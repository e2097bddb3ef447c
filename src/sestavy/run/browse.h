#pragma once

#include "sestavy/run/run_context.h"

namespace sestavy {

/// Shows a result read-only, under the captions and with the pictures of the run's output fields.
void VX_BROW(const RunContext& run, table::Cursor& result);

/// Shows any table read-only, under the names of its fields.
void browseTable(const Generator& generator, const QString& title, table::Cursor& rows);

} // namespace sestavy
