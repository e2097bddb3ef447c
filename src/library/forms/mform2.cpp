/*
 * Runs a dialog's life around a frozen toolbar: `Init` saves the toolbar's state and switches it
 * off, and `Destroy` restores it and stores the window's placement. The two must run as a pair,
 * since `Destroy` relies on what `Init` saved. `ZrusVetu` deletes the current row after a
 * confirmation and a check for its use elsewhere.
 */
#include "library/forms/mform2.h"

#include "library/forms/window_settings.h"

#include <QPrinterInfo>

namespace library {

using Member = Toolbar::Member;

void freezeToolbar(Toolbar& toolbar) {
    toolbar.disableButtons();
    toolbar.setMemberEnabled(Member::cmdHelp, true);
    toolbar.setMemberEnabled(Member::CmdKonf, true);
}

mform2::mform2(Desktop& desktop, const QString& name, const QString& caption)
    : mform2(desktop, name, caption, desktop.context.data) {}

mform2::mform2(Desktop& desktop, const QString& name, const QString& caption, table::DataSession& session)
    : BaseForm(desktop, name, &session) {
    setWindowTitle(caption);
}

QStringList mform2::aPrinterList() {
    return QPrinterInfo::availablePrinterNames();
}

void mform2::Init() {
    Toolbar* toolbar = desktop().toolbar;
    // The state must be saved before `freezeToolbar` changes it.
    savedToolbar_.emplace(toolbar);
    if (toolbar) {
        archiveSwitchWasOn_ = toolbar->isMemberEnabled(Member::chkLikvi);
        freezeToolbar(*toolbar);
        toolbar->setMemberEnabled(Member::chkLikvi, false);
    }
    takePlacement();
    finishInit();
}

void mform2::Activate() {
    mainWindow().setMessage({});
    ActivPage();
}

void mform2::Destroy() {
    // The saved state goes back first, or it could overwrite the two members set below.
    savedToolbar_.reset();
    if (Toolbar* toolbar = desktop().toolbar) {
        // Only the toolbar and this dialog are left.
        const bool isLast = desktop().m_FormCount() <= 2;
        if (isLast) {
            toolbar->setMemberEnabled(Member::CmdExit, true);
        }
        // With a count of 2 the switch comes on whatever it was before; with 3 it returns to its
        // state at `Init`.
        toolbar->setMemberEnabled(Member::chkLikvi, isLast || archiveSwitchWasOn_);
    }
    destroyControls();
    withSettings([this](WindowSettings& settings) { storePlacement(settings); });
    mainWindow().setMessage({});
}

void mform2::ZrusVetu() {
    if (confirmDelete()) {
        if (NajdiCis()) {
            deleteRecord([this] {
                mainTable()->remove();
                PrepisId();
                return mainTable()->saveChanges() == table::SaveResult::Saved;
            });
        } else {
            context().warn("Tato hodnota je v jiném souboru, nelze smazat ...");
        }
    }
    // The grid is looked up by name because a dialog need not have one.
    if (auto* grid = findChild<QWidget*>("Grd1")) {
        grid->setFocus();
    }
    Refresh();
}

} // namespace library
