#include "maint/upgrade/store_upgrade.h"

#include "library/application/safety_copy.h"
#include "maint/store/store_swap.h"
#include "maint/upgrade/gates.h"
#include "maint/upgrade/upgrade.h"
#include "sestavy/store/tables.h"

#include <algorithm>

namespace maint {
namespace {

void passGates(Upgrade& upgrade, const std::vector<Gate>& gates, Stages& stages) {
    const auto steps = std::ranges::count_if(gates, [](const Gate& gate) { return gate.step != nullptr; });
    // The dictionary, the final pass and the end are stages too.
    stages.start((steps + 3) * Stages::weight);
    stages.enter("Probíhá úprava souboru VX_DICT ...", "Úprava souboru VX_DICT");
    FieldList lasw;
    for (const Gate& gate : gates) {
        lasw += gate.finalFields;
        if (gate.step != nullptr) {
            stages.enter("Probíhá úprava pro verzi menší než " + gate.version + " ...",
                         "Verze menší než " + gate.version);
            gate.step(upgrade);
        }
    }
    stages.enter("Probíhá konečná úprava souborů sestav ...", "Konečná úprava");
    upgrade.addMissing(lasw);
}

} // namespace

bool needsUpgrade(const host::Settings& settings) {
    return settings.text("i_verze") < sestavy::storeVersion;
}

bool upgradeStore(host::Context& context, const ProgressPanel& panel) {
    return upgradeOutcome(context, panel) == StoreChange::Done;
}

StoreChange upgradeOutcome(host::Context& context, const ProgressPanel& panel) {
    if (!needsUpgrade(context.settings)) {
        return StoreChange::Done;
    }
    context.messenger.notice("Příprava upgrade souborů sestav ...");
    const QString staging = sestavy::stagingFolder(context.globals.prg);
    Stages stages(context.messenger, panel, "UPGRADE SESTAV");
    bool tookOverDelivery = false;
    const auto build = [&](const BuildingSite& site) {
        site.copyOld();
        Upgrade upgrade(site.fresh.tables, staging);
        passGates(upgrade, gatesAbove(context.settings.text("i_verze")), stages);
        upgrade.save();
        tookOverDelivery = upgrade.tookOverDelivery();
        return true;
    };
    // Until now the staging folder held the only copy of the delivery that was sure to last. It goes while the store is
    // still held, since a take-over or an upgrade at another station reads it.
    const auto clearStaging = [&] {
        if (tookOverDelivery) {
            library::clearFolder(staging);
        }
    };
    const StoreChange change = changeWholeStore(context, StoreScope::Everything, build, clearStaging);
    if (change != StoreChange::Done) {
        context.messenger.clearNotice();
        return change;
    }
    stages.finish();
    return change;
}

} // namespace maint
