#pragma once

#include "forms/conditions/wizard/draft.h"
#include "sestavy/conditions/condition_list.h"

#include <QStringList>

#include <optional>

namespace forms {

enum class WizardTask {
    Add,      ///< Fill a blank row.
    Edit,     ///< Change a condition.
    AskValue, ///< Give the value that a condition leaves to each run. It starts at the last step.
};

/// The rules of building one condition in three steps. A choice is taken over when its step is left, and the row itself
/// changes only when the wizard is done, so cancelling leaves nothing behind.
class Wizard {
public:
    enum class Step { Field, Operator, Value };
    enum class State { Open, Done, Cancelled };

    /// It is cancelled at once, after a message, when the dictionary no longer offers the row's field.
    Wizard(sestavy::ConditionContext& conditions, std::size_t row, WizardTask task);

    [[nodiscard]] const sestavy::ConditionContext& conditions() const { return conditions_; }
    [[nodiscard]] const Draft& draft() const { return draft_; }
    /// The draft with the field that is selected on the first step, before that is taken over.
    [[nodiscard]] Draft preview() const;
    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] Step step() const { return step_; }

    /// It may end on another step, or cancel the wizard, after a message.
    void goTo(Step step);
    /// "Ok" on the second or third step. A refused value leaves the wizard open on the third.
    void finish();
    void cancel() { state_ = State::Cancelled; }

    // The first step.

    /// The tables whose fields a condition may test, the main one first.
    [[nodiscard]] QStringList polSoub() const;
    void selectField(const sestavy::DictionaryField& field) { selectedField_ = field; }

    // The second step.

    /// Nothing for a stored operator that has no option.
    [[nodiscard]] std::optional<sestavy::OperatorCode> selectedOperator() const { return selectedOperator_; }
    void selectOperator(sestavy::OperatorCode code) { selectedOperator_ = code; }
    /// Selects it and goes on to its value, or finishes where it needs none.
    void chooseOperator(sestavy::OperatorCode code);
    /// Whether "Ok" has a chance without a visit to the third step.
    [[nodiscard]] bool isComplete() const;

    // The third step.

    /// The contents of the boxes: the typed values, or the one text of an expression.
    void enter(std::vector<text::Value> boxes);
    /// The codes or the comparable fields, where the value is picked from those.
    [[nodiscard]] const std::vector<sestavy::ComparableField>& choices() const { return choices_; }
    [[nodiscard]] std::size_t choice() const { return choice_; }
    void pick(std::size_t choice);
    [[nodiscard]] bool mayCompareToField() const;
    [[nodiscard]] bool mayUseExpression() const;
    /// Changes to `source`, or from it back to a typed value.
    void toggleSource(sestavy::ValueSource source);

private:
    void loadRow();
    void fail(const QString& text, const QString& title);
    void failWithNotice(const QString& text);
    void complete();
    /// Another user may have taken the field out of the dictionary since the filter was opened.
    [[nodiscard]] bool isFieldGone() const;

    void passField();
    void resetValue(const sestavy::DictionaryField& field);
    void enterOperatorStep();
    void applyOperator();
    void adaptValues(sestavy::OperatorCode code);
    void dropSource(sestavy::OperatorCode code);
    void enterValueStep();
    void offerCodes();
    void offerFields();

    sestavy::ConditionContext& conditions_;
    sestavy::Generator& generator_;
    std::size_t row_;
    WizardTask task_;
    Draft draft_;
    State state_ = State::Open;
    Step step_ = Step::Field;
    sestavy::DictionaryField selectedField_;
    std::optional<sestavy::OperatorCode> selectedOperator_;
    std::vector<sestavy::ComparableField> choices_;
    std::size_t choice_ = 0;
    bool wasRefused_ = false; ///< "Ok" has just refused the value, which holds the user on its step once.
};

} // namespace forms
