#include "maint/store/store_swap.h"

#include "host/file_groups.h"
#include "host/table_probe.h"
#include "library/application/recovery.h"
#include "maint/store/store_layouts.h"
#include "platform/base/tidy_up.h"
#include "platform/base/waiting.h"
#include "platform/files/claims.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "sestavy/store/id_counter.h"
#include "sestavy/store/tables.h"

namespace maint {
namespace {

using Claims = std::vector<files::File>;

static_assert(std::string_view(library::SafetyCopy::markName) == sestavy::safetyMarkName);

QString storeOf(const host::Context& context) {
    return sestavy::storeFolder(context.globals.prg);
}

/// What a change of the whole store asks for, and whether it was refused before it began: the user was told why, and
/// nothing of the store changed.
struct StoreWork {
    files::Keeping keeping = files::Keeping::Work;
    std::optional<StoreScope> scope; ///< Of the safety copy that the work takes, if it takes one.
    bool refused = false;
    bool copyKept = false; ///< The safety copy stood whole as the work ended, while the store was still held.
};

/// Keeps everyone else from opening these files. Nothing, after telling the user, when someone has one open.
std::optional<Claims> claim(host::Context& context, StoreWork& asked, const QString& folder, const QStringList& names,
                            files::Access access = files::Access::Write) {
    Claims claims;
    for (const QString& name : names) {
        std::optional<files::File> claimed =
            files::claimWhenFree(files::join(folder, name), access, files::Claim::Exclusive);
        if (!claimed) {
            context.warn(sestavy::storeBusyText);
            asked.refused = true;
            return std::nullopt;
        }
        claims.push_back(std::move(*claimed));
    }
    return claims;
}

/// False when the copy is the only whole store and could not be put back.
bool undoInterrupted(host::Context& context, library::SafetyCopy backup) {
    if (backup.isComplete()) {
        context.inform("Poslední změna souborů generátoru sestav neproběhla v pořádku, vracím původní stav ...");
        if (!library::putBackOrExplain(context, backup)) {
            return false;
        }
        library::discardFolder(backup.folder());
    }
    return true;
}

/// Runs `work` on a whole store that no other station is changing, recovering or using. Users hold the lock as shared
/// while they have tables of the store open, and wait for it before they open one, so from here until `work` has
/// returned nobody commits a change that `work` could miss or undo.
///
/// A restore of the data that broke off leaves a copy that only the next start can put back, and keeps the store from
/// being changed till then; but for the restore of the data, whose own concern that is.
enum class BrokenRestore { Refuses, IsTheCallers };
bool withWholeStore(host::Context& context, StoreWork& asked, const std::function<bool()>& work,
                    BrokenRestore brokenRestore) {
    // Waited for as users wait for a keeper, and meanwhile no new user comes in: those who come and go would otherwise
    // hold it between them for good.
    const std::optional<files::KeeperHold> lock = files::claimAsKeeper(
        sestavy::storeLock(context.globals.prg), sestavy::keeperWait, sestavy::storeWaitText, asked.keeping);
    asked.refused = true;
    if (!lock) {
        context.warn(sestavy::storeBusyText);
        return false;
    }
    if (brokenRestore == BrokenRestore::Refuses && library::restoreCopy(context).isComplete()) {
        // A restore of the data broke off, and its copy may be the only whole store. Only the next start, with the
        // data closed, can put it back; until then the store stays as that left it, and users wait.
        context.warn("Obnova datových souborů neproběhla v pořádku ...");
        return false;
    }
    const library::SafetyCopy backup = backupOf(context, StoreScope::Everything);
    if (!undoInterrupted(context, backup) || !undoInterrupted(context, backupOf(context, StoreScope::Maintenance))) {
        return false;
    }
    asked.refused = false;
    // What else is left of a maintenance stays for the user to look at: it may be a copy that bears no mark of ours.
    library::discardFolder(backup.folder());
    // Looked at while the store is still held: once it is let go, what lies there may be another station's copy.
    const auto look = qScopeGuard([&] {
        platform::tidyUp([&] { asked.copyKept = asked.scope && backupOf(context, *asked.scope).isComplete(); });
    });
    return work();
}

std::optional<Claims> claimTables(host::Context& context, StoreWork& asked) {
    const QStringList names = files::listFiles(storeOf(context), "*.DBF");
    for (const QString& name : names) {
        // Opening takes back a save that was cut off. A copy that is made without its journal could not do that.
        std::ignore = host::isSoundTable(files::join(storeOf(context), name));
    }
    return claim(context, asked, storeOf(context), names);
}

std::vector<QStringList> masksFor(StoreScope scope, const host::Globals& globals) {
    if (scope == StoreScope::Everything) {
        return {host::masksOf(host::FileGroup::All, globals), host::masksOf(host::FileGroup::Layouts, globals)};
    }
    if (scope == StoreScope::Maintenance) {
        return {host::masksOf(host::FileGroup::All, globals)};
    }
    QStringList masks;
    for (const QString& table : sestavy::DefSoubory()) {
        masks << table + ".DBF" << table + ".CDX";
    }
    return {masks};
}

/// Where a new store is built beside the store's safety copy, which lies in `backup`.
BuildingSite siteIn(const QString& backup, const StoreFolders& old) {
    return {old, {files::join(backup, "TABULKY"), files::join(backup, "SESTAVY")}, files::join(backup, "ARCHIV")};
}

/// `counter` is the floor of the present store's counter, read before its tables were claimed: the ids of its rows were
/// given out too, and their layouts may outlive them.
bool buildAside(host::Context& context, const BuildingSite& site, int counter,
                const std::function<bool(const BuildingSite&)>& build) {
    return context.succeeds("replaceStore", [&] {
        host::emptyFolder(site.fresh.tables);
        host::emptyFolder(site.fresh.layouts);
        host::emptyFolder(site.spare);
        const auto tidy = qScopeGuard([&] { library::discardFolder(site.spare); });
        if (!build(site)) {
            return false;
        }
        sestavy::settleCounter(site.fresh.tables, counter);
        return true;
    });
}

/// Puts the new store in the place of the old one, with what the scope covers.
void install(host::Context& context, StoreScope scope, const StoreFolders& fresh) {
    const std::vector<QStringList> masks = masksFor(scope, context.globals);
    const QString& layouts = context.globals.PathSestQ;
    // A layout that a report of the new store owns stays where the new set lacks it: the report would lose what its
    // user designed, and every archive made since would carry the loss on.
    const QStringList owned =
        scope == StoreScope::Everything ? ownedLayouts(context.globals, fresh.tables, layouts) : QStringList();
    host::mirrorFiles(fresh.tables, storeOf(context), files::listFiles(fresh.tables), masks.front());
    if (scope == StoreScope::Everything) {
        host::mirrorFiles(fresh.layouts, layouts, files::listFiles(fresh.layouts), masks.back(), owned);
    }
}

bool swapIn(host::Context& context, StoreWork& asked, StoreScope scope,
            const std::function<bool(const BuildingSite&)>& build) {
    // Held until the swap, so that nobody makes a change that the new store would lack.
    const int counter = sestavy::counterFloor(storeOf(context));
    std::optional<Claims> claims = claimTables(context, asked);
    if (!claims) {
        return false;
    }
    library::SafetyCopy backup = backupOf(context, scope);
    const BuildingSite site = siteIn(backup.folder(), {backup.folderFor(0), backup.folderFor(1)});
    if (!backup.take(masksFor(scope, context.globals)) || !buildAside(context, site, counter, build)) {
        backup.discard();
        library::discardFolder(backup.folder());
        return false;
    }
    // A table that is held open cannot be replaced, so the claims go now. The lock of the whole store still keeps
    // every user out until the new store stands or the old one is back.
    claims.reset();
    return backup.changeOrUndo("CopyFile", [&] { install(context, scope, site.fresh); });
}

/// `withWholeStore`, with every failure handed to the error hook.
bool attemptOnStore(host::Context& context, StoreWork& asked, const std::function<bool()>& work,
                    BrokenRestore brokenRestore = BrokenRestore::Refuses) {
    return context.succeeds("GEN_SEST", [&] { return withWholeStore(context, asked, work, brokenRestore); });
}

} // namespace

library::SafetyCopy backupOf(host::Context& context, StoreScope scope) {
    const QString store = storeOf(context);
    const QString name = scope == StoreScope::Maintenance ? sestavy::maintenanceFolderName : sestavy::changeFolderName;
    return {context, files::join(store, name), {store, context.globals.PathSestQ}};
}

bool hasRoomForStore(host::Context& context) {
    const QString store = storeOf(context);
    return host::VolneMisto(context, store, 2 * host::VelFile(context.globals, store, host::FileGroup::Tables),
                            "Nedostatek volného místa na disku s datovými soubory GENERÁTORU SESTAV ...");
}

void BuildingSite::copyOld() const {
    QStringList tableFiles = files::listFiles(old.tables);
    tableFiles.removeAll(library::SafetyCopy::markName);
    host::copyFiles(old.tables, fresh.tables, tableFiles);
    host::copyFiles(old.layouts, fresh.layouts, files::listFiles(old.layouts));
}

StoreChange changeWholeStore(host::Context& context, StoreScope scope,
                             const std::function<bool(const BuildingSite&)>& build,
                             const std::function<void()>& afterwards) {
    StoreWork asked{.scope = scope};
    const bool done = attemptOnStore(context, asked, [&] {
        files::makeFolder(storeOf(context));
        asked.refused = !hasRoomForStore(context);
        if (asked.refused || !swapIn(context, asked, scope, build)) {
            return false;
        }
        if (afterwards) {
            afterwards();
        }
        return true;
    });
    if (done || asked.refused) {
        return done ? StoreChange::Done : StoreChange::Refused;
    }
    return asked.copyKept ? StoreChange::CopyKept : StoreChange::Failed;
}

bool replaceStore(host::Context& context, StoreScope scope, const std::function<bool(const BuildingSite&)>& build,
                  const std::function<void()>& afterwards) {
    return changeWholeStore(context, scope, build, afterwards) == StoreChange::Done;
}

bool changeWithStore(host::Context& context, const std::function<bool(const BuildingSite&)>& build,
                     const std::function<bool(const std::function<void()>& install)>& change) {
    StoreWork asked;
    const auto work = [&] {
        files::makeFolder(storeOf(context));
        if (!hasRoomForStore(context)) {
            return false;
        }
        const int counter = sestavy::counterFloor(storeOf(context));
        std::optional<Claims> claims = claimTables(context, asked);
        if (!claims) {
            return false;
        }
        // The store's own safety copy would lie here, so whatever is left here after a cut is cleared by the next
        // start; the safety copy of the change is the caller's.
        const QString folder = backupOf(context, StoreScope::Everything).folder();
        // While the caller's copy stays in force, the folder keeps users out until the next start has put it back.
        const auto tidy = qScopeGuard([&] {
            if (!library::restoreCopy(context).isComplete()) {
                library::discardFolder(folder);
            }
        });
        const BuildingSite site = siteIn(folder, {storeOf(context), context.globals.PathSestQ});
        return buildAside(context, site, counter, build) && change([&] {
                   // A table that is held open cannot be replaced. The lock of the whole store keeps users out
                   // until the caller's change is over.
                   claims.reset();
                   install(context, StoreScope::Everything, site.fresh);
               });
    };
    return attemptOnStore(context, asked, work, BrokenRestore::IsTheCallers);
}

std::vector<QStringList> storeMasks(const host::Globals& globals) {
    return masksFor(StoreScope::Everything, globals);
}

bool whileStoreIsIdle(host::Context& context, const std::function<bool()>& work) {
    StoreWork asked;
    return attemptOnStore(context, asked, [&] {
        const std::optional<Claims> claims = claimTables(context, asked);
        return claims && work();
    });
}

bool recoverStore(host::Context& context) {
    const auto wasInterrupted = [&] { return sestavy::isStoreChangeUnfinished(storeOf(context)); };
    // A change that runs at another station is waited for as long as users wait for a lock of the store. Only then is
    // what it leaves behind a sign that it broke off.
    std::ignore = platform::waitFor(
        sestavy::storeWaitText, sestavy::keeperWait,
        [&] { return !wasInterrupted() || !files::isInUse(sestavy::storeLock(context.globals.prg)); },
        std::chrono::milliseconds(20));
    // A keeper that asks meanwhile waits for this user, as for users in the store, rather than taking it for another
    // keeper.
    StoreWork asked{.keeping = files::Keeping::Recovery};
    return !wasInterrupted() || attemptOnStore(context, asked, [] { return true; });
}

} // namespace maint
