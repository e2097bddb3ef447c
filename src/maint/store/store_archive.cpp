#include "maint/store/store_archive.h"

#include "host/file_groups.h"
#include "host/table_probe.h"
#include "library/application/recovery.h"
#include "maint/archive/archive_folder.h"
#include "maint/archive/qpack.h"
#include "maint/store/store_reindex.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "sestavy/store/tables.h"

namespace maint {
namespace {

using host::FileGroup;

/// Fills the work folder with what goes into the archive.
bool gatherStore(host::Context& context) {
    const host::Globals& globals = context.globals;
    const QString store = sestavy::storeFolder(globals.prg);
    context.messenger.notice("Moment, mažu pracovní adresář ...");
    host::emptyFolder(globals.PathPrac);
    host::SmazFile(globals, store, FileGroup::Backups);

    const qint64 size = host::VelFile(globals, store, FileGroup::Tables) +
                        host::VelFile(globals, globals.PathSestQ, FileGroup::Layouts);
    if (!host::VolneMisto(context, globals.PathPrac, size * 3 / 2 + 1,
                          "Nedostatek volného místa na pracovním disku ...") ||
        !host::CopyFile(context, globals.PathSestQ, globals.PathPrac, FileGroup::All) ||
        !host::CopyFile(context, store, globals.PathPrac, FileGroup::All)) {
        return false;
    }
    host::SmazFile(globals, globals.PathPrac, FileGroup::Indexes);
    return true;
}

/// False for a folder in which a definition table is missing, damaged or not the table of its name.
bool holdsStore(const QString& folder) {
    return std::ranges::all_of(sestavy::DefSoubory(), [&](const QString& name) {
        return host::holdsFieldsOf(files::join(folder, name), sestavy::storeTableDefinition(name).schema);
    });
}

} // namespace

bool packStore(host::Context& context, const QString& folder) {
    const host::Globals& globals = context.globals;
    if (!workFolderIsFree(context)) {
        return false;
    }
    if (files::listFiles(globals.PathSestQ, "*.FRT").isEmpty()) {
        context.warn("Neexistuje žádný definiční soubor sestav.\nBudou archivovaná pouze data ...");
    }
    return whileStoreIsIdle(context, [&] {
        const auto tidy = qScopeGuard([&] { library::clearFolder(globals.PathPrac); });
        if (!gatherStore(context)) {
            return false;
        }
        // An archive that could not be restored must not replace one that can.
        if (!holdsStore(globals.PathPrac)) {
            context.warn("Soubory generátoru sestav nejsou v pořádku ...");
            return false;
        }
        context.messenger.notice("Moment, probíhá archívace dat ...");
        return host::VolneMisto(context, folder, host::VelFile(globals, globals.PathPrac, FileGroup::All),
                                "Nedostatek volného místa na archivním disku ...") &&
               QPACK_Komprimace(context, files::join(folder, storeCabinet), false,
                                {files::join(globals.PathPrac, "*.*")});
    });
}

bool archiveStore(host::Context& context, const QString& folder) {
    std::optional<files::FolderClaim> claim = claimWorkFolder(context, folder);
    if (!claim) {
        return false;
    }
    const auto release = qScopeGuard([&] { library::releaseWorkFolder(context, claim); });
    const bool done = previousArchive(context, folder).putBack() && packStore(context, folder) &&
                      context.attempt("CopyFile", [&] { adoptCabinet(folder, storeCabinet); });
    library::discardFile(packedName(files::join(folder, storeCabinet)));
    context.messenger.clearNotice();
    return done;
}

bool buildArchivedStore(host::Context& context, const QString& folder, const BuildingSite& site) {
    if (!QPACK_DeKomprimace(context, cabinetIn(folder, storeCabinet), site.spare) || !holdsStore(site.spare)) {
        return false;
    }
    rebuildTables(context, site.spare, site.fresh.tables);
    return host::CopyFile(context, site.spare, site.fresh.layouts, FileGroup::Layouts);
}

bool restoreStore(host::Context& context, const QString& folder) {
    if (!workFolderIsFree(context)) {
        return false;
    }
    context.messenger.notice("Moment, probíhá obnova dat ...");
    const bool done = replaceStore(context, StoreScope::Everything,
                                   [&](const BuildingSite& site) { return buildArchivedStore(context, folder, site); });
    context.messenger.clearNotice();
    return done;
}

} // namespace maint
