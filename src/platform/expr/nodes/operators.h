#pragma once

#include "platform/expr/nodes/node.h"
#include "platform/expr/syntax.h"
#include "platform/text/collation.h"

namespace expr {

// Each of these gives null when the operands do not suit it.

[[nodiscard]] NodePtr makeOperation(Operator op, Nodes operands, const text::Comparison& comparison);
/// `+`, `-`, `*`, `/` and the sign, for numbers, texts and dates.
[[nodiscard]] NodePtr makeArithmetic(Operator op, Nodes operands);
[[nodiscard]] NodePtr makeComparison(Operator op, Nodes operands, text::Comparison comparison);
/// Whether the first operand equals one of the others, as `=` has it.
[[nodiscard]] NodePtr makeInList(Nodes operands, const text::Comparison& comparison);
/// Whether the first operand is `>=` the second and `<=` the third.
[[nodiscard]] NodePtr makeBetween(Nodes operands, const text::Comparison& comparison);

} // namespace expr
