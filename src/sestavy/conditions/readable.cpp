/*
 * Turns a condition into the sentence that a user reads, and takes the texts of an in-list or a
 * "between" apart. `VX_SAY_C` sets brackets, description, operator and connector around
 * `valueText`, which settles values left for later, operators without a value and described values
 * itself and passes typed ones to `typedValueText`. Nothing here keeps state or changes the
 * condition. The pieces are joined without separators, so a piece must bring its own trailing
 * blank.
 */
#include "sestavy/conditions/readable.h"

#include "platform/text/format.h"
#include "platform/text/strings.h"

#include <QRegularExpression>

namespace sestavy {
namespace {

using text::rtrim;

/// The value as the field's picture shows it, without its quotes; as it is written where there is no picture.
QString shown(const Condition& condition, const QString& value) {
    // The picture "@!" counts as none. On that path the quotes stay and only trailing blanks go,
    // as `VX_STRIP` runs just ahead of `formatValue`.
    const QString& picture = condition.field.picture;
    return picture.isEmpty() || picture == "@!" ? rtrim(value) : text::formatValue(VX_STRIP(value), picture);
}

/// The text of `CTOD("31.12.2026")` and the like.
QString argumentOf(const QString& call) {
    // `CTOD("31.12.2026")` is cut after "(" to `"31.12.2026")`, then before ")" and loses its
    // quotes. A text without "(" gives "".
    return VX_STRIP(call.section('(', 1).section(')', 0, 0));
}

QString listText(const Condition& condition, FieldKind type) {
    if (!condition.left.contains("INLIST(")) {
        return "{seznam hodnot}";
    }
    QStringList values = inListValues(condition);
    if (values.isEmpty()) {
        return {};
    }
    if (type != FieldKind::Number) {
        for (QString& value : values) {
            value = shown(condition, value);
        }
    }
    // The last value is taken off first, so that A, B and C become "A, B or C " and a single A
    // stays "A ".
    const QString last = values.takeLast();
    return (values.isEmpty() ? last : values.join(", ") + " or " + last) + ' ';
}

QString rangeText(const Condition& condition, FieldKind type) {
    // Bounds that are neither numbers nor text are calls, of which only the argument is shown.
    const auto bound = [&](const QString& value) {
        return type == FieldKind::Number ? value : isTextual(type) ? shown(condition, value) : argumentOf(value);
    };
    const auto [from, to] = betweenValues(condition);
    return bound(from) + " to " + bound(to) + ' ';
}

QString placeholderFor(FieldKind type) {
    switch (type) {
    case FieldKind::Number: return "{číslo} ";
    case FieldKind::Date: return "{datum} ";
    case FieldKind::DateTime: return "{datum & čas} ";
    default: return "{hodnota} ";
    }
}

QString momentText(const Condition& condition, FieldKind type) {
    if (condition.value.contains("/  /")) {
        return placeholderFor(type);
    }
    // A text that cannot be parsed becomes an invalid moment and is then shown as it is written.
    const QDateTime moment = text::parseDateTime(argumentOf(condition.value)).value_or(QDateTime());
    if (!moment.isValid()) {
        return rtrim(condition.value) + ' ';
    }
    const QDate date = moment.date();
    return QString("%1 %2, %3 ").arg(text::monthName(date.month())).arg(date.day()).arg(date.year()) +
           (type == FieldKind::DateTime ? moment.time().toString("HH:mm:ss ") : QString());
}

QString typedValueText(const Condition& condition, FieldKind type) {
    // Must come before the test for a blank value: the values of a list stand in `left`, and
    // `value` may be empty.
    if (condition.code == OperatorCode::InList) {
        return listText(condition, type);
    }
    if (type != FieldKind::Logical && condition.value.trimmed().isEmpty()) {
        return placeholderFor(type);
    }
    // The operator is asked before the type, since with these operators the operand stands in
    // `left`, is a pair or is the argument of a call.
    switch (condition.code) {
    case OperatorCode::Contains:
    case OperatorCode::NotContains: return shown(condition, condition.left) + ' ';
    case OperatorCode::Between: return rangeText(condition, type);
    case OperatorCode::SoundsLike: return rtrim(condition.value.section('(', 1).section(')', 0, 0)) + ' ';
    default: break;
    }
    switch (type) {
    case FieldKind::Number: return rtrim(condition.value) + ' ';
    case FieldKind::Text:
    case FieldKind::Memo: return shown(condition, condition.value) + ' ';
    case FieldKind::Date:
    case FieldKind::DateTime: return momentText(condition, type);
    case FieldKind::Logical: return {};
    default: return "-> Chybná hodnota <-";
    }
}

QString valueText(const Condition& condition, FieldKind type) {
    // Comes first because the marker for a later value stands in `value` itself and would
    // otherwise be shown as typed text.
    if (isLaterValue(condition.value)) {
        return condition.code == OperatorCode::InList ? "{Vybere hodnotu později} " : "{Vloží později} ";
    }
    // Relies on the enumerators from `Empty` to `NotEmptyDate` standing together; one put between
    // them loses its value text.
    if (condition.code >= OperatorCode::Empty && condition.code <= OperatorCode::NotEmptyDate) {
        return {};
    }
    const QString description = rtrim(condition.valueDescription);
    switch (condition.source) {
    case ValueSource::Field: return description.isEmpty() ? "Chybí popis položky " : description + ' ';
    case ValueSource::CodeList: return description.isEmpty() ? "Chybí hodnota seznamu  " : description + ' ';
    case ValueSource::Expression: return rtrim(condition.value) + ' ';
    default: return typedValueText(condition, type);
    }
}

} // namespace

QString VX_SAY_C(const Condition& condition) {
    const bool isContainment =
        condition.code >= OperatorCode::Contains && condition.code <= OperatorCode::NotContainedIn;
    // A blank `left` means that there is no field, except in a containment, where `left` can hold
    // the value that is searched for.
    if (!isContainment && condition.left.trimmed().isEmpty()) {
        return {};
    }
    const QString& description = condition.field.description;
    const FieldKind type = description.isEmpty() ? FieldKind::Text : condition.field.type;
    const bool listComesLater = condition.code == OperatorCode::InList && isLaterValue(condition.value);
    return QString("( ").repeated(condition.openingBrackets) +
           (description.isEmpty() ? "{položky porovnány} " : description + ' ') +
           (listComesLater ? "je v " : readableOperator(condition.code, type)) + valueText(condition, type) +
           QString(") ").repeated(condition.closingBrackets) + connectorText(condition.connector).remove('.').toLower();
}

QString VX_STRIP(const QString& cFld_value) {
    QString value = text::alltrim(cFld_value);
    // A lone quote is removed here and leaves nothing for the second test. Blanks inside the
    // quotes survive, as trimming is over by then.
    if (value.startsWith('"')) {
        value.remove(0, 1);
    }
    if (value.endsWith('"')) {
        value.chop(1);
    }
    return value;
}

QString VX_TRANS(double uget_value, const QString& cget_pict, int ndec_count) {
    // Both ways can pad on the left, which `ltrim` removes. A picture's "$1,234.50" ends as
    // "1234.50"; a comma left in would split an argument list.
    return text::ltrim(cget_pict.trimmed().isEmpty()
                           ? text::formatNumber(uget_value, 16, ndec_count)
                           : text::formatValue({uget_value, ndec_count}, cget_pict).remove('$').remove(','));
}

QStringList inListValues(const Condition& condition) {
    // A piece starts at a comma, which skips the field name, and `(?|` gives each alternative the
    // same group 1. `INLIST(F,"A,B",3)` gives "A,B" and "3". The quote must follow its comma
    // directly to protect commas inside.
    static const QRegularExpression piece(R"re(,(?|"([^"]*)"|\{([^}]*)\}|([^,)]*)))re");
    QStringList values;
    for (const QRegularExpressionMatch& match : piece.globalMatch(condition.left)) {
        values << match.captured(1);
    }
    return values;
}

std::pair<QString, QString> betweenValues(const Condition& condition) {
    // `12 .AND. CENA <= 100` gives "12" and "100"; what stands between .AND. and <= is dropped.
    // The quoted alternative comes first, so that an .AND. inside a quoted lower value does not
    // split it. Without a match both values are empty.
    static const QRegularExpression range(R"re(^ *("[^"]*"|.*?) *\.AND\..*?<= *(.*?) *$)re");
    const QRegularExpressionMatch match = range.match(condition.value);
    return {match.captured(1), match.captured(2)};
}

} // namespace sestavy
