#pragma once

#include "forms/generator_form.h"
#include "forms/setup/group_choice.h"
#include "library/controls/controls.h"

#include <QTabWidget>

namespace forms {

/// The window of `VX_FRX_G`: the groups of a Detail/Summary report in a first step, its total in a second.
class DetailSummaryWindow : public GeneratorForm {
public:
    DetailSummaryWindow(ui::MainWindow& window, sestavy::RunContext& run,
                        const std::vector<sestavy::DictionaryField>& aGroup_flds);

    /// False when the user cancelled, and when the report's row could not be written.
    [[nodiscard]] bool stored() const { return stored_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum Step { Groups, Summary };

    [[nodiscard]] QWidget* groupPage();
    [[nodiscard]] QWidget* summaryPage();
    [[nodiscard]] QWidget* pageOf(QLayout* content, QPushButton* stepButton, QPushButton* okButton);

    void showChoice();
    void showStep(Step step);
    void chooseGroup(int level, int row);
    /// False, back on the first step, when two groups are the same.
    bool enterSummaryStep();
    void confirm();

    sestavy::RunContext& run_;
    GroupChoice choice_;
    bool stored_ = false;

    QTabWidget* pages_ = new QTabWidget(this);
    QList<QComboBox*> groupLists_;
    QList<QLabel*> groupLabels_; ///< They repeat the chosen groups on the second step.
    QPushButton* btn_done1 = nullptr;
    QComboBox* Combo_sumFld = nullptr;
    library::optgr* Opg_sumType = nullptr;
};

} // namespace forms
