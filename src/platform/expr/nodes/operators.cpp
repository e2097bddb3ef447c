/*
 * Sends an operator to the builder for its group, and builds the logical nodes itself.
 */
#include "platform/expr/nodes/operators.h"

#include "platform/expr/nodes/shapes.h"

namespace expr {
namespace {

NodePtr makeLogic(Operator op, Nodes terms) {
    // Since unifyTypes has found one type for all terms, looking at the first is enough.
    if (!unifyTypes(terms) || terms.front()->type() != text::Type::Logical) {
        return nullptr;
    }
    if (op == Operator::Not) {
        return makeNode(logicalShape, [term = std::move(terms.front())] { return truth(!term->holds()); });
    }
    // The first true term decides an OR, the first false one an AND.
    return makeNode(logicalShape, [terms = std::move(terms), deciding = op == Operator::Or] {
        // For the AND of true, false, true, deciding is false: the second term equals it, so the
        // result is false and the third is not evaluated.
        for (const NodePtr& term : terms) {
            if (term->holds() == deciding) {
                return truth(deciding);
            }
        }
        return truth(!deciding);
    });
}

} // namespace

NodePtr makeOperation(Operator op, Nodes operands, const text::Comparison& comparison) {
    switch (op) {
    case Operator::Or:
    case Operator::And:
    case Operator::Not: return makeLogic(op, std::move(operands));
    case Operator::Add:
    case Operator::Subtract:
    case Operator::Multiply:
    case Operator::Divide:
    case Operator::Negate: return makeArithmetic(op, std::move(operands));
    default: return makeComparison(op, std::move(operands), comparison);
    }
}

} // namespace expr
