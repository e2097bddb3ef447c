#include "sestavy/menu/delivery.h"

#include "host/file_groups.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/text/strings.h"
#include "sestavy/store/definition_store.h"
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
bool takeOver(host::Context& context, const QString& staging, const QString& store) {
    QStringList names = files::listFiles(staging);
    std::ranges::stable_partition(
        names, [](const QString& name) { return name.compare(deliveryName, Qt::CaseInsensitive) != 0; });
    return context.attempt("CopyFile", [&] { host::copyFiles(staging, store, names); }) &&
           context.attempt("GenUdr", [&] { files::removeFolder(staging); });
}

void reportNoDelivery(host::Context& context, const std::optional<QString>& found) {
    const QString reason = found ? QString("Verze sestav <%1> je různá od verze souboru <%2>").arg(storeVersion, *found)
                                 : QString("              Chybí soubor !");
    context.warn("Nebyl nalezen soubor ...\\GEN_SEST\\VX_U_DIC,\n             potřebný pro zpracování:\n" + reason);
}

} // namespace

bool prepareMaintenance(host::Context& context) {
    const QString store = storeFolder(context.globals.prg);
    // A maintenance or a reindex at another station is waited for, as for a lock, and none starts until the delivery
    // has been looked at and taken over. Its folder is then no sign that one broke off.
    DefinitionStore admission(store);
    bool admitted = !files::isFolder(store);
    if (!admitted &&
        !context.attempt("GenUdr", [&] { admitted = admission.enter(DefinitionStore::Unfinished::Passes); })) {
        return false;
    }
    if (!admitted) {
        context.warn(storeBusyText);
        return false;
    }
    if (files::isFolder(files::join(store, maintenanceFolderName))) {
        context.warn("Poslední zpracování údržby sestav neproběhlo úspěšně.\n"
                     "Zkontrolujte adresář ...\\GEN_SEST\\UDRZBA,\n         je-li prázdný, můžete jej smazat");
        return false;
    }
    if (!files::isFolder(store)) {
        context.warn("Nebyl nalezen adresář souborů sestav.\n\n" + store);
        return false;
    }
    bool prepared = true;
    if (const auto own = deliveredVersion(store); !isPresent(own)) {
        const QString staging = stagingFolder(context.globals.prg);
        const auto staged = deliveredVersion(staging);
        if (!isPresent(staged)) {
            reportNoDelivery(context, staged ? staged : own);
            return false;
        }
        prepared = takeOver(context, staging, store);
    }
    if (std::exchange(context.globals.plMainError, false) || !prepared) {
        context.warn("Příprava na spuštění Údržby skončila chybou !!!\n");
        return false;
    }
    return true;
}

} // namespace sestavy
