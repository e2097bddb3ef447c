/*
 * Opens the generator's windows for callers that know only the abstract interface. The windows are
 * temporaries that live for one call, so no state carries over from one opening to the next.
 */
#include "forms/manager/manager_forms.h"

#include "forms/conditions/list/condition_window.h"
#include "forms/conditions/wizard/wizard_window.h"
#include "forms/manager/manager_window.h"

namespace forms {

void ManagerForms::minimal(const QString& formName, bool minimised) {
    if (ui::Form* form = desktop_.window.findForm(formName)) {
        form->setMinimized(minimised);
    }
}

void ManagerForms::showManager(sestavy::Generator& generator) {
    // This Definitions serves the check alone; the window builds its own.
    if (Definitions(generator).areUsable()) {
        ManagerWindow(desktop_, generator).showModal();
    }
}

void ManagerForms::editConditions(sestavy::ConditionContext& conditions) {
    ConditionWindow(desktop_.window, conditions).showModal();
}

bool ManagerForms::askValue(sestavy::ConditionContext& conditions, std::size_t row) {
    return VX_EDIT(desktop_.window, conditions, row, WizardTask::AskValue);
}

} // namespace forms
