#pragma once

#include "maint/rebuild/closed_data.h"

namespace maint {

/// Told the step that is under way, from 1, and told again now and then while a long one lasts.
using StepReport = std::function<void(int step, const QString& title, int total)>;

/// Builds the register's container and tables anew from a copy in the work folder, and opens them.
///
/// False when it was refused or the copy failed: the data are untouched then. A later failure abandons the program
/// and keeps the marker and the copy, from which the next start brings the old data back.
bool rebuildData(const Register& target, const StepReport& report);

/// Rebuilds the register's indexes, runs `GenRei` for those of the definition store, and opens the data.
bool rebuildIndexes(const Register& target, const std::function<bool()>& GenRei, const StepReport& report);

} // namespace maint
