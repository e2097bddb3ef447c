/*
 * Turns values into literals, joins a field, an operator and a literal into a term, and lists the
 * values that a field holds. The marks around a literal come from one place, marksOf, for picked
 * and typed values alike. Only valuesOf touches the tables: it runs a query in the records'
 * session and closes the result again.
 */
#include "forms/dialogs/filter/terms.h"

#include "platform/base/error.h"
#include "platform/expr/tokens.h"
#include "platform/sql/select.h"
#include "platform/table/data_session.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

#include <QScopeGuard>

namespace forms {
namespace {

using text::Type;

constexpr int longestMemoValue = 70;

struct Marks {
    QString opening;
    QString closing;
};

Marks marksOf(Type type) {
    switch (type) {
    case Type::Logical: return {".", "."};
    case Type::Date: return {"{", "}"};
    case Type::Number: return {};
    default: return {"\"", "\""};
    }
}

/// The blanks with which a text begins belong to it.
QString trimmedFor(Type type, const QString& value) {
    return type == Type::Text ? text::rtrim(value) : value.trimmed();
}

// Accepts an optional minus and one literal, with nothing after it: -5 passes, while 5 OR 1 does
// not. Source that cannot be split into tokens throws, which counts as no.
bool isOneLiteral(const QString& source) {
    try {
        expr::Tokens tokens(source);
        tokens.accept(u"-");
        return tokens.take().kind == expr::Token::Kind::Literal && tokens.peek().kind == expr::Token::Kind::End;
    } catch (const platform::Error&) {
        return false;
    }
}

QStringList selected(table::DataSession& session, const QString& statement) {
    table::Cursor& result = sql::select(session, statement, "FILTER_VALUES");
    // Closes the result on each way out, an exception included.
    const auto close = qScopeGuard([&] { session.close(result); });
    QStringList values;
    for (bool more = result.first(); more; more = result.next()) {
        const text::Value value = result.value(0);
        // The points of a logical value are removed because pickedLiteral puts them back.
        values << (value.type() == Type::Logical ? value.toString().remove('.') : value.toString());
    }
    return values;
}

/// A line end cannot stand in the condition's box, and the text before it finds the same records.
QStringList beginningsOf(QStringList memos) {
    std::ranges::stable_sort(memos, [](const QString& a, const QString& b) { return text::compare(a, b) < 0; });
    for (QString& memo : memos) {
        // A memo "ab", line end, "cd" is listed as "ab". One that starts with a line end becomes
        // empty and is dropped below.
        memo = memo.left(longestMemoValue).section('\n', 0, 0).section('\r', 0, 0);
    }
    memos.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return memos;
}

} // namespace

QString pickedLiteral(Type type, const QString& picked) {
    const Marks marks = marksOf(type);
    return marks.opening + trimmedFor(type, picked) + marks.closing;
}

// Adds only the marks that are missing, so abc and "abc both become "abc", and a complete literal
// stays unchanged when And_or runs this again. An empty value stays empty, which lets And_or see
// that it is missing.
QString typedLiteral(Type type, const QString& typed) {
    QString literal = trimmedFor(type, typed);
    if (type == Type::Number) {
        // What is no number stays as typed, and the condition that it would make is refused.
        const auto number = text::readTypedNumber(literal);
        return number ? text::plainNumber(number->number, number->decimals) : literal;
    }
    if (literal.isEmpty()) {
        return literal;
    }
    const Marks marks = marksOf(type);
    return (literal.startsWith(marks.opening) ? QString() : marks.opening) + literal +
           (literal.endsWith(marks.closing) ? QString() : marks.closing);
}

std::optional<QString> termOf(const QString& field, const FilterOperator& op, const QString& literal) {
    if (!op.takesValue()) {
        return QString(op.pattern).arg(field);
    }
    // Both places are filled by one arg call, so a %1 inside the literal is not taken for a place.
    return isOneLiteral(literal) ? std::optional(QString(op.pattern).arg(field, literal.trimmed())) : std::nullopt;
}

QStringList valuesOf(const table::Cursor& records, const QString& field) {
    const QString filled = QString("%1.%2 FROM %1 WHERE !EMPTY(%1.%2)").arg(records.alias(), field);
    // A memo is selected without DISTINCT and ORDER BY, and beginningsOf does the sorting; equal
    // beginnings stay in the list. Other fields leave both to the query, as in SELECT DISTINCT
    // SITE.X FROM SITE WHERE !EMPTY(SITE.X) ORDER BY 1.
    if (records.schema()[records.schema().indexOf(field)].shape().memo) {
        return beginningsOf(selected(records.session(), "SELECT " + filled));
    }
    return selected(records.session(), "SELECT DISTINCT " + filled + " ORDER BY 1");
}

} // namespace forms
