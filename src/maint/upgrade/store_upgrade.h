#pragma once

#include "host/context.h"
#include "maint/progress/stages.h"
#include "maint/store/store_swap.h"

namespace maint {

/// Whether the host's setting `i_verze`, the version of the data, is below that of the store this program works with.
[[nodiscard]] bool needsUpgrade(const host::Settings& settings);

/// Carries the dictionary and the stored queries from version `i_verze` to the present one. The tables must be closed.
///
/// True when the store is up to date. Otherwise it is as it was, or will be after `recoverStore`, and the host must
/// keep its old `i_verze`. Running it again on its own result does no harm.
[[nodiscard]] bool upgradeStore(host::Context& context, const ProgressPanel& panel = {});
/// `upgradeStore`, telling a refusal, of which the user has been told, apart from a failure.
[[nodiscard]] StoreChange upgradeOutcome(host::Context& context, const ProgressPanel& panel = {});

} // namespace maint
