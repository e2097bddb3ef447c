/*
 * Gives a code list one page, with the grid above and the edit fields below, and no tabs. It
 * builds on `DataForm` for opening, editing and closing, and adds the stored sort order, a grid
 * that is locked during an edit and its own way of deleting.
 */
#include "library/forms/mformcis.h"

#include "library/forms/window_settings.h"

#include <QBoxLayout>

namespace library {

// `arrangeList` can run here because the base class has already created the grid and `listTools`.
mformcis::mformcis(Desktop& desktop, const QString& name)
    : DataForm(desktop, name), content_(arrangeList(new QWidget(this))) {
    content_->setContentsMargins({});
    arrange(content_->parentWidget(), nullptr);
    setMinimumSize(480, 100);
}

void mformcis::addPanel(QWidget* panel) {
    content_->addWidget(panel);
}

void mformcis::Init() {
    if (Toolbar* toolbar = desktop().toolbar) {
        using enum Toolbar::Member;
        for (const auto member : {CmdDel, CmdFind, CmdTisk, CmdKonf, cmdHelp}) {
            toolbar->setMemberEnabled(member, true);
        }
        toolbar->setMemberEnabled(cmdFilt, false);
        toolbar->setMemberEnabled(CmdExit, false);
    }
    // The designed order is in force while the base class prepares the reports; the user's stored
    // order, if there is one, replaces it afterwards.
    Trideni(ZpTrid);
    DataForm::Init();
}

void mformcis::Activate() {
    mainWindow().setMessage({});
    // During an edit the grid is disabled, and the focus belongs to the entry fields.
    if (!Edit) {
        Grd1->setFocus();
    }
    DataForm::Activate();
}

void mformcis::Destroy() {
    DataForm::Destroy();
    mainWindow().setMessage({});
}

void mformcis::storeSettings(WindowSettings& settings) {
    // Without an order number the stored setting stays as it was.
    if (const auto order = CisloOrder()) {
        settings.setOrder(*order);
    }
}

void mformcis::EnableTxt(bool enabled) {
    DataForm::EnableTxt(enabled);
    Grd1->setEnabled(!enabled);
}

void mformcis::ZrusVetu() {
    if (confirmDelete()) {
        if (NajdiCis()) {
            deleteRecord([this] {
                mainTable()->remove();
                PrepisId();
                return mainTable()->saveChanges(true) == table::SaveResult::Saved;
            });
        } else {
            context().warn("Hodnota je v jiném souboru, nelze smazat ...");
        }
    }
    Grd1->setFocus();
    Refresh();
}

} // namespace library
