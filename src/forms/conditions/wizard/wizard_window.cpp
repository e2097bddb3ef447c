/*
 * Shows the wizard as a modal window with a tab for each step. Buttons, keys, tabs and pages pass
 * the user's action to the Wizard and then call showWizard(), which redraws everything from its
 * state. The wizard may stay put or end on another step than the one asked for, so the tab follows
 * wizard_.step() and not the click. VX_EDIT() owns the wizard, runs the window and reports whether
 * the row was changed.
 */
#include "forms/conditions/wizard/wizard_window.h"

#include "forms/arrangement.h"
#include "forms/conditions/condition_help.h"
#include "forms/conditions/wizard/field_page.h"
#include "forms/conditions/wizard/operator_page.h"
#include "forms/conditions/wizard/operators.h"
#include "forms/conditions/wizard/value_page.h"
#include "forms/generator_form.h"
#include "sestavy/conditions/readable.h"

#include <QKeyEvent>
#include <QTabWidget>

namespace forms {
namespace {

using Step = Wizard::Step;

/// The three steps as tabs, above the buttons that lead through them.
class WizardWindow : public GeneratorForm {
public:
    WizardWindow(ui::MainWindow& window, Wizard& wizard);

protected:
    void Init() override { showWizard(); }
    // The main window outlives this one and would go on showing the message that activatePage()
    // put there.
    void Destroy() override { mainWindow().setMessage({}); }
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QLayout* buildButtons();
    // The values of Step follow the order of the tabs. The range is not checked: callers must not
    // go back from the first step or forward from the last, which the hidden buttons ensure.
    [[nodiscard]] Step stepBeside(int distance) const {
        return static_cast<Step>(static_cast<int>(wizard_.step()) + distance);
    }
    void goTo(Step step);
    void finish();

    void showWizard();
    void showTabs(const Draft& draft);
    void showButtons();
    void activatePage();

