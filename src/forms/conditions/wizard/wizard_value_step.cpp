/*
 * Prepares the third step for the draft's source and operator, and takes what the user enters back
 * into the draft. Codes and fields are offered through choices_, from which pick() copies one into
 * the operand, while typed values and expressions arrive through enter(). Switching the source
 * enters the step again, so that the choices and values fit the new source.
 */
#include "forms/conditions/wizard/operators.h"
#include "forms/conditions/wizard/wizard.h"
#include "platform/files/path.h"
#include "platform/text/strings.h"
#include "sestavy/conditions/value_rule.h"

#include <algorithm>

namespace forms {

using sestavy::ComparableField;
using sestavy::FieldKind;
using sestavy::OperatorCode;
using sestavy::ValueSource;

void Wizard::enterValueStep() {
    const FieldKind type = draft_.field.type;
    // Nothing can be entered for such an operator, so the user lands on the second step instead.
    if (!needsValue(draft_.code, type)) {
        generator_.messenger.noticeAndWait("Porovnávací hodnota je již určena.");
        enterOperatorStep();
        return;
    }
    step_ = Step::Value;
    draft_.isLater = false;
    if (draft_.code == OperatorCode::EqualField) {
        draft_.code = OperatorCode::Equal;
    }
    // offerCodes() appends to the list and takes an empty one to mean that no codes exist, so old
    // entries must go first.
    choices_.clear();
    if (draft_.source == ValueSource::CodeList) {
        offerCodes();
    } else if (draft_.source == ValueSource::Field) {
        offerFields();
    } else if (!isPlainComparison(draft_.code)) {
        draft_.setSource(ValueSource::Typed);
    }
    // The source is read again because offerCodes() falls back to typing when it finds no codes.
    if (draft_.source == ValueSource::Typed && draft_.code == OperatorCode::Between) {
        // The end of a period starts as its beginning, from which it usually differs in a few digits.
        const bool isPeriod = type == FieldKind::Date || type == FieldKind::DateTime;
        draft_.values = {draft_.value(0), draft_.value(isPeriod && draft_.value(1).isEmpty() ? 0 : 1)};
    }
}

void Wizard::offerCodes() {
    const QString list = sestavy::codeListOf(draft_.field.rule).value_or(QString());
    for (const sestavy::CodeRow& code : generator_.store.codes(list)) {
        // The blank gives codes the same form as field operands: code "A" is kept as "A ", sought
        // as the operand plus a blank, and trimmed to "A" again by pick().
        choices_.push_back({code.value + ' ', code.description});
    }
    if (choices_.empty()) {
        generator_.messenger.warn(
            "No codes were found in the codes file " + files::join(generator_.store.folder(), "VX_CODES.DBF") +
                " for the CODE_FIELD value of " + list + " for the data dictionary field named " + draft_.field.name,
            "ERROR");
        draft_.setSource(ValueSource::Typed);
        return;
    }
    // By its value rather than its description, which two codes may share.
    const auto stored = std::ranges::find(choices_, draft_.operand + ' ', &ComparableField::operand);
    // A stored code that is no longer in the list gives way to the first one.
    pick(stored == choices_.end() ? 0 : static_cast<std::size_t>(stored - choices_.begin()));
}

void Wizard::offerFields() {
    choices_ = conditions_.comparableFields(draft_.field.type);
    if (draft_.hasValue()) {
        const auto stored = std::ranges::find(choices_, draft_.operand + ' ', &ComparableField::operand);
        // A field that is not found yields the size of the list, for instance 4 for four fields,
        // which fails the range test below and cancels the wizard. An empty list fails it too.
        choice_ = static_cast<std::size_t>(stored - choices_.begin());
    }
    if (choice_ < choices_.size()) {
        pick(choice_);
    } else {
        failWithNotice("ERROR IN P.3 ACTIVATE - Field-to-field compare field not found!");
    }
}

void Wizard::pick(std::size_t choice) {
    choice_ = choice;
    draft_.operand = text::rtrim(choices_.at(choice).operand);
    draft_.operandDescription = choices_.at(choice).description;
}

void Wizard::enter(std::vector<text::Value> boxes) {
    // For a code or a field the boxes are ignored, since pick() has already set the operand. An
    // expression needs at least one box.
    if (draft_.source == ValueSource::Typed) {
        draft_.values = std::move(boxes);
    } else if (draft_.source == ValueSource::Expression) {
        draft_.operand = text::rtrim(boxes.at(0).text());
    }
}

bool Wizard::mayCompareToField() const {
    return draft_.source != ValueSource::CodeList && isPlainComparison(draft_.code) &&
           !conditions_.comparableFields(draft_.field.type).empty();
}

bool Wizard::mayUseExpression() const {
    const bool isAllowed = generator_.lPower_user && sestavy::allowsExpression(draft_.field.rule);
    // An expression already in use can be switched off by anyone; starting one takes the user's
    // right, the field's rule and a plain comparison.
    return draft_.source == ValueSource::Expression ||
           (draft_.source == ValueSource::Typed && isAllowed && isPlainComparison(draft_.code));
}

void Wizard::toggleSource(ValueSource source) {
    // A new source makes the refusal obsolete, so the next change of step is not held back.
    wasRefused_ = false;
    // Switching to a field requires mayCompareToField(), because offerFields() cancels the wizard
    // when there is nothing to compare with.
    draft_.setSource(draft_.source == source ? ValueSource::Typed : source);
    enterValueStep();
}

} // namespace forms
