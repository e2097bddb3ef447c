/*
 * Turns the text of a SELECT into a `Statement`, reading one token stream from left to right. The
 * lists of items, tables and keys share one comma loop, while expressions are left to
 * `expr::parse`. An aggregate is recognised only where it is a whole item or key, and no table or
 * type is looked up here.
 */
#include "platform/sql/statement.h"

#include "platform/expr/tokens.h"

#include <algorithm>
#include <array>

namespace sql {
namespace {

using expr::Syntax;
using expr::Token;
using expr::Tokens;

struct AggregateNames {
    Aggregate aggregate;
    QStringView function;
    QStringView prefix;
};

constexpr std::array<AggregateNames, 5> aggregates{{
    {Aggregate::Sum, u"SUM", u"SUM"},
    {Aggregate::Average, u"AVG", u"AVG"},
    {Aggregate::Count, u"COUNT", u"CNT"},
    {Aggregate::Maximum, u"MAX", u"MAX"},
    {Aggregate::Minimum, u"MIN", u"MIN"},
}};

QString takeName(Tokens& tokens) {
    if (tokens.peek().kind != Token::Kind::Word) {
        tokens.fail();
    }
    return tokens.take().spelling;
}

// Looks three tokens ahead before taking any, so that `COUNT(CENA)` is left whole for the
// expression parser. Once the `*` is seen, the closing bracket is required.
bool acceptCountOfRows(Tokens& tokens) {
    if (tokens.peek().spelling != "COUNT" || tokens.peek(1).spelling != "(" || tokens.peek(2).spelling != "*") {
        return false;
    }
    for (const QStringView spelling : {u"COUNT", u"(", u"*", u")"}) {
        tokens.expect(spelling);
    }
    return true;
}

// Parses an ordinary expression first, then unwraps it if it is a call of an aggregate with one
// operand. `SUM(CENA)` becomes Sum over CENA, while `MAX(A, B)` and `SUM(A) + 1` stay expressions
// without an aggregate.
Item parseValue(Tokens& tokens) {
    if (acceptCountOfRows(tokens)) {
        return {Aggregate::Count};
    }
    Syntax value = expr::parse(tokens);
    const auto* names = std::ranges::find(aggregates, value.name, &AggregateNames::function);
    if (value.kind == Syntax::Kind::Call && value.operands.size() == 1 && names != aggregates.end()) {
        return {names->aggregate, std::move(value.operands.front())};
    }
    return {Aggregate::None, std::move(value)};
}

Item parseItem(Tokens& tokens) {
    if (tokens.accept(u"*")) {
        return {};
    }
    Item item = parseValue(tokens);
    if (tokens.accept(u"AS")) {
        item.name = takeName(tokens);
    }
    return item;
}

Key parseKey(Tokens& tokens) {
    Key key{parseValue(tokens)};
    // `ASC` is tried first and ends the test, so `DESC` counts only without it; with neither, the
    // key ascends.
    key.descending = !tokens.accept(u"ASC") && tokens.accept(u"DESC");
    return key;
}

template <typename List, typename Parse>
void parseList(Tokens& tokens, List& list, Parse parseEntry) {
    do {
        list.push_back(parseEntry(tokens));
    } while (tokens.accept(u","));
}

bool acceptKeys(Tokens& tokens, QStringView clause, std::vector<Key>& keys) {
    // A clause that already has keys is refused, so a second GROUP BY ends in the caller's `fail`.
    if (!keys.empty() || !tokens.accept(clause)) {
        return false;
    }
    tokens.expect(u"BY");
    parseList(tokens, keys, parseKey);
    return true;
}

} // namespace

// `Aggregate::None` is not in the list and gives an empty prefix.
QString prefixOf(Aggregate aggregate) {
    const auto* names = std::ranges::find(aggregates, aggregate, &AggregateNames::aggregate);
    return names == aggregates.end() ? QString() : names->prefix.toString();
}

Statement parseStatement(QStringView source) {
    Tokens tokens(source);
    Statement statement;
    tokens.expect(u"SELECT");
    statement.distinct = tokens.accept(u"DISTINCT");
    parseList(tokens, statement.items, parseItem);
    tokens.expect(u"FROM");
    parseList(tokens, statement.tables, takeName);
    if (tokens.accept(u"WHERE")) {
        statement.condition = expr::parse(tokens);
    }
    while (tokens.peek().kind != Token::Kind::End) {
        if (!acceptKeys(tokens, u"GROUP", statement.groups) && !acceptKeys(tokens, u"ORDER", statement.order)) {
            tokens.fail();
        }
    }
    return statement;
}

} // namespace sql
