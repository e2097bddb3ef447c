#pragma once

#include "forms/conditions/list/condition_editor.h"
#include "platform/ui/main_window.h"

namespace forms {

/// Asks how a new condition is joined to the one before it. `None` when the user cancels.
[[nodiscard]] sestavy::Connector VX_PIC_C(ui::MainWindow& window);

/// Asks whether brackets are to be added or removed. `Normal` when the user cancels.
[[nodiscard]] ConditionEditor::Mode VX_BRAC(ui::MainWindow& window);

} // namespace forms
