/*
 * Opens the second step with the draft's operator selected, and takes the selected one over when
 * the step is left. A changed operator first sheds the source and values it cannot use, and only
 * then enters the draft. Both directions can cancel the wizard, so callers look at the state
 * afterwards.
 */
#include "forms/conditions/wizard/operators.h"
#include "forms/conditions/wizard/wizard.h"

namespace forms {

using sestavy::FieldKind;
using sestavy::letterOf;
using sestavy::OperatorCode;
using sestavy::ValueSource;

void Wizard::enterOperatorStep() {
    step_ = Step::Operator;
    const OperatorCode code = draft_.code;
    const FieldKind type = draft_.field.type;
    // A selection from an earlier visit must not outlive a change of field.
    selectedOperator_.reset();
    if (sestavy::isOffered(code, type)) {
        selectedOperator_ = code;
    } else if (type == FieldKind::Logical) {
        selectedOperator_ = OperatorCode::NotEqual;
    } else if (type == FieldKind::Memo || code == OperatorCode::EqualField) {
        // No option is selected here. On leaving, applyOperator() keeps the stored operator of a
        // memo, but cancels for another type if the user has still selected nothing.
        return;
    } else if (type == FieldKind::Text) {
        fail("Neznámý operátor pro položku typu Char na vstupu: " + letterOf(code), "Chyba");
    } else {
        fail("Unrecognized operator code for " + letterOf(type) + " field upon entry: " + letterOf(code), "ERROR");
    }
}

void Wizard::chooseOperator(OperatorCode code) {
    selectOperator(code);
    // Both ways run applyOperator(), so the choice needs no taking over here. The type is that of
    // the draft, which the first step has already settled.
    needsValue(code, draft_.field.type) ? goTo(Step::Value) : finish();
}

bool Wizard::isComplete() const {
    // A value in the draft is enough even if the newly selected operator will drop it; finish()
    // then stops at the third step.
    return draft_.hasValue() || !needsValue(selectedOperator_.value_or(draft_.code), draft_.field.type);
}

void Wizard::applyOperator() {
    // Without a selection the draft's own operator is tested, and being equal to itself it leaves
    // source and values untouched.
    const OperatorCode code = selectedOperator_.value_or(draft_.code);
    const FieldKind type = draft_.field.type;
    if (!selectedOperator_ && type != FieldKind::Memo) {
        fail("Neznámý operátor pro položku typu " + (type == FieldKind::Text ? "Char" : letterOf(type)) +
                 " na výstupu: " + letterOf(code),
             "Chyba");
    } else if (!operatorTextOf(code)) {
        failWithNotice("VX_EDIT Chyba: Neznámé číslo operátoru");
    } else if ((code == OperatorCode::Empty || code == OperatorCode::NotEmpty) && isFieldGone()) {
        failWithNotice("VX_QUERY() Chyba: Data dictionary record nebyl nalezen pro filtr " + QString::number(row_ + 1));
    } else if (code != draft_.code) {
        // The old operator is replaced last, since adaptValues() compares it with the new one to
        // decide which values survive.
        dropSource(code);
        adaptValues(code);
        draft_.code = code;
    }
}

/// Another field and an expression go only with the plain comparisons.
void Wizard::dropSource(OperatorCode code) {
    const bool isField = draft_.source == ValueSource::Field;
    if (isPlainComparison(code) || (!isField && draft_.source != ValueSource::Expression)) {
        return;
    }
    // The user is warned only when a value is lost that the new operator needs again. An operator
    // without a value drops the source silently.
    const bool losesValue = needsValue(code, draft_.field.type) && draft_.hasValue();
    if (losesValue && isField) {
        generator_.messenger.warn(
            "Dříve vybraná položka pro porovnání proti jiné nemůže být použita s vybraným operátorem, musíte vybrat "
            "novou porovnávací hodnotu.\n\nOperátory, které lze použít s položkou : rovno, různé, větší než, menší "
            "než.",
            "Musíte vybrat novou porovnávací hodnotu");
    } else if (losesValue) {
        generator_.messenger.warn(
            "Dříve vložená porovnávací hodnota nemůže být použita s vybraným operátorem, musíte vložit novou "
            "porovnávací hodnotu. \n\nOperátory, které lze použít s hodnorou : rovno, různé, větší než, menší než.",
            "Musíte vložit novou porovnávací hodnotu");
    }
    draft_.operand.clear();
    draft_.setSource(ValueSource::Typed);
}

/// Keeps of the values what another operator can use.
void Wizard::adaptValues(OperatorCode code) {
    const bool wasRange = draft_.code == OperatorCode::Between;
    // Just the single pair goes when a range is left; with 2 opening and 1 closing bracket both
    // counts stay, as they may group several conditions.
    if (wasRange && draft_.openingBrackets == 1 && draft_.closingBrackets == 1) {
        draft_.openingBrackets = 0;
        draft_.closingBrackets = 0;
    }
    // A list and a single value do not convert into each other, and a text range leaves nothing
    // behind. A range of another type shrinks to one value below.
    if (code == OperatorCode::InList || draft_.code == OperatorCode::InList ||
        (wasRange && sestavy::isTextual(draft_.field.type))) {
        draft_.values.clear();
    } else if (wasRange) {
        draft_.values = {draft_.value()};
    }
    if (!needsValue(code, draft_.field.type)) {
        draft_.isLater = false;
    }
}

} // namespace forms
