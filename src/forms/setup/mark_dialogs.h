#pragma once

#include "platform/ui/main_window.h"
#include "sestavy/run/field_set.h"

// The dialogs that set the mark of one output field. Each gives the chosen mark, or nothing when it was cancelled.
// Whether the marks of all fields go together is the picker's to check.

namespace forms {

/// `VX_GROUP`: the level at which the field groups the records.
[[nodiscard]] std::optional<sestavy::Mark> askGroupMark(ui::MainWindow& window, const sestavy::SetEntry& entry,
                                                        sestavy::Mark preset);

/// `VX_GROU2`: what is computed from the field for each group. Only numbers have more than a count, and a field that is
/// an expression has none.
[[nodiscard]] std::optional<sestavy::Mark> askSummaryMark(ui::MainWindow& window, const sestavy::SetEntry& entry,
                                                          sestavy::Mark preset);

} // namespace forms
