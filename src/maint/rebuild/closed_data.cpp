#include "maint/rebuild/closed_data.h"

#include "host/table_probe.h"
#include "library/application/recovery.h"
#include "platform/files/disk.h"

namespace maint {
namespace {

bool othersHaveTablesOpen(host::Context& context) {
    const host::Globals& globals = context.globals;
    const bool inUse = std::ranges::any_of(globals.SouDbf(),
                                           [&](const QString& name) { return files::isInUse(globals.inData(name)); });
    if (inUse) {
        context.warn("S daty právě pracuje jiný uživatel.\nAkci lze provést, až ostatní uživatelé program ukončí ...");
    }
    return inUse;
}

/// A copy that interrupted work left may be the only whole one, and the work to come would overwrite it. Nothing when
/// the copy of a restore waits for the store, which another station is using.
std::optional<bool> recoverLeftovers(const Register& target) {
    bool waitsForStore = false;
    if (!library::recoverRestore(target.context, target.data, waitsForStore)) {
        return waitsForStore ? std::nullopt : std::optional(false);
    }
    return library::recoverRebuild(target.context, target.data) &&
           library::recoverCodeLists(target.context, target.data);
}

/// Opening a table takes back a save that was cut off. A copy that is made without its journal could not do that.
void settleTables(const host::Globals& globals) {
    for (const QString& name : globals.SouDbf()) {
        std::ignore = host::isSoundTable(globals.inData(name));
    }
}

} // namespace

bool withDataClosed(const Register& target, const std::function<bool()>& work) {
    host::Context& context = target.context;
    if (library::rebuildRunsElsewhere(context)) {
        return false;
    }
    const table::Lock reservation = target.data.reserve();
    if (!reservation) {
        return false;
    }
    const bool wereOpen = context.data.find(context.globals.SouNaz.front()) != nullptr;
    target.data.u_ZavriFile();

    bool done = false;
    // A copy that waits for the store is put back by whoever comes once the store is free.
    if (!othersHaveTablesOpen(context)) {
        const std::optional<bool> recovered = recoverLeftovers(target);
        if (recovered == false) {
            throw platform::Unwind{platform::Recovery::Abandon};
        }
        if (recovered) {
            settleTables(context.globals);
            done = context.succeeds("Udrzba", work);
        }
    }
    context.messenger.clearNotice();
    if (wereOpen && !context.globals.lObnova) {
        target.data.OpenData();
    }
    return done;
}

void leaveToNextStart(host::Context& context, const QString& failure) {
    context.messenger.clearNotice();
    context.messenger.stop(failure + "\nProgram bude ukončen, data budou opravena při jeho příštím spuštění ...",
                           context.globals.cPrgNaz);
    throw platform::Unwind{platform::Recovery::Abandon};
}

} // namespace maint
