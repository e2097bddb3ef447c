#pragma once

#include "platform/expr/scope.h"
#include "platform/expr/syntax.h"

#include <memory>
#include <optional>

namespace expr {

class Node;

/// A bound expression: its names are resolved and its types checked, and evaluating it allocates nothing per row.
///
/// Besides the usual functions the language has `CASEEXACT(condition)`, within which letter case counts.
class Expression {
public:
    /// Throws `UnknownName` (with "TABLE.FIELD" or the bare name), `TypeMismatch` or `BadArgument`.
    Expression(const Syntax& syntax, const Scope& scope);
    /// Parses and binds.
    Expression(QStringView source, const Scope& scope);
    ~Expression();
    Expression(Expression&& other) noexcept;
    Expression& operator=(Expression&& other) noexcept;

    [[nodiscard]] const text::Shape& shape() const;

    /// For scans. A text stays valid until the next evaluation.
    [[nodiscard]] text::Datum evaluate() const;
    [[nodiscard]] text::Value value() const { return text::Value::fromDatum(evaluate(), shape()); }
    /// Of a logical expression.
    [[nodiscard]] bool holds() const { return evaluate().number != 0; }

private:
    std::unique_ptr<Node> root_;
};

/// Binds an expression that must be logical; throws `TypeMismatch` for any other.
[[nodiscard]] Expression bindCondition(const Syntax& syntax, const Scope& scope);

/// The type of an expression, or nothing when it cannot be parsed or bound.
[[nodiscard]] std::optional<text::Type> typeOf(QStringView source, const Scope& scope);

} // namespace expr
