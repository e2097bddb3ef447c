/*
 * Ties the parts of the running program together and carries out what the toolbar, the menus and
 * the application object ask for. Both run and start sign in first and reach oApp_ only if that
 * succeeds. The commands then work on the shared desktop_, and showArchive also keeps the toolbar
 * in line with the restore flag in the globals.
 */
#include "app/program.h"

#include "app/sample/settings.h"
#include "app/windows/help.h"
#include "forms/dialogs/configuration/configuration_dialog.h"
#include "forms/manager/manager_forms.h"
#include "forms/setup/setup_forms.h"
#include "maint/maintenance/q_udrzba.h"
#include "maint/store/q_index.h"
#include "maint/store/store_dialogs.h"
#include "maint/store/store_swap.h"
#include "sestavy/entry.h"

namespace app {

// The bases are built before the members, so data_ is passed on before its own constructor has
// run, and a base constructor must not call it.
Program::Program(host::Context& context) : Soubory(context, data_), Dalsi(context, data_), context_(context) {
    context.globals.dAktDen = QDate::currentDate();
    context.data.settings = context.sessionSettings;
    // records_ is declared before desktop_ and so destroyed after it, which keeps this pointer
    // valid.
    desktop_.records = &records_;
    window_.setWindowTitle(context.globals.cPrgNaz + " - evidence informačních technologií");
    window_.setWindowIcon(ui::icon("program"));
}

Program::~Program() {
    // Forms store their settings and switch the toolbar as they close, so they go while all that still stands.
    while (!window_.forms().empty()) {
        // release must take the form out of window_.forms(), or this loop would not end.
        window_.forms().back()->release();
    }
}

int Program::run() {
    return signIn() && oApp_.Do() ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool Program::start() {
    return signIn() && oApp_.start();
}

void Program::openForm(const QString& name) {
    if (!forms_.open(name)) {
        showAbsent(desktop_, name);
    }
}

void Program::PorovHW(const QString& /*kind*/) {
    showAbsent(desktop_, "PorovHW");
}

void Program::KonfVyb() {
    forms::KonfVyb(desktop_);
}

void Program::u_UzivZmenPris(const QString& user) {
    sample::loadRights(context_.globals, user, context_.settings);
}

void Program::showHelp(std::optional<int> topic) {
    const library::SavedToolbar saved(&oTbHlavni_);
    library::freezeToolbar(oTbHlavni_);
    app::showHelp(window_, topic);
}

void Program::endProgram() {
    oApp_.end();
}

void Program::showArchive(maint::archiv::Task task) {
    const bool wasInRestoreMode = context_.globals.lObnova;
    maint::archiv window(desktop_, data_, task);
    window.showModal();
    if (window.endsProgram()) {
        endProgram();
    } else if (wasInRestoreMode != context_.globals.lObnova) {
        // The flag has just flipped, so its old value is the negation of the new one: leaving
        // restore mode, true to false, passes true, and entering it passes false.
        oTbHlavni_.Tlacitka(wasInRestoreMode);
    }
}

int Program::m_FormCount() {
    return desktop_.m_FormCount();
}

bool Program::u_povolenimenu() {
    // A form that is being edited has switched the toolbar's generator button off.
    return !oTbHlavni_.isToolEnabled(product::Tool::cmdGEN);
}

bool Program::recoverStore() {
    return maint::recoverStore(context_);
}

void Program::GenSes() {
    if (recoverStore()) {
        forms::ManagerForms manager(desktop_);
        forms::SetupForms setup(window_);
        sestavy::GenSes(context_, manager, setup);
    }
}

void Program::GenArch() {
    maint::Q_ARCHIV(desktop_).showModal();
}

void Program::GenObn() {
    maint::Q_OBNOVA(desktop_).showModal();
}

void Program::GenRei() {
    maint::Q_INDEX(desktop_).run();
}

// Archiving goes through showArchive, so that ending the program and switching the toolbar are
// handled there too.
void Program::GenUdr() {
    maint::Q_UDRZBA(desktop_, [this] { showArchive(maint::archiv::Task::Archive); }).showModal();
}

} // namespace app
