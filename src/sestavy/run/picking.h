#pragma once

#include "sestavy/run/run_context.h"

namespace sestavy {

/// Has the user pick the output or sort fields, puts them into `run` and stores them. When another user has entered a
/// picker of the report meanwhile they serve this run unsaved. False when refused or cancelled.
bool VX_PICK(RunContext& run, SetKind cTo_alias);

/// Has the user set the group mark (`lSkup`) or the summary mark of a chosen field. False when refused or cancelled.
bool VX_GROUP(Generator& generator, SetEntry& entry, bool lSkup);

/// Takes every mark off the output fields, in `run` and in the store. A Detail/Summary report has groups of its own.
void clearMarks(RunContext& run);
/// Stores the output type and name that the user chose. A Detail/Summary report loses its marks in the same change.
void storeChosenType(RunContext& run);

} // namespace sestavy
