#pragma once

#include "sestavy/run/run_context.h"

#include <QStringList>

#include <optional>

namespace sestavy {

/// The report's set-up as it is stored now.
[[nodiscard]] DetailSummary storedDetailSummary(const RunContext& run);

/// Has the user set up the groups and the total of a Detail/Summary report. False when cancelled, or when the report
/// has too few fields for it.
bool VX_FRX_G(RunContext& run);

/// The place, from 0, of a dictionary field among the output fields. An id that the dictionary lacks is always
/// reported; a field that the output lacks only with `lShowError`.
[[nodiscard]] std::optional<std::size_t> VX_FRX_L(const RunContext& run, const QString& cFld_id, bool lShowError);

/// `aGroup_desc`: the five lines in which the set-up window sums up the stored Detail/Summary set-up.
[[nodiscard]] QStringList VX_FRX_R(const RunContext& run);

} // namespace sestavy
