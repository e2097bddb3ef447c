#pragma once

#include "host/globals.h"
#include "sestavy/store/rows.h"

#include <vector>

namespace sample {

/// For each id, the captioned fields of its main table and of every table that the join rules tie to that.
[[nodiscard]] std::vector<sestavy::DictionaryField> deliveredDictionary(host::Variant variant);

/// The values of the code lists that the dictionary names.
[[nodiscard]] std::vector<sestavy::CodeRow> deliveredCodes();

} // namespace sample
