#pragma once

#include "sestavy/run/run_context.h"

namespace sestavy {

/// The name of a report that has none of its own.
[[nodiscard]] QString defaultOutputName(const QString& PathTisk);

/// Refuses, with a message, a name that cannot be a file's. A type that writes no file gets one where it has none.
[[nodiscard]] bool completeOutputName(RunContext& run);

/// The file that the run's output type writes, with its extension, as the user would name it.
[[nodiscard]] QString outputFileOf(const RunContext& run);

/// Whether that file can be created, and is no table of the register or of the store. Tells the user when not. An
/// existing file is left as it is.
[[nodiscard]] bool VX_FILE(const RunContext& run);

} // namespace sestavy
