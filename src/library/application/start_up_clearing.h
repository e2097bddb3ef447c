#pragma once

#include "host/globals.h"

namespace library {

/// For the start: removes the temporaries and locks that work which died left in the folders of the report layouts
/// and of the definition store, where no other work of that folder comes across them. What a live station is writing
/// stays, whoever it is.
void clearAbandonedReportFiles(const host::Globals& globals) noexcept;

} // namespace library
