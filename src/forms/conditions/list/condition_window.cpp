/*
 * Shows the condition list in a window and hands the user's actions to a `ConditionEditor`, which
 * in turn calls back through the `View` interface for redrawing, dialogs and the wizard. Selecting
 * a row updates the editor's index. Buttons and list activation go through `perform`, "Ok" and
 * "Zpět" through `leaveBy`, and both end in `showConditions` unless the window closes. That method
 * derives texts, mark, enabled buttons and tool tips from the editor's state, so the window keeps
 * no copy of the mode.
 */
#include "forms/conditions/list/condition_window.h"

#include "forms/arrangement.h"
#include "forms/conditions/condition_help.h"
#include "forms/conditions/list/condition_dialogs.h"
#include "forms/conditions/wizard/wizard_window.h"

#include <QScopeGuard>

namespace forms {
namespace {

using Mode = ConditionEditor::Mode;

struct EditingButton {
    const char* picture;
    const char* caption;
    const char* toolTip;
    void (ConditionEditor::*command)();
};

// The order here is the order on screen. The constructor relies on `add` being first when it gives
// the focus to the front button.
constexpr EditingButton editingButtons[]{
    {"new", "\\<Nová", "Přidání nové podmínky", &ConditionEditor::add},
    {"edit", "\\<Oprava", "Oprava položky, operátorů a porovnávacích hodnot", &ConditionEditor::edit},
    {"swap", "Za\\<měnit", "Záměna AND a OR", &ConditionEditor::switchConnector},
    {"move", "\\<Přesun", "Změní pozici podmínky", &ConditionEditor::move},
    {"brackets", "Zá\\<vorky", "Přidá nebo odebere závorky kolem podmínek", &ConditionEditor::bracket},
    {"delete", "\\<Smazat", "Smaže aktuální podmínku", &ConditionEditor::remove},
};

/// The tool tips of "Ok" and "Zpět".
std::pair<const char*, const char*> toolTipsIn(Mode mode) {
    switch (mode) {
    case Mode::Normal: return {"Zavření formuláře a uložení provedených změn", "Zavření formuláře bez uložení změn"};
    case Mode::Move: return {"Provést přesun", "Zrušit přesun"};
    // Both bracket modes share these texts.
    default: return {"Přidat/Odebrat závorku ", "Zrušit přidání/odebrání závorek"};
    }
}

} // namespace

ConditionWindow::ConditionWindow(ui::MainWindow& window, sestavy::ConditionContext& conditions)
    : GeneratorForm(window, "VX_QUERY", "FILTR - " + conditions.cQueryTitle), conditions_(conditions),
      editor_(conditions, *this),
      oCond_list_(new ChoiceList(*this, "oCond_list", [this] { perform(&ConditionEditor::choose); })) {
    setClosable(false);
    // The mark must not make its row higher than the others.
    oCond_list_->setIconSize(QSize(1, 1) * (fontMetrics().height() - 2));
    // Commands take no row argument, so the editor has to follow the list's current row. The
    // second step of a mode also finds its row this way.
    on(oCond_list_, &QListWidget::currentRowChanged,
       [this] { editor_.select(static_cast<std::size_t>(oCond_list_->currentRow())); });

    auto* body = new QHBoxLayout;
    body->addWidget(oCond_list_, 1);
    body->addLayout(buildEditingButtons());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buildFooter());
    resize(sizeHint().expandedTo({760, 320}));
    // This has to come after both build methods, because it uses the editing buttons and sets tool
    // tips on `btn_ok_` and `btn_cancel_`, which are null until the footer is built.
    showConditions();
    if (conditions.aCondition.empty()) {
        editingButtons_.front()->setFocus();
    }
}

QLayout* ConditionWindow::buildEditingButtons() {
    auto* column = new QVBoxLayout;
    for (const EditingButton& entry : editingButtons) {
        const auto action = [this, command = entry.command] { perform(command); };
        editingButtons_.push_back(pictureButton(entry.picture, entry.caption, action, entry.toolTip));
        column->addWidget(editingButtons_.back());
    }
    column->addStretch();
    return column;
}

QLayout* ConditionWindow::buildFooter() {
    btn_ok_ = pictureButton("save", "\\<Ok", [this] { leaveBy(&ConditionEditor::ok); });
    btn_cancel_ = pictureButton("cancel", "\\<Zpět", [this] { leaveBy(&ConditionEditor::cancel); });
    QPushButton* btn_help = pictureButton("help", "\\<Nápověda", [this] { showHelp(mainWindow(), VX_Q_HLP()); });
    return rowOf({}, {btn_ok_, btn_cancel_, btn_help});
}

void ConditionWindow::perform(void (ConditionEditor::*command)()) {
    // A command may redraw the list itself while it is under way, as `add` does for its blank row.
    // The guard draws the final state when the command returns, by whatever path.
    const auto show = qScopeGuard([this] { showConditions(); });
    (editor_.*command)();
}

// False does not have to mean that nothing happened: completing or abandoning a mode also returns
// it, and the mark, buttons and tool tips must then be brought up to date.
void ConditionWindow::leaveBy(bool (ConditionEditor::*command)()) {
    (editor_.*command)() ? release() : showConditions();
}

void ConditionWindow::showConditions() {
    oCond_list_->setEntries(editor_.entries(), static_cast<int>(editor_.selectedRow()));
    // Changing an icon makes the list widget emit `itemChanged`, which is held back until this
    // method ends.
    const QSignalBlocker quiet(oCond_list_);
    for (int row = 0; row < oCond_list_->count(); ++row) {
        // `markedRow` is empty in normal mode, and an empty optional equals no row number, so old
        // marks are cleared by the same loop.
        const bool isMarked = editor_.markedRow() == static_cast<std::size_t>(row);
        oCond_list_->item(row)->setIcon(isMarked ? ui::icon("mark") : QIcon());
    }
    const bool isNormal = editor_.mode() == Mode::Normal;
    // The next thing expected is a row. Focus moves before the buttons are disabled, as Qt would
    // otherwise pass it from a disabled button to the next widget in line.
    if (!isNormal) {
        oCond_list_->setFocus();
    }
    for (QPushButton* editing : editingButtons_) {
        editing->setEnabled(isNormal);
    }
    const auto [okTip, cancelTip] = toolTipsIn(editor_.mode());
    btn_ok_->setToolTip(okTip);
    btn_cancel_->setToolTip(cancelTip);
}

sestavy::Connector ConditionWindow::askConnector() {
    return VX_PIC_C(mainWindow());
}

Mode ConditionWindow::askBrackets() {
    return VX_BRAC(mainWindow());
}

bool ConditionWindow::runWizard(std::size_t row, bool isNew) {
    return VX_EDIT(mainWindow(), conditions_, row, isNew ? WizardTask::Add : WizardTask::Edit);
}

} // namespace forms
