/*
 * Cuts the source into tokens and lets a parser walk through them. The constructor of Tokens
 * drives a Scanner over the whole source, so an unreadable character raises its error before any
 * parsing starts. The scanner marks out each token between start_ and at_, and remembers whether
 * the last one was a name, because a point means something else right after a name. The list ends
 * with an End token, which peek repeats and take never passes.
 */
#include "platform/expr/tokens.h"

#include "platform/base/error.h"
#include "platform/text/calendar.h"
#include "platform/text/code_page.h"

#include <algorithm>

namespace expr {
namespace {

/// Longer symbols stand before those that they begin with.
constexpr QStringView symbols[] = {u"==", u"<>", u"!=", u"<=", u">=", u"=", u"#", u"<", u">", u"$",
                                   u"!",  u"+",  u"-",  u"*",  u"/",  u"(", u")", u",", u"."};
constexpr QStringView dottedOperators[] = {u".AND.", u".OR.", u".NOT."};
/// Of the text at which an error was found, this much is quoted.
constexpr qsizetype quotedLength = 30;

// ASCII digits only, unlike QChar::isDigit, which takes those of other scripts too.
bool isDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

bool startsWord(QChar character) {
    return character.isLetter() || character == u'_';
}

bool continuesWord(QChar character) {
    return startsWord(character) || isDigit(character);
}

class Scanner {
public:
    explicit Scanner(QStringView source) : source_(source) {}

    Token next() {
        const qsizetype previousEnd = at_;
        skipWhile([](QChar character) { return character.isSpace(); });
        start_ = at_;
        // If no space was skipped, at_ still equals previousEnd, and the token touches the one
        // before it.
        Token token = at_ < source_.size() ? scan(afterName_ && at_ == previousEnd) : Token{};
        token.offset = static_cast<int>(start_);
        token.length = static_cast<int>(at_ - start_);
        // The operator words are no names, so in a.AND..T. the last part is still read as the
        // literal for true.
        afterName_ = token.kind == Token::Kind::Word && token.spelling != u"AND" && token.spelling != u"OR" &&
                     token.spelling != u"NOT";
        return token;
    }

private:
    /// A point that touches a name starts no literal: in "A.T.AND.B", "T" is a field.
    Token scan(bool touchesName) {
        const QChar first = peek();
        if (startsWord(first)) {
            skipWhile(continuesWord);
            return {Token::Kind::Word, taken().toString().toUpper()};
        }
        if (isDigit(first) || (first == u'.' && isDigit(peek(1)))) {
            return number();
        }
        if (first == u'"' || first == u'\'') {
            return literal(enclosed(first).toString());
        }
        if (first == u'{') {
            return date(enclosed(u'}'));
        }
        if (!touchesName && (accept(u".T.") || accept(u".F."))) {
            return literal(taken()[1].toUpper() == u'T');
        }
        return symbol();
    }

    Token symbol() {
        const auto found = [this](QStringView spelling) { return accept(spelling); };
        // These go before the symbols, where the plain point would match first. The points are cut
        // off, so .and. becomes the same word AND that the parser asks for.
        if (std::ranges::any_of(dottedOperators, found)) {
            return {Token::Kind::Word, taken().sliced(1).chopped(1).toString().toUpper()};
        }
        if (!std::ranges::any_of(symbols, found)) {
            fail();
        }
        return {Token::Kind::Symbol, taken().toString()};
    }

    Token number() {
        skipWhile(isDigit);
        qsizetype decimals = 0;
        // The point of "1.AND." belongs to the operator.
        if (peek() == u'.' && !startsWord(peek(1))) {
            ++at_;
            decimals = skipWhile(isDigit);
        }
        bool valid = false;
        const double number = taken().toDouble(&valid);
        // A letter right behind a number is an error, so neither 12abc nor 1e5 passes as a number
        // followed by a name.
        if (!valid || startsWord(peek())) {
            fail();
        }
        // The count of decimals as written is kept with the value: 12.50 gives 12.5 with 2.
        return literal({number, static_cast<int>(decimals)});
    }

    /// Words in braces, such as the mark of a value that is still to be asked for, must not pass for the empty date.
    Token date(QStringView inside) {
        const auto moment = text::readMoment(text::encode(inside));
        if (!moment || (*moment == 0 && std::ranges::any_of(inside, startsWord))) {
            fail();
        }
        const text::Value value = text::Value::fromDatum({.number = *moment}, {text::Type::DateTime});
        // Midnight written with a colon keeps its time; without one it becomes a plain date.
        const bool hasTime = inside.contains(u':') || text::timeOfMoment(*moment).msecsSinceStartOfDay() != 0;
        return literal(hasTime ? value : value.date());
    }

    QStringView enclosed(QChar closing) {
        // The closing character cannot be escaped: a text ends at the next quote of the kind that
        // opened it, and may hold the other kind.
        const qsizetype end = source_.indexOf(closing, at_ + 1);
        if (end < 0) {
            fail();
        }
        at_ = end + 1;
        return taken().sliced(1).chopped(1);
    }

    [[nodiscard]] Token literal(text::Value value) const {
        return {Token::Kind::Literal, taken().toString(), std::move(value)};
    }

    [[nodiscard]] QChar peek(int ahead = 0) const {
        return at_ + ahead < source_.size() ? source_[at_ + ahead] : QChar();
    }

    [[nodiscard]] QStringView taken() const { return source_.sliced(start_, at_ - start_); }

    bool accept(QStringView spelling) {
        const bool found = source_.sliced(at_).startsWith(spelling, Qt::CaseInsensitive);
        // The position moves only on a match, which is what lets any_of try one spelling after
        // another.
        at_ += found ? spelling.size() : 0;
        return found;
    }

    qsizetype skipWhile(bool (*belongs)(QChar)) {
        const qsizetype from = at_;
        // Past the end, peek gives a null character, which none of the predicates accepts, so the
        // loop stops there.
        while (belongs(peek())) {
            ++at_;
        }
        return at_ - from;
    }

    [[noreturn]] void fail() const {
        throw platform::Error(platform::SyntaxError, source_.mid(start_, quotedLength).toString());
    }

    QStringView source_;
    qsizetype start_ = 0;
    qsizetype at_ = 0;
    bool afterName_ = false;
};

} // namespace

Tokens::Tokens(QStringView source) {
    Scanner scanner(source);
    do {
        tokens_.push_back(scanner.next());
    } while (tokens_.back().kind != Token::Kind::End);
}

const Token& Tokens::peek(int ahead) const {
    return tokens_[std::min(next_ + ahead, tokens_.size() - 1)];
}

Token Tokens::take() {
    // The reference stays valid when next_ moves, since the list does not change after
    // construction.
    const Token& token = peek();
    next_ += token.kind == Token::Kind::End ? 0 : 1;
    return token;
}

bool Tokens::accept(QStringView spelling) {
    const Token& token = peek();
    const bool found = (token.kind == Token::Kind::Word || token.kind == Token::Kind::Symbol) &&
                       spelling.compare(token.spelling, Qt::CaseInsensitive) == 0;
    next_ += found ? 1 : 0;
    return found;
}

void Tokens::expect(QStringView spelling) {
    if (!accept(spelling)) {
        fail();
    }
}

void Tokens::fail() const {
    // At the end there is no token to quote, so the message says that the expression is
    // incomplete.
    if (peek().kind == Token::Kind::End) {
        throw platform::Error(platform::SyntaxError, {}, "Chyba syntaxe: výraz není úplný.");
    }
    throw platform::Error(platform::SyntaxError, peek().spelling.left(quotedLength));
}

} // namespace expr
