#include "maint/upgrade/u_upgr_sest.h"

#include "maint/store/q_index.h"
#include "maint/upgrade/store_upgrade.h"

namespace maint {

bool u_Upgr_Sest(library::Desktop& desktop) {
    if (!needsUpgrade(desktop.context.settings)) {
        return true;
    }
    const bool done = underProgressWindow(desktop, upgradeStore);
    if (done) {
        // A reindex that fails says so, and leaves the upgraded tables.
        Q_INDEX(desktop).run();
    }
    return done;
}

} // namespace maint
