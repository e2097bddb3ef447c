#pragma once

#include "forms/help/help_window.h"

namespace forms {

[[nodiscard]] Help VX_S_HLP(); ///< Of the set-up window.
[[nodiscard]] Help VX_F_HLP(); ///< Of the picker of output fields.
[[nodiscard]] Help VX_O_HLP(); ///< Of the picker of sort fields.
[[nodiscard]] Help VX_G_HLP(); ///< Of the group dialog.
[[nodiscard]] Help VX_G2_HL(); ///< Of the summary dialog.
[[nodiscard]] Help VX_FR_HL(); ///< Of the Detail/Summary set-up.

} // namespace forms
