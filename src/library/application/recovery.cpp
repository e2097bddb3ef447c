#include "library/application/recovery.h"

#include "platform/files/disk.h"
#include "platform/files/path.h"

namespace library {
namespace {

/// Clears up after work that kept its copy in the work folder and announced itself by a marker file.
bool recoverFromWorkCopy(host::Context& context, host::RegisterData& data, const QString& markerName,
                         const QString& announcement) {
    const QString marker = context.globals.inData(markerName);
    if (!files::isFile(marker)) {
        return true;
    }
    context.inform(announcement);
    SafetyCopy copy = workCopy(context);
    if (copy.isComplete()) {
        if (!putBackOrExplain(context, copy)) {
            return false;
        }
        data.OpenPrist();
        context.warn("Data byla převedena do původního stavu ...");
    }
    clearFolder(copy.folder());
    return context.attempt("Do", [&] { files::removeFile(marker); });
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
    return {context, globals.inData("OBNOVA"), {globals.Path, accountingFolder(globals)}};
}

bool rebuildRunsElsewhere(host::Context& context) {
    const bool running = files::isInUse(context.globals.inData(rebuildMarker));
    if (running) {
        context.warn("Někdo provádí reidexaci dat ...");
    }
    return running;
}

bool recoverRestore(host::Context& context, host::RegisterData& data) {
    SafetyCopy copy = restoreCopy(context);
    if (!files::isFolder(copy.folder())) {
        return true;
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
