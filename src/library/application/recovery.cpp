#include "library/application/recovery.h"

#include "platform/base/tidy_up.h"
#include "platform/files/claims.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"

#include <QScopeGuard>

namespace library {
namespace {

/// Clears up after work that kept its copy in the work folder and announced itself by a marker file.
bool recoverFromWorkCopy(host::Context& context, host::RegisterData& data, const QString& markerName,
                         const QString& announcement) {
    const QString marker = context.globals.inData(markerName);
    if (!files::isFile(marker)) {
        return true;
    }
    // An archive at another station may be filling the work folder, and clearing it would take its files: the archive
    // would then pack a store without its layouts. So the folder and the marker are touched only under the folder's
    // claim, and otherwise left to its holder; a whole copy is put back either way.
    std::optional<files::FolderClaim> claim;
    if (!context.attempt("Do", [&] { claim = claimWorkFolder(context, {context.globals.Path}); })) {
        return false;
    }
    const auto release = qScopeGuard([&] { releaseWorkFolder(context, claim); });
    context.inform(announcement);
    SafetyCopy copy = workCopy(context);
    if (copy.isComplete()) {
        if (!putBackOrExplain(context, copy)) {
            return false;
        }
        data.OpenPrist();
        context.warn("Data byla převedena do původního stavu ...");
    }
    if (!claim) {
        return true;
    }
    clearFolder(copy.folder());
    return context.attempt("Do", [&] { files::removeFile(marker); });
}

/// A rebuild or a load of code lists keeps its copy of the data in the work folder, which may be the only whole one.
bool mayHoldCopy(host::Context& context) {
    return workCopy(context).isComplete() ||
           std::ranges::any_of(std::array{rebuildMarker, codeListMarker},
                               [&](const char* name) { return files::isFile(context.globals.inData(name)); });
}

bool isWorkFolder(const host::Globals& globals, const QString& folder) {
    return files::isSamePlace(folder, globals.PathPrac);
}

/// Removes what work left in its folder, and the temporaries that nobody writes any more in the folders that it wrote
/// to, where nothing else can be told from the user's files. False when some of that is still there.
bool clearAfterWork(host::Context& context, const QString& folder, const QStringList& noted) {
    bool cleared = !(isWorkFolder(context.globals, folder) && mayHoldCopy(context));
    if (cleared) {
        clearFolder(folder);
        cleared = files::listFiles(folder).isEmpty() && files::listFolders(folder).isEmpty();
    }
    for (const QString& other : noted + QStringList{folder}) {
        cleared = files::clearAbandonedReplacements(other) && cleared;
    }
    return cleared;
}

/// The store's folder, which the generator names too.
QString storeFolderOf(const host::Globals& globals) {
    return files::join(globals.prg, "GEN_SEST");
}

/// Keeps store maintenance at other stations from starting while a restore's copy, which holds the store too, is put
/// back: a table that one of them holds could not be replaced. Nothing, after telling the user, while the store is in
/// use.
/// The claim goes through the keepers' turn, as theirs does, so that a keeper that asks meanwhile waits for this start
/// as it waits for users.
std::optional<files::KeeperHold> holdStore(host::Context& context) {
    const QString lock = files::join(context.globals.prg, "GEN_SEST.LCK");
    const QString store = storeFolderOf(context.globals);
    std::optional<files::KeeperHold> held =
        files::claimAsKeeper(lock, {}, platform::waits::folder, files::Keeping::Recovery);
    if (!held || std::ranges::any_of(files::listFiles(store, "*.DBF"),
                                     [&](const QString& name) { return files::isInUse(files::join(store, name)); })) {
        context.warn("Se soubory generátoru sestav právě pracuje jiný uživatel.\nAkci nelze provést ...");
        return std::nullopt;
    }
    return held;
}

QStringList notedFolders(const files::FolderClaim& claim) {
    return claim.noted().split('\n', Qt::SkipEmptyParts);
}

std::optional<files::FolderClaim> claimFolder(host::Context& context, const QString& folder, QStringList others) {
    std::optional<files::FolderClaim> claim = files::FolderClaim::take(folder);
    if (!claim) {
        return std::nullopt;
    }
    const QStringList before = notedFolders(*claim);
    if (!clearAfterWork(context, folder, before + others)) {
        others += before;
    }
    others.removeDuplicates();
    claim->note(others.join('\n'));
    return claim;
}

void releaseFolder(host::Context& context, std::optional<files::FolderClaim>& claim, const QString& folder) noexcept {
    bool cleared = false;
    platform::tidyUp([&] { cleared = claim && clearAfterWork(context, folder, notedFolders(*claim)); });
    if (claim && !cleared) {
        claim->leave();
    }
    claim.reset();
}

void clearAbandoned(host::Context& context, const QString& folder) noexcept {
    platform::tidyUp([&] {
        if (files::FolderClaim::isAbandoned(folder)) {
            std::optional<files::FolderClaim> claim = files::FolderClaim::take(folder);
            releaseFolder(context, claim, folder);
        }
    });
}

} // namespace

QString accountingFolder(const host::Globals& globals) {
    return files::join(files::folderOf(files::resolve(globals.Path)), "UCTO_EXP");
}

SafetyCopy workCopy(host::Context& context) {
    return {context, context.globals.PathPrac, {context.globals.Path}};
}

SafetyCopy restoreCopy(host::Context& context) {
    const host::Globals& globals = context.globals;
    SafetyCopy copy{context,
                    globals.inData("OBNOVA"),
                    {globals.Path, accountingFolder(globals), storeFolderOf(globals), globals.PathSestQ}};
    // The restore changes this one setting of the shared settings file, merged as every station saves its own.
    copy.mergeOnPutBack(files::nameOf(globals.cSouMem), {accountingSetting});
    return copy;
}

bool rebuildRunsElsewhere(host::Context& context) {
    const bool running = files::isInUse(context.globals.inData(rebuildMarker));
    if (running) {
        context.warn("Někdo provádí reidexaci dat ...");
    }
    return running;
}

QString unpackFolder(const host::Globals& globals) {
    return globals.PathPom.isEmpty() ? globals.absolute("PRAC") : globals.PathPom;
}

std::optional<files::FolderClaim> claimWorkFolder(host::Context& context, QStringList folders) {
    return claimFolder(context, context.globals.PathPrac, std::move(folders));
}

std::optional<files::FolderClaim> claimUnpackFolder(host::Context& context, QStringList folders) {
    return claimFolder(context, unpackFolder(context.globals), std::move(folders));
}

void explainTakenWorkFolder(host::Context& context) {
    if (!rebuildRunsElsewhere(context)) {
        context.warn(archiveRunsText);
    }
}

void releaseWorkFolder(host::Context& context, std::optional<files::FolderClaim>& claim) noexcept {
    releaseFolder(context, claim, context.globals.PathPrac);
}

void releaseUnpackFolder(host::Context& context, std::optional<files::FolderClaim>& claim) noexcept {
    releaseFolder(context, claim, unpackFolder(context.globals));
}

void clearAbandonedArchive(host::Context& context) noexcept {
    clearAbandoned(context, context.globals.PathPrac);
    if (!isWorkFolder(context.globals, unpackFolder(context.globals))) {
        clearAbandoned(context, unpackFolder(context.globals));
    }
}

bool recoverRestore(host::Context& context, host::RegisterData& data) {
    bool waitsForStore = false;
    return recoverRestore(context, data, waitsForStore);
}

bool recoverRestore(host::Context& context, host::RegisterData& data, bool& waitsForStore) {
    SafetyCopy copy = restoreCopy(context);
    if (!files::isFolder(copy.folder())) {
        return true;
    }
    const std::optional<files::KeeperHold> store = holdStore(context);
    waitsForStore = !store;
    if (waitsForStore) {
        return false;
    }
    context.inform("Obnova datových souborů neproběhla v pořádku ...");
    if (!putBackOrExplain(context, copy)) {
        return false;
    }
    discardFolder(copy.folder());
    data.OpenPrist();
    context.globals.lObnova = false;
    return true;
}

bool recoverRebuild(host::Context& context, host::RegisterData& data) {
    return !rebuildRunsElsewhere(context) &&
           recoverFromWorkCopy(context, data, rebuildMarker, "Reindexace souborů neproběhla v pořádku ...");
}

bool recoverCodeLists(host::Context& context, host::RegisterData& data) {
    return recoverFromWorkCopy(context, data, codeListMarker,
                               "Přihrání centrálních číselníků neproběhlo v pořádku ...");
}

bool putBackOrExplain(host::Context& context, SafetyCopy& copy) {
    if (copy.putBack()) {
        return true;
    }
    context.messenger.stop("Data se nepodařilo převést do původního stavu.\nPůvodní data jsou v adresáři " +
                               copy.folder() + "\nOdstraňte příčinu chyby a spusťte program znovu ...",
                           context.globals.cPrgNaz);
    return false;
}

} // namespace library
