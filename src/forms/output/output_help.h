#pragma once

#include "forms/help/help_window.h"

namespace forms {

[[nodiscard]] Help VX_OT_HL(); ///< Of the output-type dialog.
[[nodiscard]] Help VX_RT_HL(); ///< Of the print dialog.

} // namespace forms
