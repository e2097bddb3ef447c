#pragma once

#include "host/context.h"
#include "maint/progress/stages.h"

namespace maint {

inline constexpr auto maintenanceCaption = "Údržba dat generátoru sestav";

/// The maintenance: puts the delivered dictionary `VX_U_DIC` in the place of the store's own and fits the stored
/// queries to it. The tables must be closed.
///
/// When it fails it tells the user what became of the store, and no layout has been touched.
[[nodiscard]] bool Udrzba(host::Context& context, const ProgressPanel& panel = {});

} // namespace maint
