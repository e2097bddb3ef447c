#pragma once

#include "sestavy/run/run_context.h"

namespace sestavy {

/// Writes a result as the run's file type, tells the user and offers to show the file. A failure goes to the host's
/// error hook. Unless the new file is whole, an earlier one stays as it was.
void writeOutputFile(const RunContext& run, table::Cursor& result);

} // namespace sestavy
