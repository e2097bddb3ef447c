/*
 * Puts two questions to the user in modal forms and turns the button pressed into an enum value.
 * Each function keeps its answer in a local that starts at the cancel value, gives the button
 * actions a reference to it, and returns it once `showModal` is over. The buttons of `backButton`
 * have no access to the answer, so leaving by them returns the starting value.
 */
#include "forms/conditions/list/condition_dialogs.h"

#include "forms/conditions/condition_help.h"
#include "forms/generator_form.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace forms {
namespace {

/// What a button does that closes its dialog with an answer.
template <typename Answer>
auto answering(ui::Form& form, Answer& answer, Answer given) {
    // The form and the answer are captured by reference, so both must outlive the button's action.
    // `given` is copied, since it is a parameter that is gone when the button is pressed.
    return [&form, &answer, given] {
        answer = given;
        form.release();
    };
}

} // namespace

sestavy::Connector VX_PIC_C(ui::MainWindow& window) {
    using enum sestavy::Connector;
    // `ConditionEditor::add` takes this value as a cancel and drops the row it has just appended.
    sestavy::Connector connector = None;
    GeneratorForm form(window, "VX_PIC_C", "Výběr spojení");
    form.setClosable(false);
    auto* layout = new QGridLayout(&form);
    layout->setHorizontalSpacing(12);
    layout->addWidget(form.button("\\<And", answering(form, connector, And)), 0, 0);
    layout->addWidget(new QLabel("Obě podmínky musí být true."), 0, 1);
    layout->addWidget(form.button("\\<Or", answering(form, connector, Or)), 1, 0);
    layout->addWidget(new QLabel("Minimálně jedna z podmínek\nmusí být true."), 1, 1);
    QPushButton* btn_cancel = form.backButton();
    layout->addWidget(btn_cancel, 2, 1, Qt::AlignRight);
    form.setCancelButton(btn_cancel);
    form.showModal();
    return connector;
}

ConditionEditor::Mode VX_BRAC(ui::MainWindow& window) {
    using enum ConditionEditor::Mode;
    // `ConditionEditor::bracket` acts on the two bracket modes only, so this value leaves the list
    // as it was.
    ConditionEditor::Mode mode = Normal;
    GeneratorForm form(window, "VX_BRAC", "Přidání nebo odebrání závorek");
    auto* explanation = new QLabel("Tato volba dovoluje přidat závorky kolem dvou nebo více podmínek. "
                                   "Pak se lze na tyto podmínky dívat  jako na jednu podmínku.");
    explanation->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(form.button("\\<Přidat", answering(form, mode, AddBrackets), "Přidání závorek"));
    buttons->addWidget(form.button("\\<Odebrat", answering(form, mode, RemoveBrackets), "Odebrání závorek"));
    buttons->addSpacing(60);
    buttons->addStretch();
    buttons->addWidget(form.backButton());
    buttons->addWidget(helpButton(form, VX_BR_HL()));
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(explanation, 1);
    layout->addLayout(buttons);
    form.showModal();
    return mode;
}

} // namespace forms
