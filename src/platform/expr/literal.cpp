/*
 * Writes a value as source text that the expression language can read back. The type picks the
 * notation: quotes for texts, braces for dates, plain digits for numbers.
 */
#include "platform/base/error.h"
#include "platform/expr/syntax.h"
#include "platform/text/format.h"

#include <QLocale>

#include <cmath>

namespace expr {
namespace {

/// The language has no escapes, so a text with both kinds of quote is joined from pieces. Halving keeps the tree low.
QString textLiteral(QStringView text) {
    for (const QChar quote : {u'"', u'\''}) {
        if (!text.contains(quote)) {
            return quote + text.toString() + quote;
        }
    }
    // A text such as `a"b'` becomes `('a"'+"b'")`. The recursion ends because a single character
    // cannot be both quotes, and the parentheses keep the sum one operand.
    const qsizetype half = text.size() / 2;
    return u'(' + textLiteral(text.first(half)) + u'+' + textLiteral(text.sliced(half)) + u')';
}

QString numberLiteral(const text::Value& value) {
    const double number = value.number();
    // Infinity and NaN have no notation as a literal.
    if (!std::isfinite(number)) {
        throw platform::Error(platform::NumericOverflow, QString::number(number));
    }
    const QString plain = value.toString();
    // The usual form is kept only if it reads back as the same number. Otherwise the shortest
    // exact digits are written, without an exponent.
    return plain.toDouble() == number ? plain : QString::number(number, 'f', QLocale::FloatingPointShortest);
}

QString dateTimeLiteral(const QDateTime& dateTime) {
    // Milliseconds are added only when there are some, so that they are not lost.
    const QString fraction = dateTime.time().msec() > 0 ? dateTime.time().toString(u".zzz") : QString();
    return u'{' + text::formatDateTime(dateTime) + fraction + u'}';
}

} // namespace

QString literalOf(const text::Value& value) {
    switch (value.type()) {
    case text::Type::Text: return textLiteral(value.text());
    case text::Type::Number: return numberLiteral(value);
    case text::Type::Date: return u'{' + value.toString() + u'}';
    case text::Type::DateTime: return dateTimeLiteral(value.dateTime());
    case text::Type::Logical: break;
    }
    return value.toString();
}

} // namespace expr
