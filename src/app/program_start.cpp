#include "app/program.h"
#include "app/sample/settings.h"
#include "library/application/recovery.h"
#include "maint/archive/obnovmemo.h"
#include "maint/rebuild/rebuild_windows.h"
#include "maint/upgrade/store_upgrade.h"
#include "maint/upgrade/u_upgr_sest.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace app {

/// What the host does before the application object starts.
bool Program::signIn() {
    bool signedIn = false;
    window_.show();
    context_.errors.guardEvent("OpenDalsi", [&] {
        if (library::rebuildRunsElsewhere(context_)) {
            return;
        }
        keyLock_ = data_.reserve();
        signedIn = keyLock_ && hasConfiguration();
    });
    if (signedIn && context_.settings.flag("i_Max")) {
        window_.showMaximized();
    }
    return signedIn;
}

bool Program::hasConfiguration() {
    if (maint::VseFile(context_.globals, maint::ArchiveType::Configuration, context_.globals.Path)) {
        data_.OpenPrist();
        return true;
    }
    context_.warn("Chybí konfigurační soubory, je třeba je obnovit ze zálohy ...");
    return restoreConfiguration();
}

bool Program::restoreConfiguration() {
    // The dialog answers in the flag that otherwise says whether the data are damaged.
    const QScopedValueRollback restoreMode(context_.globals.lObnova);
    maint::obnovmemo(desktop_, data_).showModal();
    return context_.globals.lObnova;
}

bool Program::CiziTabulky() {
    const QString folder = library::accountingFolder(context_.globals);
    const bool sound = data_.ZalModuly(folder);
    if (!sound) {
        context_.warn("Tabulka exportu do účetnictví je poškozena.\nAdresář : " + folder);
    }
    return sound;
}

void Program::Automat() {
    const host::Settings& settings = context_.settings;
    if (const int days = settings.integer("nAutoArchiv"); days > 0) {
        const QDate last = settings.date("aut_ArchD");
        if (!last.isValid() || last.daysTo(QDate::currentDate()) >= days) {
            showArchive(maint::archiv::Task::AutomaticArchive);
        }
    }
    if (settings.flag("lAutoReindex")) {
        // Whether a refused rebuild has left anything behind is for the checks that follow to find.
        maint::reindex(desktop_, data_).run();
    }
}

bool Program::Zahajeni() {
    // The register is of use without its generator, so a store that cannot be put right now does not stop the start.
    if (recoverStore() && maint::needsUpgrade(context_.settings)) {
        upgradeStore();
    }
    if (context_.globals.lObnova) {
        // Once the menus and the toolbar stand.
        QTimer::singleShot(0, &window_, [this] {
            context_.errors.guardEvent("Obnova", [this] { showArchive(maint::archiv::Task::Restore); });
        });
    }
    return true;
}

void Program::upgradeStore() {
    const maint::StoreChange change = maint::u_Upgr_Sest(desktop_);
    // A refusal has said why, and the upgrade comes again at the next start as it does after a failure.
    if (change == maint::StoreChange::Failed || change == maint::StoreChange::CopyKept) {
        context_.warn("Upgrade souborů sestav se nezdařil a zopakuje se při příštím spuštění programu ...");
    }
    if (change != maint::StoreChange::Done) {
        return;
    }
    // A version that could not be stored costs only another upgrade, which finds nothing to do.
    context_.errors.guard("Zahajeni", [this] { sample::saveVersion(context_.globals, context_.settings); });
}

bool Program::Reindex() {
    return maint::reindex(desktop_, data_).run();
}

void Program::unlockKeyTable() {
    keyLock_.release();
}

} // namespace app
