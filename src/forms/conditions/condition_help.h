#pragma once

#include "forms/help/help_window.h"

namespace forms {

/// Of the condition list.
[[nodiscard]] Help VX_Q_HLP();
/// Of the bracket dialog.
[[nodiscard]] Help VX_BR_HL();
/// Of the condition wizard.
[[nodiscard]] Help VX_ED_HL();

} // namespace forms
