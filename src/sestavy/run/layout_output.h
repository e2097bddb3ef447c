#pragma once

// The output of the three report types. The print dialog also uses `VX_BROW` (browse.h) and `VX_ERROR` (run_error.h).

#include "sestavy/run/run_context.h"

namespace sestavy {

/// Generates the layout where it is missing or, if the user agrees, where it no longer fits the result, and opens the
/// print dialog. False when the dialog did not open.
bool VX_RTYPE(RunContext& run, table::Cursor& result);

/// Generates the layout anew, as "Reset sestavy" does. False, after a message, leaves the earlier one as it was.
[[nodiscard]] bool generateLayout(const RunContext& run, table::Cursor& result);

/// The print dialog's line "Vybráno 12 záznamů".
[[nodiscard]] QString cSay_recs(int count);

} // namespace sestavy
