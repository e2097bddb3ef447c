#include "sestavy/menu/delivery.h"

#include "host/file_groups.h"
#include "platform/files/claims.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/text/strings.h"
#include "sestavy/store/definition_store.h"
#include "sestavy/store/id_counter.h"
#include "sestavy/store/tables.h"

#include <algorithm>

namespace sestavy {
namespace {

constexpr const char* deliveryName = "VX_U_DIC.DBF";

/// The version that the folder's delivered dictionary carries, with its blanks. Nothing when there is no such table.
std::optional<QString> deliveredVersion(const QString& folder) {
    const QString path = files::join(folder, deliveryName);
    if (!files::isFile(path)) {
        return std::nullopt;
    }
    table::DataSession session;
    return session.open(path, {.bare = true}).value("FIELD_FILE").text();
}

bool isPresent(const std::optional<QString>& version) {
    return version && text::alltrim(*version) == storeVersion;
}

/// The staging folder holds the only copy of a delivery, so it goes only after a good copy. The delivered dictionary
/// goes last: until it has come, the next attempt finds no delivery in the store and takes the whole one over again.
///
/// A delivered counter must not take the store's back, or ids that were given out would be given again. It is raised
/// in the staging folder first, which keeps it so for a take-over that breaks off and comes again.
bool takeOver(host::Context& context, const QString& staging, const QString& store) {
    QStringList names = files::listFiles(staging);
    const auto delivery = std::ranges::stable_partition(
        names, [](const QString& name) { return name.compare(deliveryName, Qt::CaseInsensitive) != 0; });
    const QStringList last(delivery.begin(), delivery.end());
    names.erase(delivery.begin(), delivery.end());
    return context.attempt("CopyFile", [&] {
        settleCounter(staging, counterFloor(store));
        host::copyFiles(staging, store, names);
        settleCounter(store, 0);
        host::copyFiles(staging, store, last);
    }) && context.attempt("GenUdr", [&] { files::removeFolder(staging); });
}

void reportNoDelivery(host::Context& context, const std::optional<QString>& found) {
    const QString reason = found ? QString("Verze sestav <%1> je různá od verze souboru <%2>").arg(storeVersion, *found)
                                 : QString("              Chybí soubor !");
    context.warn("Nebyl nalezen soubor ...\\GEN_SEST\\VX_U_DIC,\n             potřebný pro zpracování:\n" + reason);
}

/// False, after telling the user, when a maintenance broke off or the store is missing.
bool storeIsReady(host::Context& context, const QString& store) {
    if (files::isFolder(files::join(store, maintenanceFolderName))) {
        context.warn("Poslední zpracování údržby sestav neproběhlo úspěšně.\n"
                     "Zkontrolujte adresář ...\\GEN_SEST\\UDRZBA,\n         je-li prázdný, můžete jej smazat");
        return false;
    }
    if (!files::isFolder(store)) {
        context.warn("Nebyl nalezen adresář souborů sestav.\n\n" + store);
        return false;
    }
    return true;
}

/// Whether the store has a delivery of its own version, or else the staging folder one to take over. False, after
/// telling the user, when neither has.
bool hasDelivery(host::Context& context, const QString& store, bool& fromStaging) {
    const auto own = deliveredVersion(store);
    fromStaging = !isPresent(own);
    if (!fromStaging) {
        return true;
    }
    const auto staged = deliveredVersion(stagingFolder(context.globals.prg));
    if (!isPresent(staged)) {
        reportNoDelivery(context, staged ? staged : own);
        return false;
    }
    return true;
}

/// Takes the staged delivery over while nobody else is in the store: a user who entered meanwhile would read tables
/// that are half taken over. What was looked at before the hold is looked at again, since another station may have
/// taken the delivery over or begun a maintenance in between. Nothing, after telling the user, when it was refused.
std::optional<bool> takeOverAlone(host::Context& context, const QString& store) {
    // Keeps every other station out of the store, as a change of the whole store does, and waits for users as that
    // does: they hold the lock as shared while they have its tables open.
    std::optional<files::KeeperHold> hold;
    if (!context.attempt("GenUdr", [&] {
            hold = files::claimAsKeeper(storeLock(context.globals.prg), keeperWait, storeWaitText);
        })) {
        return std::nullopt;
    }
    // A change of the whole store that broke off would put back its copy over what is taken over.
    if (!hold || isStoreChangeUnfinished(store)) {
        context.warn(storeBusyText);
        return std::nullopt;
    }
    bool fromStaging = false;
    if (!storeIsReady(context, store) || !hasDelivery(context, store, fromStaging)) {
        return std::nullopt;
    }
    return !fromStaging || takeOver(context, stagingFolder(context.globals.prg), store);
}

} // namespace

bool prepareMaintenance(host::Context& context) {
    const QString store = storeFolder(context.globals.prg);
    // A maintenance or a reindex at another station is waited for, as for a lock, and none starts until the delivery
    // has been looked at and taken over. Its folder is then no sign that one broke off.
    std::optional<DefinitionStore> admission(std::in_place, store);
    bool admitted = !files::isFolder(store);
    if (!admitted &&
        !context.attempt("GenUdr", [&] { admitted = admission->enter(DefinitionStore::Unfinished::Passes); })) {
        return false;
    }
    if (!admitted) {
        context.warn(storeBusyText);
        return false;
    }
    bool fromStaging = false;
    if (!storeIsReady(context, store) || !hasDelivery(context, store, fromStaging)) {
        return false;
    }
    bool prepared = true;
    if (fromStaging) {
        // The shared claim goes first: the hold of the whole store could not be had beside it.
        admission.reset();
        const std::optional<bool> tookOver = takeOverAlone(context, store);
        if (!tookOver) {
            return false;
        }
        prepared = *tookOver;
    }
    if (std::exchange(context.globals.plMainError, false) || !prepared) {
        context.warn("Příprava na spuštění Údržby skončila chybou !!!\n");
        return false;
    }
    return true;
}

} // namespace sestavy
