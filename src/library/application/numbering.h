#pragma once

#include "host/context.h"

namespace library {

/// The numbers of a record that is being saved.
struct SavedNumber {
    int nCislo = 0;  ///< The one that was offered when the record was started.
    int nPomCis = 0; ///< The one that it has now: the user may have changed it.
};

/// Issues a number of the series of the table `cTable`, kept in the open table SETUP. Without `saved` the number is
/// only offered for a new record and not reserved; with it, the result is the number under which to save the record.
///
/// The prefix `cTvar` and the number share eight characters. When they would not fit, the user is told and the result
/// is 0. Waits for as long as another user holds the series.
[[nodiscard]] int NewId(host::Context& context, const QString& cTable, const QString& cTvar,
                        std::optional<SavedNumber> saved = std::nullopt);

} // namespace library
