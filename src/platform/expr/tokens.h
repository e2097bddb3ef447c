#pragma once

#include "platform/expr/syntax.h"

#include <QString>

#include <vector>

namespace expr {

struct Token {
    enum class Kind { End, Word, Literal, Symbol };

    Kind kind = Kind::End;
    QString spelling; ///< A word in capitals (".AND." is the word "AND"), a symbol, or the source of a literal.
    text::Value literal;
    int offset = 0; ///< Where it starts in the source.
    int length = 0;
};

/// The tokens of a text, for parsers of statements that have expressions inside them.
class Tokens {
public:
    /// Throws `SyntaxError` for an unclosed literal or a stray character.
    explicit Tokens(QStringView source);

    /// After the last token comes `End`, again and again.
    [[nodiscard]] const Token& peek(int ahead = 0) const;
    Token take();
    /// Takes the next token if it is this word or symbol.
    bool accept(QStringView spelling);
    /// Takes this word or symbol, or throws `SyntaxError`.
    void expect(QStringView spelling);
    /// Throws `SyntaxError` that names the next token.
    [[noreturn]] void fail() const;

private:
    std::vector<Token> tokens_;
    std::size_t next_ = 0;
};

/// Parses one expression and stops before the first token that cannot continue it.
[[nodiscard]] Syntax parse(Tokens& tokens);

} // namespace expr
