#pragma once

// What interrupted work leaves in the data folder, and how it is cleared up. The data must be closed. Each function
// returns false, after telling the user, when the data are not whole and must not be used.

#include "library/application/safety_copy.h"

namespace library {

/// Held open by a running data rebuild, and left behind by one that broke off.
inline constexpr const char* rebuildMarker = "REINDEX.TXT";

/// The folder of the accounting export, which lies beside the data folder.
[[nodiscard]] QString accountingFolder(const host::Globals& globals);

/// The copy of the data in the work folder.
[[nodiscard]] SafetyCopy workCopy(host::Context& context);
/// The copy in OBNOVA that a restore takes of the data folder and the accounting folder.
[[nodiscard]] SafetyCopy restoreCopy(host::Context& context);

/// True, after telling the user, while a rebuild runs at another station.
[[nodiscard]] bool rebuildRunsElsewhere(host::Context& context);

[[nodiscard]] bool recoverRestore(host::Context& context);
[[nodiscard]] bool recoverRebuild(host::Context& context);
/// After a load of the central code lists. `reopen` runs when the old files are back.
[[nodiscard]] bool recoverCodeLists(host::Context& context, const std::function<void()>& reopen);

/// Puts a copy back, or tells the user where the only whole files lie.
[[nodiscard]] bool putBackOrExplain(host::Context& context, SafetyCopy& copy);

} // namespace library
