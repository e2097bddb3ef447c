/*
 * Leads from the host's last form to the manager window. `GenSes` puts the error guard around
 * `vx_demo`, which turns the form's name into an id, builds the `Generator` that lives until the
 * window closes, and minimises the form. `VX_MAN` then enters the store, checks tables and id, and
 * shows the window. A failed check ends the run with a message.
 */
#include "sestavy/entry.h"

#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/text/strings.h"
#include "sestavy/manager_windows.h"
#include "sestavy/store/tables.h"

#include <QScopeGuard>

namespace sestavy {
namespace {

enum class NameMatch { Beginning, Whole };

struct FormRow {
    const char* name;
    const char* id;
    NameMatch match = NameMatch::Beginning;
};

/// The three registers of accessories need their whole names, as these begin alike.
constexpr FormRow forms[]{
    {"FrmHPou", "CT"},
    {"FrmHZna", "CZ"},
    {"FrmCisObla", "CB"},
    {"FrmOrgan", "CR"},
    {"FrmOsoby", "CO"},
    {"FrmCisPris", "CP"},
    {"FrmCisSw", "CS"},
    {"FrmOsHW", "CY"},
    {"FrmOsSW", "CE"},
    {"FrmUmis", "CU"},
    {"FrmVyrobce", "CV"},
    {"FRMSERV", "CI"},
    {"FrmC_Volny", "CL"},
    {"FRMCis_Volny", "CL"},
    {"FrmCApli", "CA"},
    {"FrmHard", "HW"},
    {"FrmSoft", "SW"},
    {"FrmPris", "PR", NameMatch::Whole},
    {"FrmPrLan", "PL", NameMatch::Whole},
    {"FrmPris_Lan", "PL", NameMatch::Whole},
    {"FrmPrVol", "PV", NameMatch::Whole},
    {"FrmPris_Vol", "PV", NameMatch::Whole},
    {"FrmDoku", "DO"},
    {"FrmFirmy", "FI"},
    {"FrmSite", "SI"},
    {"FrmPoza", "PO"},
    {"FrmSw_Zprac", "SS"},
};

/// Why the manager cannot open, or "".
QString obstacleFor(const Generator& generator) {
    // `VX_U_DIC` may be missing; any other absent table keeps the manager closed.
    for (const QString& name : DefSoubory()) {
        if (name != "VX_U_DIC" && !files::isFile(files::join(generator.store.folder(), name + ".DBF"))) {
            return "Chybí jeden nebo více datových souborů. Je třeba provést obnovu.";
        }
    }
    const QString& id = generator.cDataDic_id;
    if (id.trimmed().isEmpty()) {
        return "VX_MAN() byl zavolán s prázdným data dictionary id (cDataDic_id)";
    }
    if (id.size() != 2) {
        return "VX_MAN() byl zavolán s cDataDic_id která nené 2 znaky dlouhá!";
    }
    // Reading the first character needs the tests above, which have ruled out an empty id. "1A"
    // and " A" are refused here.
    if (id.front().isDigit() || id.front() == ' ') {
        return "VX_MAN()  byl zavolán s cDataDic_id která nezačíná písmenem!";
    }
    return {};
}

} // namespace

QString dataDicIdOf(const QString& formName) {
    for (const FormRow& form : forms) {
        const QString name = form.name;
        // "FrmHard2" is cut to the 7 characters of "FrmHard" and gives "HW", while "FrmPris2" is
        // compared whole with "FrmPris" and gives nothing. The first matching row wins.
        if (text::sameName(form.match == NameMatch::Whole ? formName : formName.left(name.size()), name)) {
            return form.id;
        }
    }
    return {};
}

void GenSes(host::Context& context, ManagerWindows& managerWindows, SetupWindows& setupWindows) {
    context.errors.guard("GenSes", [&] { vx_demo(context, managerWindows, setupWindows); });
}

void vx_demo(host::Context& context, ManagerWindows& managerWindows, SetupWindows& setupWindows) {
    // A copy, so that the form restored at the end is the one minimised here, even if `cLastForm`
    // changes meanwhile.
    const QString form = context.globals.cLastForm;
    Generator generator(context, managerWindows, setupWindows, dataDicIdOf(form));
    if (generator.cDataDic_id.isEmpty()) {
        generator.warn("Není otevřen žádný příslušný formulář");
        return;
    }
    managerWindows.minimal(form, true);
    // Runs on every way out of `VX_MAN`, including an exception, and before the generator is
    // destroyed.
    const auto restoreForm = qScopeGuard([&] { managerWindows.minimal(form, false); });
    VX_MAN(generator);
}

void VX_MAN(Generator& generator) {
    // A reindex or a maintenance at another station is waited for as a lock is, and its tables are looked at only
    // then. The store stays open from here on, so nothing that the manager shows or does can meet one later.
    if (!generator.store.enter()) {
        generator.warn(storeBusyText);
        return;
    }
    if (const QString obstacle = obstacleFor(generator); !obstacle.isEmpty()) {
        generator.stop(obstacle);
        return;
    }
    generator.managerWindows.showManager(generator);
}

} // namespace sestavy
