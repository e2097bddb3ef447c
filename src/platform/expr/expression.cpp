/*
 * Turns a syntax tree into a tree of nodes that can be evaluated row after row. `Binder` goes
 * depth first: operands are bound before the operation or call over them, names are resolved
 * through the scope, and parts with constant operands are reduced to constants on the way up.
 * `Expression` owns the root of the result and passes evaluation on to it. A wrong name or type
 * therefore surfaces while binding, before a row is read.
 */
#include "platform/expr/expression.h"

#include "platform/base/error.h"
#include "platform/expr/functions/call.h"
#include "platform/expr/nodes/operators.h"

#include <algorithm>

namespace expr {
namespace {

/// Computes once what no row can change. An error is left for the evaluation, which may never get that far.
NodePtr folded(NodePtr node) {
    // `STR(1, 300)` throws when evaluated. Its node is then kept as it is, so that within a branch
    // of IIF that is not taken it does no harm.
    try {
        return makeConstant(node->evaluate(), node->shape());
    } catch (const platform::Error&) {
        return node;
    }
}

// A call without arguments does not count as constant: folding `DATE()` would freeze the clock at
// the time of binding.
bool allConstant(const Nodes& nodes) {
    return !nodes.empty() && std::ranges::all_of(nodes, &Node::isConstant);
}

class Binder {
public:
    Binder(const Scope& scope, const text::Comparison& comparison) : scope_(scope), comparison_(comparison) {}

    [[nodiscard]] NodePtr bind(const Syntax& syntax) const {
        switch (syntax.kind) {
        case Syntax::Kind::Name: return bindName(syntax);
        // CASEEXACT has no row in the function tables, so it must be caught here; `bindCall` would
        // look for it among the functions of the scope.
        case Syntax::Kind::Call: return syntax.name == u"CASEEXACT" ? bindCaseExact(syntax) : bindCall(syntax);
        case Syntax::Kind::Operation: return bindOperation(syntax);
        case Syntax::Kind::Literal: break;
        }
        std::string storage;
        return makeConstant(syntax.literal.toDatum(storage), syntax.literal.shape());
    }

private:
    [[nodiscard]] Nodes bindOperands(const Syntax& syntax) const {
        Nodes nodes;
        for (const Syntax& operand : syntax.operands) {
            nodes.push_back(bind(operand));
        }
        return nodes;
    }

    [[nodiscard]] NodePtr bindName(const Syntax& syntax) const {
        auto input = scope_.input(syntax.qualifier, syntax.name);
        if (!input) {
            throw platform::Error(platform::UnknownName, culpritOf(syntax));
        }
        return makeNode(input->shape, std::move(input->read));
    }

    [[nodiscard]] NodePtr bindOperation(const Syntax& syntax) const {
        Nodes operands = bindOperands(syntax);
        // Asked before the move, which leaves `operands` empty.
        const bool constant = allConstant(operands);
        NodePtr node = makeOperation(syntax.op, std::move(operands), comparison_);
        if (!node) {
            throw platform::Error(platform::TypeMismatch, culpritOf(syntax));
        }
        return constant ? folded(std::move(node)) : std::move(node);
    }

    // A built-in function hides one of the same name in the scope. Calls to the scope's functions
    // are not folded even with constant arguments, since they may give another result each time.
    [[nodiscard]] NodePtr bindCall(const Syntax& syntax) const {
        if (!isBuiltIn(syntax.name)) {
            auto function = scope_.function(syntax.name);
            if (!function) {
                throw platform::Error(platform::UnknownName, syntax.name);
            }
            return makeHostCall(syntax.name, std::move(*function), bindOperands(syntax));
        }
        Nodes arguments = bindOperands(syntax);
        const bool constant = allConstant(arguments);
        NodePtr node = makeBuiltInCall(syntax.name, std::move(arguments), comparison_);
        return constant ? folded(std::move(node)) : std::move(node);
    }

    // Adds no node of its own: the operand is bound by a second `Binder` whose comparison counts
    // letter case. In `CASEEXACT(A = B) AND C = D` only the first comparison is affected.
    [[nodiscard]] NodePtr bindCaseExact(const Syntax& syntax) const {
        if (syntax.operands.size() != 1) {
            throw platform::Error(platform::BadArgument, syntax.name);
        }
        text::Comparison comparison = comparison_;
        comparison.caseExact = true;
        return Binder(scope_, comparison).bind(syntax.operands.front());
    }

    const Scope& scope_;
    text::Comparison comparison_;
};

} // namespace

Expression::Expression(const Syntax& syntax, const Scope& scope)
    : root_(Binder(scope, scope.comparison()).bind(syntax)) {}

// The parsed tree is a temporary that is gone once the constructor returns.
Expression::Expression(QStringView source, const Scope& scope) : Expression(parse(source), scope) {}

// Defaulted here because `Node` is only declared in the header, and destroying a `unique_ptr`
// needs the complete type.
Expression::~Expression() = default;
Expression::Expression(Expression&& other) noexcept = default;
Expression& Expression::operator=(Expression&& other) noexcept = default;

const text::Shape& Expression::shape() const {
    return root_->shape();
}

text::Datum Expression::evaluate() const {
    return root_->evaluate();
}

Expression bindCondition(const Syntax& syntax, const Scope& scope) {
    Expression condition(syntax, scope);
    // `holds` looks only at the number of the result, which says nothing about a text.
    if (condition.shape().type != text::Type::Logical) {
        throw platform::Error(platform::TypeMismatch, culpritOf(syntax),
                              QString("Podmínka '%1' není logický výraz.").arg(culpritOf(syntax)));
    }
    return condition;
}

// Binding folds constants but reads no row. Errors other than `platform::Error` pass through.
std::optional<text::Type> typeOf(QStringView source, const Scope& scope) {
    try {
        return Expression(source, scope).shape().type;
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

} // namespace expr
