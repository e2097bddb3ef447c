#include "maint/maintenance/store_maintenance.h"

#include "maint/maintenance/adoption.h"
#include "maint/store/store_swap.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "sestavy/store/tables.h"

#include <QRegularExpression>
#include <QSet>

namespace maint {
namespace {

using LayoutNames = QSet<QString>;

/// The stages that do not go row by row, and the beginning.
constexpr int fixedStages = 9;

/// The layout files that the generator names after the reports of some groups, and those that a report still owns.
/// Names keep only the end of an id, so two reports can share one.
struct Layouts {
    QSet<QString> groups;
    LayoutNames owned;

    [[nodiscard]] bool isOrphan(const QString& file) const {
        static const QRegularExpression generated(R"(^([A-Z]{2})(\d{6}|[FD]\d{5})\.(FRX|FRT|LBX|LBT)$)");
        const QString name = file.toUpper();
        const QRegularExpressionMatch match = generated.match(name);
        return match.hasMatch() && groups.contains(match.captured(1)) && !owned.contains(files::stemOf(name));
    }
};

LayoutNames layoutsOf(const sestavy::QueryId& report) {
    return {report.cLayoutNameCol().toUpper(), report.cLayoutNameForm().toUpper(), report.cLayoutNameDS().toUpper()};
}

QSet<QString> groupsOf(const StoreImage& store) {
    QSet<QString> groups;
    for (const StoredQuery& query : store.queries) {
        groups << groupOf(query.row.id.text());
    }
    for (const sestavy::DictionaryField& field : store.dictionary) {
        groups << groupOf(field.file);
    }
    return groups;
}

/// Maintains a copy of the store. Returns what it tells of the layouts.
Layouts maintainCopy(const QString& folder, platform::Messenger& messenger, Stages& stages) {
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
    Layouts layouts{groupsOf(store)};

    adoptDictionary(store, std::move(delivered), messenger, stages);

    stages.enter("Překlopení pracovních souborů na aktuální...", "Překlopení souborů");
    store.write(folder);
    layouts.groups += groupsOf(store);
    for (const StoredQuery& query : store.queries) {
        if (!query.row.isFilter) {
            layouts.owned += layoutsOf(query.row.id);
        }
    }
    return layouts;
}

/// Also the layouts that a report left behind when copying it was cut off, or that outlived a deleted one.
void eraseLayouts(host::Context& context, const Layouts& layouts) {
    const QString& folder = context.globals.PathSestQ;
    for (const QString& file : files::listFiles(folder)) {
        if (layouts.isOrphan(file)) {
            context.messenger.notice("Moment, ruším soubor " + file + " ...");
            files::removeFile(files::join(folder, file));
        }
    }
}

void reportFailure(host::Context& context, StoreChange change, bool wasBackedUp) {
    context.messenger.clearNotice();
    QString text = "Údržba souborů sestav skončila chybou !!!";
    if (change == StoreChange::CopyKept) {
        text += "\nPůvodní data jsou v adresáři " + backupOf(context, StoreScope::Maintenance).folder();
    } else if (wasBackedUp) {
        text += "\n  Data byla vrácena do původního stavu.";
    }
    context.warn(text);
}

} // namespace

bool Udrzba(host::Context& context, const ProgressPanel& panel) {
    Stages stages(context.messenger, panel, maintenanceCaption);
    bool wasBackedUp = false;
    Layouts layouts;
    const auto build = [&](const BuildingSite& site) {
        wasBackedUp = true;
        site.copyOld();
        layouts = maintainCopy(site.fresh.tables, context.messenger, stages);
        return true;
    };
    const auto eraseOrphans = [&] {
        stages.enter("Rušení pracovních souborů ...", "Rušení souborů");
        // The new store stands, and a layout that stays behind belongs to no report. Users are still kept out: the
        // layouts of a report that one copied now would count as orphans.
        std::ignore = context.attempt("Udrzba", [&] { eraseLayouts(context, layouts); });
    };
    const StoreChange change = changeWholeStore(context, StoreScope::Maintenance, build, eraseOrphans);
    // A refusal has been told in its own words. What this one would call its safety copy may be another station's.
    if (change == StoreChange::Refused) {
        context.messenger.clearNotice();
    } else if (change != StoreChange::Done) {
        reportFailure(context, change, wasBackedUp);
    }
    if (change != StoreChange::Done) {
        return false;
    }
    stages.finish();
    return true;
}

} // namespace maint
