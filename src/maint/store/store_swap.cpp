#include "maint/store/store_swap.h"

#include "host/file_groups.h"
#include "library/application/recovery.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "sestavy/store/tables.h"

namespace maint {
namespace {

using Claims = std::vector<files::File>;

QString storeOf(const host::Context& context) {
    return sestavy::storeFolder(context.globals.prg);
}

library::SafetyCopy backupOf(host::Context& context) {
    return {context, files::join(storeOf(context), "REINDEX"), {storeOf(context), context.globals.PathSestQ}};
}

/// Keeps everyone else from opening these files. Nothing, after telling the user, when someone has one open.
std::optional<Claims> claim(host::Context& context, const QString& folder, const QStringList& names) {
    if (std::ranges::any_of(names, [&](const QString& name) { return files::isInUse(files::join(folder, name)); })) {
        context.warn("Se soubory generátoru sestav právě pracuje jiný uživatel.\nAkci nelze provést ...");
        return std::nullopt;
    }
    Claims claims;
    for (const QString& name : names) {
        claims.emplace_back(files::join(folder, name), files::Access::Create, files::Claim::Exclusive);
    }
    return claims;
}

/// Runs `work` on a whole store that no other station is changing or recovering.
bool withWholeStore(host::Context& context, const std::function<bool()>& work) {
    const auto lock = claim(context, context.globals.prg, {"GEN_SEST.LCK"});
    if (!lock) {
        return false;
    }
    library::SafetyCopy backup = backupOf(context);
    if (backup.isComplete()) {
        context.inform("Poslední změna souborů generátoru sestav neproběhla v pořádku, vracím původní stav ...");
        if (!library::putBackOrExplain(context, backup)) {
            return false;
        }
    }
    library::discardFolder(backup.folder());
    return work();
}

std::optional<Claims> claimTables(host::Context& context) {
    return claim(context, storeOf(context), files::listFiles(storeOf(context), "*.DBF"));
}

std::vector<QStringList> masksFor(StoreScope scope, const host::Globals& globals) {
    if (scope == StoreScope::Everything) {
        return {host::masksOf(host::FileGroup::All, globals), host::masksOf(host::FileGroup::Layouts, globals)};
    }
    QStringList masks;
    for (const QString& table : sestavy::DefSoubory()) {
        masks << table + ".DBF" << table + ".CDX";
    }
    return {masks};
}

bool buildAside(host::Context& context, const BuildingSite& site,
                const std::function<bool(const BuildingSite&)>& build) {
    return context.succeeds("replaceStore", [&] {
        host::emptyFolder(site.fresh.tables);
        host::emptyFolder(site.fresh.layouts);
        return build(site);
    });
}

bool swapIn(host::Context& context, StoreScope scope, const std::function<bool(const BuildingSite&)>& build) {
    // Held until the swap, so that nobody makes a change that the new store would lack.
    std::optional<Claims> claims = claimTables(context);
    if (!claims) {
        return false;
    }
    library::SafetyCopy backup = backupOf(context);
    const std::vector<QStringList> masks = masksFor(scope, context.globals);
    const BuildingSite site{{backup.folderFor(0), backup.folderFor(1)},
                            {files::join(backup.folder(), "TABULKY"), files::join(backup.folder(), "SESTAVY")}};
    if (!backup.take(masks) || !buildAside(context, site, build)) {
        backup.discard();
        library::discardFolder(backup.folder());
        return false;
    }
    claims.reset();
    return backup.changeOrUndo("CopyFile", [&] {
        host::mirrorFiles(site.fresh.tables, storeOf(context), files::listFiles(site.fresh.tables), masks.front());
        if (scope == StoreScope::Everything) {
            host::mirrorFiles(site.fresh.layouts, context.globals.PathSestQ, files::listFiles(site.fresh.layouts),
                              masks.back());
        }
    });
}

/// `withWholeStore`, with every failure handed to the error hook.
bool attemptOnStore(host::Context& context, const std::function<bool()>& work) {
    return context.succeeds("GEN_SEST", [&] { return withWholeStore(context, work); });
}

} // namespace

void BuildingSite::copyOld() const {
    QStringList tableFiles = files::listFiles(old.tables);
    tableFiles.removeAll(library::SafetyCopy::markName);
    host::copyFiles(old.tables, fresh.tables, tableFiles);
    host::copyFiles(old.layouts, fresh.layouts, files::listFiles(old.layouts));
}

bool replaceStore(host::Context& context, StoreScope scope, const std::function<bool(const BuildingSite&)>& build) {
    return attemptOnStore(context, [&] {
        const QString store = storeOf(context);
        files::makeFolder(store);
        return host::VolneMisto(context, store, 2 * host::VelFile(context.globals, store, host::FileGroup::Tables),
                                "Nedostatek volného místa na disku s datovými soubory GENERÁTORU SESTAV ...") &&
               swapIn(context, scope, build);
    });
}

bool whileStoreIsIdle(host::Context& context, const std::function<bool()>& work) {
    return attemptOnStore(context, [&] {
        const std::optional<Claims> claims = claimTables(context);
        return claims && work();
    });
}

bool recoverStore(host::Context& context) {
    return !files::isFolder(backupOf(context).folder()) || attemptOnStore(context, [] { return true; });
}

} // namespace maint
