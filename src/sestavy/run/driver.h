#pragma once

#include "sestavy/run/run_context.h"

namespace sestavy {

/// Sets up and runs the report `cQuery_id` with the filter `VybFiltr`: has output fields picked where it has none, and
/// shows the set-up window until the user closes it. False when the window did not open.
bool VX_SQL(Generator& generator, const QueryId& cQuery_id, const QueryId& VybFiltr);

/// Loads the stored output and sort fields. Those that have left the dictionary are dropped.
void VX_A_SQL(RunContext& run);

/// How a Run ended, and so where the set-up window puts the focus.
enum class RunOutcome {
    Executed,       ///< The SELECT ran, whatever became of its result.
    Abandoned,      ///< It did not, and the user has been told why or has cancelled.
    BadFileName,    ///< The name box needs mending.
    NoOutputFields, ///< The output fields need picking.
};

/// The Run, which is the set-up window's "Spustit": checks and stores the output settings, runs the SELECT and makes
/// the output with all its dialogs. The sets are reloaded and the name may be completed, so refresh the window
/// afterwards.
RunOutcome runReport(RunContext& run);

} // namespace sestavy
