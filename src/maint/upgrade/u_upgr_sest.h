#pragma once

#include "library/desktop.h"
#include "maint/store/store_swap.h"

namespace maint {

/// The host's entry: `upgradeStore` under the progress window, and then the reindex. The host stores its new `i_verze`
/// only when it was done; a refusal has been told in its own words.
[[nodiscard]] StoreChange u_Upgr_Sest(library::Desktop& desktop);

} // namespace maint
