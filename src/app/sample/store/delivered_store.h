#pragma once

#include "host/globals.h"

namespace sample {

/// Writes the definition store as it comes with the program: the dictionary of every id, its copy for the maintenance,
/// the code lists, the filter "Vše" of every id, and a few filters and reports to start from.
void writeDeliveredStore(const QString& folder, host::Variant variant);

} // namespace sample
