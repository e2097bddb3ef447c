/*
 * Runs the upgrade under the progress window and reindexes only after it is done. The outcome
 * leaves the callback through `change`, since the callback's own result cannot tell a refusal from
 * a failure.
 */
#include "maint/upgrade/u_upgr_sest.h"

#include "maint/store/q_index.h"
#include "maint/upgrade/store_upgrade.h"

namespace maint {

StoreChange u_Upgr_Sest(library::Desktop& desktop) {
    if (!needsUpgrade(desktop.context.settings)) {
        return StoreChange::Done;
    }
    StoreChange change = StoreChange::Failed;
    std::ignore = underProgressWindow(desktop, [&](host::Context& context, const ProgressPanel& panel) {
        change = upgradeOutcome(context, panel);
        return change == StoreChange::Done;
    });
    const bool done = change == StoreChange::Done;
    if (done) {
        // A reindex that fails says so, and leaves the upgraded tables.
        Q_INDEX(desktop).run();
    }
    return change;
}

} // namespace maint
