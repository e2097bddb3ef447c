#pragma once

// A run reads the register in a data session of its own, in which its result lives under a name of its own. Nothing
// that it does reaches the register's files or the host's open tables.

#include "sestavy/run/run_context.h"

namespace sestavy {

inline constexpr auto workingNotice = "Zpracovává se dotaz . . .";

/// Asks for the filter's missing values, builds and runs the SELECT, and makes the output of its result. False when the
/// run was abandoned before there was a result.
bool VX_C_SQL(RunContext& run);

} // namespace sestavy
