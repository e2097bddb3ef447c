#pragma once

#include "forms/conditions/wizard/wizard.h"
#include "platform/ui/main_window.h"

namespace forms {

/// Shows the condition wizard for one row of the conditions. False, with the row as it was, when it is cancelled.
[[nodiscard]] bool VX_EDIT(ui::MainWindow& window, sestavy::ConditionContext& conditions, std::size_t row,
                           WizardTask task);

} // namespace forms
