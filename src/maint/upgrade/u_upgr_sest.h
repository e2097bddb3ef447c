#pragma once

#include "library/desktop.h"

namespace maint {

/// The host's entry: `upgradeStore` under the progress window, and then the reindex. The host stores its new `i_verze`
/// only when this returns true.
[[nodiscard]] bool u_Upgr_Sest(library::Desktop& desktop);

} // namespace maint
