#pragma once

#include "app/sample/root.h"

namespace sample {

/// Writes every table of the register into the data folder. A link is either empty or finds its row.
void writeSampleData(const QString& folder, const Recipe& recipe);

} // namespace sample
