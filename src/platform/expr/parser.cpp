/*
 * Turns tokens into a syntax tree by precedence climbing. An expression reads one operand, then
 * takes infix operators for as long as they bind at least as tightly as its level, and reads each
 * right operand through a deeper call of itself. Trees are put together in adopt, which joins
 * chains of AND or OR into one node and keeps count of the height. Errors leave by exception, with
 * the nesting count not restored, so each parse has a parser of its own.
 */
#include "platform/base/error.h"
#include "platform/expr/syntax.h"
#include "platform/expr/tokens.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace expr {
namespace {

// Whatever walks a tree recurses, so these limits are what keeps a hostile text from overflowing the stack.
constexpr int maxNesting = 128;
// The nesting limit bounds the parser's own recursion, but a long sum such as 1 + 1 + 1 is read in
// a loop and still grows one level per operator, which only this limit catches.
constexpr int maxHeight = 400;

/// From the loosest binding to the tightest.
enum Level { OrLevel, AndLevel, ComparisonLevel, SumLevel, ProductLevel, SignLevel };

struct Infix {
    QStringView spelling;
    Operator op;
    Level level;
};

// Where an operator has several spellings, spellingOf finds the first row, so NotEqual is named <>
// however it was typed.
constexpr Infix infixes[] = {
    {u"OR", Operator::Or, OrLevel},
    {u"AND", Operator::And, AndLevel},
    {u"=", Operator::Equal, ComparisonLevel},
    {u"==", Operator::Identical, ComparisonLevel},
    {u"<>", Operator::NotEqual, ComparisonLevel},
    {u"!=", Operator::NotEqual, ComparisonLevel},
    {u"#", Operator::NotEqual, ComparisonLevel},
    {u"<", Operator::Less, ComparisonLevel},
    {u"<=", Operator::LessOrEqual, ComparisonLevel},
    {u">", Operator::Greater, ComparisonLevel},
    {u">=", Operator::GreaterOrEqual, ComparisonLevel},
    {u"$", Operator::ContainedIn, ComparisonLevel},
    {u"+", Operator::Add, SumLevel},
    {u"-", Operator::Subtract, SumLevel},
    {u"*", Operator::Multiply, ProductLevel},
    {u"/", Operator::Divide, ProductLevel},
};

struct Tree {
    Syntax syntax;
    int height = 1;

    [[nodiscard]] bool isChainOf(Operator op) const {
        return syntax.kind == Syntax::Kind::Operation && syntax.op == op && (op == Operator::And || op == Operator::Or);
    }

    void adopt(Tree operand) {
        // A call's op holds the default And, so without the test for an operation, f(a AND b)
        // would be taken apart into two arguments.
        if (syntax.kind == Syntax::Kind::Operation && operand.isChainOf(syntax.op)) {
            std::ranges::move(operand.syntax.operands, std::back_inserter(syntax.operands));
            height = std::max(height, operand.height);
            return;
        }
        syntax.operands.push_back(std::move(operand.syntax));
        height = std::max(height, operand.height + 1);
        if (height > maxHeight) {
            throw platform::Error(platform::TooComplex);
        }
    }
};

Tree operation(Operator op, Tree firstOperand) {
    Tree tree{{.kind = Syntax::Kind::Operation, .op = op}};
    tree.adopt(std::move(firstOperand));
    return tree;
}

class Parser {
public:
    explicit Parser(Tokens& tokens) : tokens_(tokens) {}

    /// An expression whose operators bind at least as tightly as `level`.
    Tree expression(int level = OrLevel) {
        if (++nesting_ > maxNesting) {
            throw platform::Error(platform::TooComplex);
        }
        Tree tree = operand();
        while (const Infix* infix = acceptInfix(level)) {
            if (!tree.isChainOf(infix->op)) {
                tree = operation(infix->op, std::move(tree));
            }
            // Asking for one level tighter on the right leaves an equal operator to this loop, so
            // 10 - 4 - 3 is read as (10 - 4) - 3.
            tree.adopt(expression(infix->level + 1));
        }
        --nesting_;
        return tree;
    }

private:
    const Infix* acceptInfix(int level) {
        // The level is tested first because accept consumes the token it matches: an operator that
        // binds too loosely must stay for an outer call.
        const auto* found = std::ranges::find_if(
            infixes, [&](const Infix& infix) { return infix.level >= level && tokens_.accept(infix.spelling); });
        return found == std::end(infixes) ? nullptr : found;
    }

    Tree operand() {
        if (tokens_.accept(u"NOT") || tokens_.accept(u"!")) {
            // NOT takes in a whole comparison but stops before AND: NOT a = b AND c is (NOT (a =
            // b)) AND c.
            return operation(Operator::Not, expression(ComparisonLevel));
        }
        if (tokens_.accept(u"-")) {
            // No infix reaches SignLevel, so the sign takes a single operand: -a * b is (-a) * b.
            return operation(Operator::Negate, expression(SignLevel));
        }
        if (tokens_.accept(u"+")) {
            return expression(SignLevel);
        }
        if (tokens_.accept(u"(")) {
            Tree tree = expression();
            tokens_.expect(u")");
            return tree;
        }
        if (tokens_.peek().kind == Token::Kind::Literal) {
            return {{.literal = tokens_.take().literal}};
        }
        return nameOrCall();
    }

    Tree nameOrCall() {
        Tree tree{{.kind = Syntax::Kind::Name, .name = word()}};
        if (tokens_.accept(u".")) {
            // The word read first was the qualifier: for T.F, name held T and now gets F.
            tree.syntax.qualifier = std::exchange(tree.syntax.name, word());
        } else if (tokens_.accept(u"(")) {
            tree.syntax.kind = Syntax::Kind::Call;
            addArguments(tree);
        }
        return tree;
    }

    void addArguments(Tree& call) {
        if (tokens_.accept(u")")) {
            return;
        }
        do {
            call.adopt(expression());
        } while (tokens_.accept(u","));
        tokens_.expect(u")");
    }

    QString word() {
        const Token& token = tokens_.peek();
        if (token.kind != Token::Kind::Word || token.spelling == u"AND" || token.spelling == u"OR") {
            tokens_.fail();
        }
        return tokens_.take().spelling;
    }

    Tokens& tokens_;
    int nesting_ = 0;
};

} // namespace

Syntax parse(Tokens& tokens) {
    // Tokens behind the expression are left to the caller.
    return Parser(tokens).expression().syntax;
}

Syntax parse(QStringView source) {
    Tokens tokens(source);
    Syntax syntax = parse(tokens);
    if (tokens.peek().kind != Token::Kind::End) {
        tokens.fail();
    }
    return syntax;
}

QString spellingOf(Operator op) {
    if (op == Operator::Not) {
        return "NOT";
    }
    return std::ranges::find(infixes, op == Operator::Negate ? Operator::Subtract : op, &Infix::op)
        ->spelling.toString();
}

QString culpritOf(const Syntax& syntax) {
    if (syntax.kind == Syntax::Kind::Literal) {
        return syntax.literal.toString();
    }
    if (syntax.kind != Syntax::Kind::Operation) {
        return syntax.qualifier.isEmpty() ? syntax.name : syntax.qualifier + u'.' + syntax.name;
    }
    QStringList names;
    // Only direct operands with a name count: A + B * 2 gives A, while 1 + 2 falls back to the
    // operator.
    for (const Syntax& operand : syntax.operands) {
        if (!operand.name.isEmpty()) {
            names << culpritOf(operand);
        }
    }
    return names.isEmpty() ? spellingOf(syntax.op) : names.join(", ");
}

} // namespace expr
