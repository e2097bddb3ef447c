#pragma once

#include "platform/base/error.h"
#include "sestavy/run/run_context.h"

namespace sestavy {

enum class Task { Select, Print };

/// `nErrorLevel`: what kind of failure a task met.
enum class ErrorLevel { None, MissingField, PrintFailed, SelectFailed };

/// Runs `work`. An error in it never stops the program: it is explained in one message box and classed.
[[nodiscard]] ErrorLevel VX_ERROR(const RunContext& run, Task cTask, const std::function<void()>& work);

} // namespace sestavy