    Wizard& wizard_;
    // The step whose page was last activated; empty until the first showWizard(), which therefore
    // activates one.
    std::optional<Step> shown_;
    QTabWidget* pageFrame_edit_;
    FieldPage* fieldPage_;
    OperatorPage* operatorPage_;
    ValuePage* valuePage_;
    QPushButton* btn_prior_ = nullptr;
    QPushButton* btn_next_ = nullptr;
    QPushButton* btn_done_ = nullptr;
    QPushButton* cmHelp_ = nullptr;
};

WizardWindow::WizardWindow(ui::MainWindow& window, Wizard& wizard)
    : GeneratorForm(window, "VX_EDIT", {}), wizard_(wizard), pageFrame_edit_(new QTabWidget(this)),
      fieldPage_(new FieldPage(*this, wizard, [this] { showWizard(); })),
      operatorPage_(new OperatorPage(*this, wizard, [this] { showWizard(); })),
      valuePage_(new ValuePage(*this, wizard, [this] { showWizard(); })) {
    setClosable(false);
    pageFrame_edit_->addTab(fieldPage_, "Krok 1: Vyběr položky");
    pageFrame_edit_->addTab(operatorPage_, {});
    pageFrame_edit_->addTab(valuePage_, {});
    // Connected only after the tabs are added, because adding the first one already changes the
    // current index and would call goTo() before the buttons exist.
    on(pageFrame_edit_, &QTabWidget::currentChanged,
       [this] { goTo(static_cast<Step>(pageFrame_edit_->currentIndex())); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageFrame_edit_, 1);
    layout->addLayout(buildButtons());
    resize(sizeHint().expandedTo({680, 380}));
}

QLayout* WizardWindow::buildButtons() {
    btn_prior_ = button("< \\<Před. krok", [this] { goTo(stepBeside(-1)); });
    btn_next_ = button("\\<Další krok >", [this] { goTo(stepBeside(1)); });
    btn_next_->installEventFilter(this);
    btn_done_ = okButton([this] { finish(); });
    QPushButton* btn_quit = backButton();
    cmHelp_ = helpButton(*this, VX_ED_HL());
    // No button may slip under the mouse when another one hides.
    for (QPushButton* changing : {btn_prior_, btn_next_, btn_done_, cmHelp_}) {
        keepRoomFor(*changing);
    }
    return rowOf({btn_prior_, btn_next_}, {btn_done_, btn_quit, cmHelp_});
}

void WizardWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        Form::keyPressEvent(event);
    } else if (wizard_.step() == Step::Field) {
        // The wizard stays Open here, which VX_EDIT() reports as false, just like a cancellation.
        release();
    } else {
        guard("KeyPress", [this] { goTo(stepBeside(-1)); });
    }
}

/// The second step begins with the focus on "Další krok >", from where the arrow keys reach the operators.
bool WizardWindow::eventFilter(QObject* /*watched*/, QEvent* event) {
    // The type is tested before the cast, which holds only for key events. A result of true
    // consumes the key, so the button does not also act on it.
    return event->type() == QEvent::KeyPress && wizard_.step() == Step::Operator &&
           operatorPage_->followArrow(static_cast<QKeyEvent*>(event)->key());
}

void WizardWindow::goTo(Step step) {
    if (wizard_.step() == Step::Value) {
        // The contents must reach the draft before the wizard leaves the step. The result is
        // ignored, since an impossible date blocks only "Ok", not moving about.
        valuePage_->commit();
    }
    wizard_.goTo(step);
    // Needed even if the wizard did not move, as a click has already switched the tab and this
    // sets it back.
    showWizard();
}

void WizardWindow::finish() {
    if (wizard_.step() == Step::Value && !valuePage_->commit()) {
        const bool isNumber = wizard_.draft().field.type == sestavy::FieldKind::Number;
        wizard_.conditions().generator.warn(isNumber ? "Neplatné číslo." : "Neplatné datum.");
        return;
    }
    wizard_.finish();
    showWizard();
    // A window still open at this point means a refused value, so the user returns to the box to
    // correct it.
    if (isOpen()) {
        valuePage_->focusValue();
    }
}

void WizardWindow::showWizard() {
    if (wizard_.state() != Wizard::State::Open) {
        release();
        return;
    }
    // The preview lets the title and tabs follow a field that is selected but not yet taken over.
    const Draft draft = wizard_.preview();
    setWindowTitle(sestavy::VX_SAY_C(draft.condition()));
    showTabs(draft);
    showButtons();
    // A page is laid out only when the step changes. A redraw within the same step, such as after
    // a refusal, leaves its contents alone. The buttons must be set first, because activatePage()
    // asks whether btn_next_ is hidden.
    if (std::exchange(shown_, wizard_.step()) != wizard_.step()) {
        activatePage();
    }
}

void WizardWindow::showTabs(const Draft& draft) {
    const bool isLogical = draft.field.type == sestavy::FieldKind::Logical;
    // Setting the tab from code would otherwise emit currentChanged and lead back into goTo().
    const QSignalBlocker quiet(pageFrame_edit_);
    pageFrame_edit_->setCurrentIndex(static_cast<int>(wizard_.step()));
    pageFrame_edit_->setTabText(1, isLogical ? "Krok 2: Vyběr True nebo False" : "Krok 2: Výběr operátoru");
    pageFrame_edit_->setTabText(2, isLogical ? "" : "Krok 3: Vložení hodnoty");
    pageFrame_edit_->setTabEnabled(2, needsValue(draft.code, draft.field.type));
}

void WizardWindow::showButtons() {
    const Step step = wizard_.step();
    // For a logical field the second step is the last: btn_next_ hides, and "Ok" becomes the
    // default button.
    const bool hasNext =
        step == Step::Field || (step == Step::Operator && wizard_.draft().field.type != sestavy::FieldKind::Logical);
    btn_prior_->setVisible(step != Step::Field);
    btn_prior_->setToolTip(step == Step::Operator ? "Výběr položky" : "Výběr operátoru");
    btn_next_->setVisible(hasNext);
    btn_next_->setToolTip(step == Step::Field ? "Výběr operátoru" : "Vložení porovnávací hodnoty");
    btn_done_->setVisible(step != Step::Field);
    // The third step leaves "Ok" enabled whatever the boxes hold, because finish() does the
    // checking.
    btn_done_->setEnabled(step == Step::Value || wizard_.isComplete());
    cmHelp_->setVisible(step != Step::Value);
    setDefaultButton(hasNext ? btn_next_ : btn_done_);
}

void WizardWindow::activatePage() {
    mainWindow().setMessage(wizard_.step() == Step::Field ? "Step 1" : "");
    switch (wizard_.step()) {
    case Step::Field: fieldPage_->activate(); break;
    case Step::Operator:
        // The focus depends on isHidden(), which reports an explicit hide; isVisible() would also
        // be false while the window itself is not yet on screen.
        operatorPage_->activate();
        (btn_next_->isHidden() ? operatorPage_->option() : btn_next_)->setFocus();
        break;
    case Step::Value: valuePage_->activate(); break;
    }
}

} // namespace

bool VX_EDIT(ui::MainWindow& window, sestavy::ConditionContext& conditions, std::size_t row, WizardTask task) {
    Wizard wizard(conditions, row, task);
    // The constructor may already have cancelled after its own message, and then no window
    // appears.
    if (wizard.state() == Wizard::State::Open) {
        WizardWindow(window, wizard).showModal();
    }
    // The window is a temporary and is gone by now, while the wizard it refers to still lives.
    // Leaving without "Ok" gives false, and the row is as it was.
    return wizard.state() == Wizard::State::Done;
}

} // namespace forms
