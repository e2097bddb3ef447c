#pragma once

#include "maint/progress/stages.h"
#include "maint/store/store_image.h"

namespace maint {

/// Brings the stored queries into line with a delivered dictionary, given without its version row, and makes that the
/// store's own.
///
/// A query with a condition on a field that its group no longer has is dropped, since without the condition it would
/// select other rows. Output and sort fields that no group has are left out, and a report left without output fields
/// is dropped.
void adoptDictionary(StoreImage& store, Dictionary delivered, platform::Messenger& messenger, Stages& stages);

} // namespace maint
