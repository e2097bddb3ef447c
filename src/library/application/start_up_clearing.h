#pragma once

#include "host/globals.h"

namespace library {

/// For the start: removes the temporaries and name locks that work which died left in the folders of the report
/// layouts and of the definition store, where no other work of that folder comes across them, and the name locks in
/// the data folder, whose settings files are changed under them. What a live station holds stays, whoever it is.
void clearAbandonedLocksAndTemporaries(const host::Globals& globals) noexcept;

} // namespace library
