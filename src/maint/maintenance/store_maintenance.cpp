#include "maint/maintenance/store_maintenance.h"

#include "maint/maintenance/adoption.h"
#include "maint/store/store_swap.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "sestavy/store/tables.h"

#include <QSet>

namespace maint {
namespace {

using LayoutNames = QSet<QString>;

/// The stages that do not go row by row, and the beginning.
constexpr int fixedStages = 9;

LayoutNames layoutsOf(const sestavy::QueryId& report) {
    return {report.cLayoutNameCol().toUpper(), report.cLayoutNameForm().toUpper(), report.cLayoutNameDS().toUpper()};
}

/// Layout names keep only the end of an id, so two reports can share one.
LayoutNames orphanedLayouts(const std::vector<sestavy::QueryId>& droppedReports, const StoreImage& store) {
    LayoutNames names;
    for (const sestavy::QueryId& report : droppedReports) {
        names += layoutsOf(report);
    }
    for (const StoredQuery& query : store.queries) {
        if (!query.row.isFilter) {
            names -= layoutsOf(query.row.id);
        }
    }
    return names;
}

/// Maintains a copy of the store. Returns the layouts that the result does not need.
LayoutNames maintainCopy(const QString& folder, platform::Messenger& messenger, Stages& stages) {
    Dictionary delivered = readDelivery(folder);
    // Someone may have restored the store since the command checked it, and any other dictionary would cost queries.
    if (delivered.empty() || delivered.front().file.trimmed() != sestavy::storeVersion) {
        throw platform::Error(platform::FileNotFound, QString("VX_U_DIC ") + sestavy::storeVersion);
    }
    stages.start(2 * std::ssize(delivered) + qint64{fixedStages} * Stages::weight);
    stages.enter("Příprava pracovních souborů ...", "Příprava souborů");
    delivered.erase(delivered.begin());
    StoreImage store;
    store.read(folder);

    const auto droppedReports = adoptDictionary(store, std::move(delivered), messenger, stages);

    stages.enter("Překlopení pracovních souborů na aktuální...", "Překlopení souborů");
    store.write(folder);
    return orphanedLayouts(droppedReports, store);
}

void eraseLayouts(host::Context& context, const LayoutNames& names) {
    const QString& folder = context.globals.PathSestQ;
    for (const QString& file : files::listFiles(folder, "*.FRX") + files::listFiles(folder, "*.FRT")) {
        if (names.contains(files::stemOf(file).toUpper())) {
            context.messenger.notice("Moment, ruším soubor " + file + " ...");
            files::removeFile(files::join(folder, file));
        }
    }
}

void reportFailure(host::Context& context, bool wasBackedUp) {
    context.messenger.clearNotice();
    QString text = "Údržba souborů sestav skončila chybou !!!";
    if (const library::SafetyCopy backup = backupOf(context, StoreScope::Maintenance); backup.isComplete()) {
        text += "\nPůvodní data jsou v adresáři " + backup.folder();
    } else if (wasBackedUp) {
        text += "\n  Data byla vrácena do původního stavu.";
    }
    context.warn(text);
}

} // namespace

bool Udrzba(host::Context& context, const ProgressPanel& panel) {
    Stages stages(context.messenger, panel, maintenanceCaption);
    bool wasBackedUp = false;
    LayoutNames orphaned;
    if (!replaceStore(context, StoreScope::Maintenance, [&](const BuildingSite& site) {
            wasBackedUp = true;
            site.copyOld();
            orphaned = maintainCopy(site.fresh.tables, context.messenger, stages);
            return true;
        })) {
        reportFailure(context, wasBackedUp);
        return false;
    }
    stages.enter("Rušení pracovních souborů ...", "Rušení souborů");
    // The new store stands, and a layout that stays behind belongs to no report.
    std::ignore = context.attempt("Udrzba", [&] { eraseLayouts(context, orphaned); });
    stages.finish();
    return true;
}

} // namespace maint
