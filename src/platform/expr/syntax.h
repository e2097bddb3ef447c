#pragma once

#include "platform/text/value.h"

#include <QString>

#include <vector>

namespace expr {

enum class Operator {
    Or,
    And,
    Not,
    Equal,     ///< `=`
    Identical, ///< `==`
    NotEqual,  ///< `<>`, `!=`, `#`
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    ContainedIn, ///< `$`
    Add,
    Subtract,
    Multiply,
    Divide,
    Negate,
};

/// As it is written, for error messages.
[[nodiscard]] QString spellingOf(Operator op);

/// A parsed expression. It knows nothing of tables or types yet.
struct Syntax {
    enum class Kind { Literal, Name, Call, Operation };

    Kind kind = Kind::Literal;
    text::Value literal;
    QString qualifier; ///< The table of `TABLE.FIELD`, or "M" for a variable; in capitals.
    QString name;      ///< A field, variable or function; in capitals.
    Operator op = Operator::And;
    std::vector<Syntax> operands; ///< Or a call's arguments. A chain of AND, or of OR, is one node with all its terms.
};

/// What an error about this expression names: its field or function, or those that its operator is applied to.
[[nodiscard]] QString culpritOf(const Syntax& syntax);

/// Parses exactly one expression. Throws `SyntaxError`, or `TooComplex` for one that is nested too deep.
[[nodiscard]] Syntax parse(QStringView source);

/// The source text of a literal that gives exactly `value`, whatever quotes or line ends a text holds.
[[nodiscard]] QString literalOf(const text::Value& value);

} // namespace expr
