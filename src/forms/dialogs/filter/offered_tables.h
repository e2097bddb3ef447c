#pragma once

#include "library/filter/form_tables.h"

namespace forms {

/// The tables whose fields the filter builder offers for a data form, the main one first. None for an unknown form.
[[nodiscard]] QStringList offeredTables(const library::FilteredForm& form);

} // namespace forms
