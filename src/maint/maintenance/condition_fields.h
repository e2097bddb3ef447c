#pragma once

#include "maint/progress/stages.h"
#include "maint/store/store_image.h"

namespace maint {

/// Gives each condition the id of the field that it names in its group of `delivered`, or an empty one. Every
/// delivered row advances the progress twice.
void rekeyConditions(std::vector<StoredCondition>& conditions, const Dictionary& delivered, Stages& stages);

} // namespace maint
