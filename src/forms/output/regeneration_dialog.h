#pragma once

#include "platform/ui/main_window.h"

namespace forms {

/// Asks whether a layout may be generated anew because the result lacks its fields `aSay_missed`. What the user has
/// changed in the designer is lost with it.
[[nodiscard]] bool VX_REDO(ui::MainWindow& window, const QStringList& aSay_missed);

} // namespace forms
