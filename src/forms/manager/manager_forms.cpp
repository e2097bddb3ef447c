#include "forms/manager/manager_forms.h"

#include "forms/conditions/list/condition_window.h"
#include "forms/conditions/wizard/wizard_window.h"
#include "forms/manager/manager_window.h"

#include <QScopeGuard>

namespace forms {
namespace {

using Member = library::Toolbar::Member;

void freeze(library::Toolbar& toolbar) {
    toolbar.Tlacitka(false);
    toolbar.TlacEnabled(false);
    toolbar.setMemberEnabled(Member::cmdHelp, false);
    toolbar.setMemberEnabled(Member::CmdExit, false);
}

} // namespace

void ManagerForms::minimal(const QString& formName, bool minimised) {
    if (ui::Form* form = desktop_.window.findForm(formName)) {
        form->setMinimized(minimised);
    }
}

void ManagerForms::showManager(sestavy::Generator& generator) {
    if (!Definitions(generator).areUsable()) {
        return;
    }
    // Help comes back even where an outer window keeps the rest of the toolbar off.
    const auto enableHelp = qScopeGuard([this] {
        if (desktop_.toolbar) {
            desktop_.toolbar->setMemberEnabled(Member::cmdHelp, true);
        }
    });
    const library::SavedToolbar saved(desktop_.toolbar);
    if (desktop_.toolbar) {
        freeze(*desktop_.toolbar);
    }
    ManagerWindow(desktop_.window, generator).showModal();
}

void ManagerForms::editConditions(sestavy::ConditionContext& conditions) {
    ConditionWindow(desktop_.window, conditions).showModal();
}

bool ManagerForms::askValue(sestavy::ConditionContext& conditions, std::size_t row) {
    return VX_EDIT(desktop_.window, conditions, row, WizardTask::AskValue);
}

} // namespace forms
