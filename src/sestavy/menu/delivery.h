#pragma once

#include "host/context.h"

namespace sestavy {

/// Tells whether the maintenance of the store may start, and if not, tells the user why. It needs a delivered
/// dictionary of the present version, and takes one over from the staging folder UDR_SEST when the store has none.
[[nodiscard]] bool prepareMaintenance(host::Context& context);

} // namespace sestavy
