#pragma once

// The operators as the wizard offers and writes them.

#include "sestavy/conditions/condition.h"

#include <vector>

namespace forms {

struct OperatorOption {
    sestavy::OperatorCode code;
    QString caption;
    QString statusTip;
};

/// The options for a field, in groups that belong together.
[[nodiscard]] std::vector<std::vector<OperatorOption>> operatorGroups(const sestavy::DictionaryField& field);
[[nodiscard]] bool offersOperator(const sestavy::DictionaryField& field, sestavy::OperatorCode code);

[[nodiscard]] bool needsValue(sestavy::OperatorCode code, sestavy::FieldKind type);
/// Equal, greater and their kin: the only ones that also take another field or an expression.
[[nodiscard]] bool isPlainComparison(sestavy::OperatorCode code);

/// What stands between the two operands, such as "<= ". Nothing for a code that is no operator.
[[nodiscard]] std::optional<QString> operatorTextOf(sestavy::OperatorCode code);
/// What follows the field's description above the value boxes: "je větší než položka:".
[[nodiscard]] QString operatorPhrase(sestavy::OperatorCode code, sestavy::FieldKind type, sestavy::ValueSource source);

} // namespace forms
