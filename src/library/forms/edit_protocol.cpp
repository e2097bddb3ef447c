/*
 * Moves a form between rest and the editing of one row, keeping the state in an `EditHolder` and
 * the controls in step with it. `add` and `change` note the row and go through `enter`; `saved`
 * and `cancel` go through `leave`, which undoes it. In a form set the state is the set's, and the
 * pages, navigation and close box are left alone.
 */
#include "library/forms/edit_protocol.h"

#include "platform/ui/form_set.h"

#include <QTabWidget>

namespace library {

EditHolder& EditProtocol::holder() const {
    // The cast is to a reference, so a form or form set that is no `EditHolder` raises
    // `std::bad_cast`.
    return form_.formSet() ? dynamic_cast<EditHolder&>(*form_.formSet()) : dynamic_cast<EditHolder&>(form_);
}

void EditProtocol::add() {
    table::Cursor& records = *form_.mainTable();
    EditHolder& state = holder();
    // The old row must be noted before the append moves the cursor. From row 12, Cancel thus
    // returns to 12.
    state.nXVeta = records.row();
    records.append();
    state.nVeta = records.row();
    state.lNewRecno = true;
    enter();
}

bool EditProtocol::change() {
    table::Cursor& records = *form_.mainTable();
    if (records.atEnd()) {
        form_.context().warn("Soubor je prázdný ...");
        return false;
    }
    // Without the refresh, a deletion by another user could go unnoticed here.
    records.refresh();
    if (records.isDeleted()) {
        form_.context().warn("Větu mezitím smazal jiný uživatel ...");
        records.first();
        form_.Nadpis();
        form_.Refresh();
        return false;
    }
    // The row goes into the buffer as it is now, so that whatever others save from here on shows as a conflict.
    records.replace(records.schema()[0].name, records.value(0));
    holder().nVeta = holder().nXVeta = records.row();
    enter();
    return true;
}

void EditProtocol::saved() {
    leave();
    if (!form_.formSet()) {
        form_.Nadpis();
    }
    form_.Refresh();
}

void EditProtocol::cancel() {
    table::Cursor& records = *form_.mainTable();
    // The buffered changes go first, a newly appended row among them, and only then does the
    // cursor return to the noted row.
    records.revertChanges();
    if (holder().nXVeta != 0) {
        records.goTo(holder().nXVeta);
    }
    leave();
    form_.Refresh();
}

void EditProtocol::enter() {
    EditHolder& state = holder();
    state.Edit = true;
    if (members_.Pgf) {
        // The page is noted before `Nastav` disables the first tab, since Qt turns away from a
        // current tab that is disabled. Index 0 is kept as 1, and `leave` subtracts it again.
        state.OldActivePg = members_.Pgf->currentIndex() + 1;
    }
    Nastav(true);
    state.EnableTxt(true);
}

void EditProtocol::leave() {
    EditHolder& state = holder();
    if (form_.mainTable()->atEnd()) {
        form_.mainTable()->first();
    }
    state.Edit = state.lNewRecno = state.Duplik = false;
    Nastav(false);
    state.EnableTxt(false);
    if (form_.formSet()) {
        return;
    }
    if (QTabWidget* pages = members_.Pgf) {
        for (int page = 0; page < pages->count(); ++page) {
            pages->setTabEnabled(page, true);
        }
        pages->setCurrentIndex(state.OldActivePg - 1);
    }
    // This comes last, so that the form's own limits on its pages override the enabling of every
    // tab above.
    state.EnablePage();
}

void EditProtocol::Nastav(bool editing) {
    if (Toolbar* toolbar = form_.desktop().toolbar) {
        toolbar->TlacEnabled(!editing, editing);
        toolbar->setMemberEnabled(Toolbar::Member::CmdExit, false);
    }
    members_.CmgSave->CmdSave->setEnabled(editing);
    members_.CmgSave->CmdEsc->setEnabled(editing);
    members_.CmgNew->setEnabled(!editing);
    if (form_.formSet()) {
        return;
    }
    members_.CmgNavigace->setEnabled(!editing);
    members_.CmdKonec->setEnabled(!editing);
    form_.setClosable(!editing);
    // With a single page the list and the entries share it, so it must stay enabled.
    if (editing && members_.Pgf && members_.Pgf->count() > 1) {
        members_.Pgf->setTabEnabled(0, false);
    }
}

} // namespace library
