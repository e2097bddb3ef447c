#pragma once

#include "host/context.h"
#include "maint/store/store_swap.h"

namespace maint {

/// Packs the definition store and the report layouts into a new cabinet beside the folder's `_SESTAVQ.CAB`, which
/// stays as it is until `adoptCabinet`. The caller holds the work folder's claim.
[[nodiscard]] bool packStore(host::Context& context, const QString& folder);

/// Makes `_SESTAVQ.CAB` in an archive folder. When it fails, the one that was there stays.
[[nodiscard]] bool archiveStore(host::Context& context, const QString& folder);

/// Fills the site's `fresh` with the definition store and the report layouts of the folder's `_SESTAVQ.CAB`. False,
/// with nothing else touched, when the cabinet is damaged or lacks a definition table, or holds one that is not the
/// table of its name.
[[nodiscard]] bool buildArchivedStore(host::Context& context, const QString& folder, const BuildingSite& site);

/// Replaces the definition store and the report layouts by those of the folder's `_SESTAVQ.CAB`, or of the one that an
/// archive at another station keeps aside while it makes a new one. When it fails, the old ones stay. The caller shows
/// the outcome.
[[nodiscard]] bool restoreStore(host::Context& context, const QString& folder);

} // namespace maint
