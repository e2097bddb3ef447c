#include "maint/store/store_archive.h"

#include "host/file_groups.h"
#include "host/table_probe.h"
#include "library/application/recovery.h"
#include "maint/archive/archive_folder.h"
#include "maint/archive/qpack.h"
#include "maint/store/store_layouts.h"
#include "maint/store/store_reindex.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/text/strings.h"
#include "sestavy/store/tables.h"

namespace maint {
namespace {

using host::FileGroup;

/// Fills the work folder with what goes into the archive. The layouts that it copied, or nothing when it failed.
std::optional<QStringList> gatherStore(host::Context& context) {
    const host::Globals& globals = context.globals;
    const QString store = sestavy::storeFolder(globals.prg);
    context.messenger.notice("Moment, mažu pracovní adresář ...");
    host::emptyFolder(globals.PathPrac);
    host::SmazFile(globals, store, FileGroup::Backups);

    // A layout's save that died may have left its memo file set aside. Opening the layout puts it back, as a user's
    // next opening would, so that the archive takes the layout whole rather than find it without its texts.
    for (const QString& name : host::filesOf(globals, globals.PathSestQ, FileGroup::Layouts)) {
        const QString extension = files::extensionOf(name);
        if (text::sameName(extension, u"FRX") || text::sameName(extension, u"LBX")) {
            std::ignore = host::isSoundTable(files::join(globals.PathSestQ, name));
        }
    }
    const QStringList layouts = host::filesOf(globals, globals.PathSestQ, FileGroup::Layouts);
    const qint64 size = host::VelFile(globals, store, FileGroup::Tables) +
                        host::VelFile(globals, globals.PathSestQ, FileGroup::Layouts);
    if (!host::VolneMisto(context, globals.PathPrac, size * 3 / 2 + 1,
                          "Nedostatek volného místa na pracovním disku ...") ||
        !host::CopyFile(context, globals.PathSestQ, globals.PathPrac, FileGroup::All) ||
        !host::CopyFile(context, store, globals.PathPrac, FileGroup::All)) {
        return std::nullopt;
    }
    host::SmazFile(globals, globals.PathPrac, FileGroup::Indexes);
    return layouts;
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
    // The layouts are looked at under the store's claims, which a layout's save passes too: before them, a save at
    // another station may have set the only memo file aside for a moment. The word comes once the store is free again,
    // since a user who reads it must not keep everyone else out meanwhile.
    bool withoutLayouts = false;
    const bool done = whileStoreIsIdle(context, [&] {
        const auto tidy = qScopeGuard([&] { library::clearFolder(globals.PathPrac); });
        const std::optional<QStringList> layouts = gatherStore(context);
        if (!layouts) {
            return false;
        }
        withoutLayouts = !std::ranges::any_of(
            *layouts, [](const QString& name) { return text::sameName(files::extensionOf(name), u"FRT"); });
        context.messenger.notice("Moment, probíhá archívace dat ...");
        // An archive that could not be restored must not replace one that can, nor one that lacks layouts: a restore
        // removes the layouts that its archive lacks.
        if (!holdsStore(globals.PathPrac) || !filesNotCopied(globals.PathSestQ, globals.PathPrac, *layouts).isEmpty()) {
            context.warn("Soubory generátoru sestav nejsou v pořádku ...");
            return false;
        }
        return host::VolneMisto(context, folder, host::VelFile(globals, globals.PathPrac, FileGroup::All),
                                "Nedostatek volného místa na archivním disku ...") &&
               QPACK_Komprimace(context, files::join(folder, storeCabinet), false,
                                {files::join(globals.PathPrac, "*.*")});
    });
    if (withoutLayouts) {
        context.warn("Neexistuje žádný definiční soubor sestav.\nBudou archivovaná pouze data ...");
    }
    return done;
}

bool archiveStore(host::Context& context, const QString& folder) {
    std::optional<files::FolderClaim> claim = claimWorkFolder(context, folder);
    if (!claim) {
        return false;
    }
    const auto release = qScopeGuard([&] { library::releaseWorkFolder(context, claim); });
    const std::optional<files::NameLock> archive = lockArchiveFolder(context, folder, files::Claim::Exclusive);
    if (!archive) {
        return false;
    }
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
    // An archive at another station keeps the folder's cabinet aside while it makes a new one, and then drops it: the
    // cabinet is chosen and read under the claim that keeps archives out, so that it is one archive's whole.
    std::optional<files::FolderClaim> claim = claimWorkFolder(context, folder);
    if (!claim) {
        return false;
    }
    const auto release = qScopeGuard([&] { library::releaseWorkFolder(context, claim); });
    const std::optional<files::NameLock> archives = lockArchiveFolder(context, folder, files::Claim::Shared);
    if (!archives) {
        return false;
    }
    const QString archive = wholeArchiveIn(context, folder, QString(storeCabinet) + ".CAB");
    context.messenger.notice("Moment, probíhá obnova dat ...");
    const bool done = replaceStore(context, StoreScope::Everything, [&](const BuildingSite& site) {
        return buildArchivedStore(context, archive, site);
    });
    context.messenger.clearNotice();
    return done;
}

} // namespace maint
