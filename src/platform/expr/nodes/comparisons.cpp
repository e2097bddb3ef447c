/*
 * Builds the nodes that compare operands: relations, containment, lists and ranges, all with a
 * logical result. A builder first brings the operands to one type and gives null where that fails.
 * Except for containment, which needs texts, the choice between text and number rules is made
 * once, at build time, and the chosen rules are copied into the node. For a row, the node
 * evaluates its operands and applies those rules.
 */
#include "platform/expr/nodes/operators.h"
#include "platform/expr/nodes/shapes.h"

namespace expr {
namespace {

using text::Datum;

struct TextRules {
    text::Comparer comparer;

    [[nodiscard]] bool equal(const Datum& a, const Datum& b) const { return comparer.matches(a.text, b.text); }
    [[nodiscard]] int order(const Datum& a, const Datum& b) const { return comparer.order(a.text, b.text); }
};

/// For every type but texts.
struct NumberRules {
    [[nodiscard]] static bool equal(const Datum& a, const Datum& b) { return a.number == b.number; }
    [[nodiscard]] static int order(const Datum& a, const Datum& b) {
        return equal(a, b) ? 0 : a.number < b.number ? -1 : 1;
    }
};

/// Calls `make` with the rules of the operands' type, so that no row has to ask for the type again.
template <typename Make>
NodePtr withRules(Nodes& operands, const text::Comparison& comparison, Make make) {
    // Dates standing among dates with times are converted here, so that one plain comparison of
    // numbers fits both. At least one operand is required: unifyTypes is true for an empty list,
    // and front() is called next.
    if (!unifyTypes(operands)) {
        return nullptr;
    }
    return operands.front()->type() == text::Type::Text ? make(TextRules{text::Comparer(comparison)})
                                                        : make(NumberRules{});
}

template <typename Test>
NodePtr makeTest(Nodes& operands, Test test) {
    return makeNode(logicalShape, [left = std::move(operands[0]), right = std::move(operands[1]), test] {
        return truth(test(left->evaluate(), right->evaluate()));
    });
}

template <typename Rules>
NodePtr makeRelation(Operator op, Nodes& operands, Rules rules) {
    if (op == Operator::Equal || op == Operator::Identical || op == Operator::NotEqual) {
        return makeTest(operands, [rules, wanted = op != Operator::NotEqual](const Datum& a, const Datum& b) {
            return rules.equal(a, b) == wanted;
        });
    }
    const bool less = op == Operator::Less || op == Operator::LessOrEqual;
    const bool orEqual = op == Operator::LessOrEqual || op == Operator::GreaterOrEqual;
    return makeTest(operands, [rules, less, orEqual](const Datum& a, const Datum& b) {
        const int order = rules.order(a, b);
        // Equal operands are decided by orEqual alone. For 3 >= 5, less is false and the order is
        // -1, so true == false gives false; for 7 >= 5 the order is 1, and false == false gives
        // true.
        return order == 0 ? orEqual : (order < 0) == less;
    });
}

NodePtr makeContainedIn(Nodes& operands, const text::Comparison& comparison) {
    if (!unifyTypes(operands) || operands.front()->type() != text::Type::Text) {
        return nullptr;
    }
    // The operands keep the order of the source: in 'b' $ 'abc' the left one is looked for in the
    // right one.
    return makeTest(operands, [comparer = text::Comparer(comparison)](const Datum& part, const Datum& whole) {
        return comparer.contains(whole.text, part.text);
    });
}

} // namespace

NodePtr makeComparison(Operator op, Nodes operands, text::Comparison comparison) {
    if (op == Operator::ContainedIn) {
        return makeContainedIn(operands, comparison);
    }
    // Identical shares the path of Equal in makeRelation and differs only by this flag, set on a
    // copy that leaves the caller's comparison alone.
    comparison.exact |= op == Operator::Identical;
    return withRules(operands, comparison, [&](auto rules) { return makeRelation(op, operands, rules); });
}

NodePtr makeInList(Nodes operands, const text::Comparison& comparison) {
    if (operands.size() < 2) {
        return nullptr;
    }
    return withRules(operands, comparison, [&](auto rules) {
        return makeNode(logicalShape, [nodes = std::move(operands), rules] {
            // Evaluated once for the row; after the first match the rest of the list is not
            // evaluated.
            const Datum value = nodes.front()->evaluate();
            for (std::size_t i = 1; i < nodes.size(); ++i) {
                if (rules.equal(value, nodes[i]->evaluate())) {
                    return truth(true);
                }
            }
            return truth(false);
        });
    });
}

NodePtr makeBetween(Nodes operands, const text::Comparison& comparison) {
    if (operands.size() != 3) {
        return nullptr;
    }
    return withRules(operands, comparison, [&](auto rules) {
        return makeNode(logicalShape, [nodes = std::move(operands), rules] {
            const Datum value = nodes[0]->evaluate();
            // Both bounds belong to the range. A value below the lower one leaves the upper one
            // unevaluated.
            return truth(rules.order(value, nodes[1]->evaluate()) >= 0 &&
                         rules.order(value, nodes[2]->evaluate()) <= 0);
        });
    });
}

} // namespace expr
