#pragma once

#include "forms/choice_list.h"
#include "forms/conditions/list/condition_editor.h"
#include "forms/generator_form.h"

class QLayout;

namespace forms {

/// `VX_QUERY`, the window that lists the conditions of one filter.
class ConditionWindow : public GeneratorForm, private ConditionEditor::View {
public:
    ConditionWindow(ui::MainWindow& window, sestavy::ConditionContext& conditions);

private:
    [[nodiscard]] QLayout* buildEditingButtons();
    [[nodiscard]] QLayout* buildFooter();
    /// Runs a command of the editor and shows what has become of the list, also when the command fails.
    void perform(void (ConditionEditor::*command)());
    void leaveBy(bool (ConditionEditor::*command)());

    void showConditions() final;
    [[nodiscard]] sestavy::Connector askConnector() final;
    [[nodiscard]] ConditionEditor::Mode askBrackets() final;
    [[nodiscard]] bool runWizard(std::size_t row, bool isNew) final;

    sestavy::ConditionContext& conditions_;
    ConditionEditor editor_;
    ChoiceList* oCond_list_;
    std::vector<QPushButton*> editingButtons_;
    QPushButton* btn_ok_ = nullptr;
    QPushButton* btn_cancel_ = nullptr;
};

} // namespace forms
