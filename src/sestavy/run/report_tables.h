#pragma once

#include "sestavy/joins/resolution.h"
#include "sestavy/run/run_context.h"

#include <optional>

namespace sestavy {

/// What a run reads, and how that is tied together.
struct ReportTables {
    Join join;
    QStringList withBlankRow; ///< The lookup tables among `join.cFile_list`; none in a query of one table.
};

/// Finds the tables of the output, sort and condition fields, and joins them by the rules of the host's variant.
/// Nothing, after a message, when a table is missing or cannot be joined.
[[nodiscard]] std::optional<ReportTables> tablesOf(const RunContext& run);

} // namespace sestavy
