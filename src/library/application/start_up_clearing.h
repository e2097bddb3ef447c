#pragma once

#include "host/globals.h"

namespace library {

/// For the start: removes the temporaries and name locks that work which died left in the folders of the report
/// layouts, of the definition store and of the data, where no other work of that folder may come across them soon,
/// and clears the output folder as an export does. What a live station holds stays, whoever it is.
void clearAbandonedLocksAndTemporaries(const host::Globals& globals) noexcept;

} // namespace library
