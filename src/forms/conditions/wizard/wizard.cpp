/*
 * Takes one condition through field, operator and value in a private draft, and writes the row of
 * the list only in complete(). The constructor loads the row, goTo() takes over the step being
 * left before it enters the next one, and finish() checks the value and then completes, stays open
 * or cancels. A method that meets an error shows a message and sets the state, so callers test
 * state_ after each call that can cancel before they go on.
 */
#include "forms/conditions/wizard/wizard.h"

#include "forms/conditions/wizard/operators.h"
#include "forms/conditions/wizard/value_check.h"
#include "forms/field_catalogue.h"
#include "sestavy/conditions/field_dictionary.h"
#include "sestavy/conditions/value_rule.h"

namespace forms {

using sestavy::DictionaryField;
using sestavy::OperatorCode;
using sestavy::ValueSource;

Wizard::Wizard(sestavy::ConditionContext& conditions, std::size_t row, WizardTask task)
    : conditions_(conditions), generator_(conditions.generator), row_(row), task_(task) {
    // A new row keeps the default draft, and loadRow() is skipped because there is no stored field
    // to look up.
    if (task == WizardTask::Add) {
        // It is only selected: once taken over, its start value would go on to the field that the user wants.
        selectedField_ = fieldsOfTable(conditions.aQuery_fld, polSoub().front()).front();
        return;
    }
    // A failed load shows only in state_; going on would pass an empty selectedField_ into the
    // draft.
    loadRow();
    if (state_ != State::Open) {
        return;
    }
    // The dictionary's entry replaces the one stored in the row, so a field whose type has changed
    // since gets a fresh value before a page shows it.
    passField();
    if (task == WizardTask::AskValue) {
        enterValueStep();
    }
}

// The stored id finds the dictionary record, and the name in that record finds the entry among the
// offered fields. The draft is filled only when both succeed.
void Wizard::loadRow() {
    constexpr auto title = "VX_EDIT - Form Load Event ERROR";
    const sestavy::Condition& condition = conditions_.aCondition[row_];
    const std::optional<DictionaryField> stored = generator_.store.fieldWithId(condition.field.id);
    const DictionaryField* offered = stored ? sestavy::fieldNamed(conditions_.aQuery_fld, stored->name) : nullptr;
    if (!stored) {
        fail(QString("Data dictionary record not found for field %1 condition number %2")
                 .arg(condition.left, QString::number(row_ + 1)),
             title);
    } else if (!offered) {
        fail("Previously selected field not found in data dictionary VX_DICT.DBF. Dictionary entry: " + stored->name,
             title);
    } else {
        draft_ = Draft::of(condition);
        selectedField_ = *offered;
    }
}

void Wizard::fail(const QString& text, const QString& title) {
    generator_.messenger.stop(text, title);
    cancel();
}

void Wizard::failWithNotice(const QString& text) {
    generator_.messenger.noticeAndWait(text);
    cancel();
}

Draft Wizard::preview() const {
    // A copy takes the selected field over, so the operator and value of the real draft survive
    // while the user is still moving through the fields.
    Wizard trial = *this;
    if (step_ == Step::Field) {
        trial.passField();
    }
    return trial.draft_;
}

void Wizard::goTo(Step step) {
    // The flag is cleared as it is read. After a refusal the first move to another step is
    // swallowed and the second one works; asking for the present step leaves the flag alone.
    if (step == step_ || std::exchange(wasRefused_, false)) {
        return;
    }
    if (step_ == Step::Operator) {
        applyOperator();
    }
    if (state_ != State::Open) {
        return;
    }
    // A move from the operator straight to the value must skip this, since passField() would take
    // a new operator without a value for an unfinished one and reset it to Equal.
    if (step_ == Step::Field || step == Step::Field) {
        passField();
    }
    switch (step) {
    case Step::Field: step_ = step; break;
    case Step::Operator: enterOperatorStep(); break;
    case Step::Value: enterValueStep(); break;
    }
}

void Wizard::finish() {
    if (step_ == Step::Operator) {
        applyOperator();
        if (state_ == State::Open && !needsValue(draft_.code, draft_.field.type)) {
            complete();
        } else if (state_ == State::Open) {
            // The third step is entered even on "Ok", so that the value is prepared before it is
            // checked and a refusal leaves the user where it can be corrected.
            enterValueStep();
        }
    }
    if (state_ != State::Open) {
        return;
    }
    switch (checkValue(generator_, draft_)) {
    case Verdict::Accepted: complete(); break;
    case Verdict::Refused: wasRefused_ = true; break;
    case Verdict::Abandoned: cancel(); break;
    }
}

bool Wizard::isFieldGone() const {
    return !generator_.store.fieldWithId(draft_.field.id);
}

void Wizard::complete() {
    if (draft_.code == OperatorCode::EndsWith && isFieldGone()) {
        failWithNotice("VX_QUERY() Chyba: Data dictionary record not found for condition " + QString::number(row_ + 1));
        return;
    }
    // The row is written before the length is measured, because the filter string is built from
    // the whole list. Too long a filter only brings a warning; the condition stays.
    conditions_.aCondition[row_] = draft_.condition();
    state_ = State::Done;
    if (const qsizetype length = sestavy::filterString(conditions_.aCondition).size(); length > sestavy::nQuery_max) {
        generator_.warn(QString("Příkazy ve Vašich podmínkách mají délku %1 Znaků.  To je %2 znaků přes dovolené "
                                "maximum %3 znaků.\n\nMusíte zmenšit délku příkazu.")
                            .arg(length)
                            .arg(length - sestavy::nQuery_max)
                            .arg(sestavy::nQuery_max));
    }
}

QStringList Wizard::polSoub() const {
    return tablesOf(conditions_.aQuery_fld, generator_.cDataDic_id);
}

void Wizard::passField() {
    const DictionaryField& field = selectedField_;
    const bool isOther = field.name != draft_.field.name;
    // An operator that never got its value is given up, except in a run, which asks for just that value.
    const bool isUnfinished = needsValue(draft_.code, field.type) && !draft_.hasValue() &&
                              draft_.code != OperatorCode::InList && task_ != WizardTask::AskValue;
    // The value starts afresh when the type differs, when another field does not offer the
    // operator, or when the operator lacks its value. The same field keeps an operator it does not
    // offer, as a stored condition may hold one.
    if (field.type != draft_.field.type || (isOther && !offersOperator(field, draft_.code)) || isUnfinished) {
        resetValue(field);
    }
    draft_.field = field;
    // A code list takes precedence over the present source, while losing the list changes only a
    // source that relied on it.
    if (sestavy::codeListOf(field.rule) && offersOperator(field, draft_.code)) {
        draft_.setSource(ValueSource::CodeList);
    } else if (draft_.source == ValueSource::CodeList) {
        draft_.setSource(ValueSource::Typed);
    }
    // An index into the previous list could point at an unrelated entry, and offerFields() uses it
    // when no field is stored yet.
    choice_ = 0;
}

void Wizard::resetValue(const DictionaryField& field) {
    // A single typed value can serve a text field as its text.
    const bool servesAsText = sestavy::isTextual(field.type) && draft_.values.size() == 1 &&
                              draft_.code != OperatorCode::InList && !draft_.value().isEmpty();
    // The old value is read before adaptValues() can clear it. A text is cut to the new field:
    // "Praha 10" in a field of length 5 becomes "Praha".
    const text::Value value = servesAsText ? draft_.value().toString().left(field.length) : startValueOf(field.type);
    // This must run while draft_.code is still the old operator, from which it sees whether the
    // brackets of a range have to go.
    adaptValues(OperatorCode::Equal);
    draft_.setSource(ValueSource::Typed);
    draft_.code = OperatorCode::Equal;
    draft_.values = {value};
    draft_.isLater = false;
}

} // namespace forms
