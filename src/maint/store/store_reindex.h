#pragma once

#include "host/context.h"
#include "platform/base/progress.h"

namespace maint {

struct ReindexProgress {
    platform::Progress clearing;  ///< The backup, and the making of empty tables.
    platform::Progress refilling; ///< The copying of the rows.
};

/// Builds the eight definition tables anew, with fresh indexes and without deleted rows, and says so. When it fails
/// the old tables stay.
bool reindexStore(host::Context& context, const ReindexProgress& progress = {});

/// Creates the eight tables in `target` with the live rows of those in `source`, which may be anyone's: their indexes
/// are ignored, and fields go by name. The counter goes on from the highest id in use where it stands lower.
void rebuildTables(host::Context& context, const QString& source, const QString& target,
                   const ReindexProgress& progress = {});

} // namespace maint
