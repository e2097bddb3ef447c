/*
 * Translates between a stored `Condition`, whose two sides are expression texts, and a `Draft`,
 * which holds the operator and either typed values or one operand. `Draft::of` takes the texts
 * apart, and `Draft::condition` builds them again through `operandsOf`. The two directions depend
 * on each other: a change to how `written` or `withTypedValue` forms an expression needs a
 * matching change in `readBack` or `typedValuesOf`. `setSource` uses the same pair to carry a
 * value from one source to another.
 */
#include "forms/conditions/wizard/draft.h"

#include "forms/conditions/wizard/operators.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "sestavy/conditions/readable.h"

#include <algorithm>

namespace forms {
namespace {

using sestavy::Condition;
using sestavy::DictionaryField;
using sestavy::FieldKind;
using sestavy::ValueSource;
using text::Value;
using enum sestavy::OperatorCode;

QString inQuotes(const QString& text) {
    return '"' + text + '"';
}

QString numberText(const Value& number, const DictionaryField& field) {
    // A picked number may have more digits than the picture shows, and must not be rounded.
    const QString pictured = sestavy::VX_TRANS(number.number(), field.picture, nDec_count);
    bool isNumber = false;
    return pictured.toDouble(&isNumber) == number.number() && isNumber ? pictured : number.toString();
}

/// A typed value as an expression.
QString written(const Value& value, const DictionaryField& field) {
    switch (field.type) {
    case FieldKind::Number: return numberText(value, field);
    case FieldKind::Date: return "CTOD(" + inQuotes(value.toString()) + ')';
    case FieldKind::DateTime: return "CTOT(" + inQuotes(value.toString()) + ')';
    default: return inQuotes(value.toString());
    }
}

/// The value of a text without quotes or function around it. Nonsense is the empty value.
Value plainValue(const QString& plain, FieldKind type) {
    switch (type) {
    case FieldKind::Number:
        // The second member counts the digits after the point: "12.50" gives 2 and "12" gives 0.
        // Trimming keeps padding blanks from being counted.
        return {text::leadingNumber(plain.toStdString()), static_cast<int>(plain.trimmed().section('.', 1).size())};
    case FieldKind::Date: return text::parseDate(plain).value_or(QDate());
    case FieldKind::DateTime: return text::parseDateTime(plain).value_or(QDateTime());
    default: return text::rtrim(plain);
    }
}

/// The reverse of `written`.
Value readBack(const QString& expression, FieldKind type) {
    const bool isMoment = type == FieldKind::Date || type == FieldKind::DateTime;
    // For a date or a moment the part between the first two quotes is taken, which drops the
    // surrounding CTOD or CTOT call. An expression without quotes yields an empty text there, and
    // so an empty value.
    return plainValue(isMoment ? expression.section('"', 1, 1) : sestavy::VX_STRIP(expression), type);
}

/// "Contains" has its value on the left.
bool isMirrored(sestavy::OperatorCode code) {
    return code == Contains || code == NotContains;
}

std::vector<Value> typedValuesOf(const Condition& condition, const QString& operand) {
    const FieldKind type = condition.field.type;
    if (condition.code == InList) {
        std::vector<Value> values;
        for (const QString& piece : sestavy::inListValues(condition)) {
            values.push_back(plainValue(piece, type));
        }
        return values;
    }
    if (condition.code == Between) {
        const auto [from, to] = sestavy::betweenValues(condition);
        return {readBack(from, type), readBack(to, type)};
    }
    // No operand gives no values at all, rather than one empty value. `hasValue` depends on this
    // for numbers, where it accepts whatever value is present.
    if (operand.isEmpty()) {
        return {};
    }
    // The operand of `SoundsLike` is wrapped in a SOUNDEX call, so the quoted text is cut out
    // before it is read like the others.
    return {readBack(condition.code == SoundsLike ? operand.section('"', 1, 1) : operand, type)};
}

/// The two operands, without the blank that ends each.
struct Operands {
    QString left;
    QString right;
};

// Writes the conditions whose operator says everything. Emptiness becomes a comparison of EMPTY()
// with .T. or .F., while dates are compared with a blank date of their own type. In the default
// case `Equal` means .T. and any other code .F.
Operands withoutValue(const Draft& draft) {
    const QString& name = draft.field.name;
    switch (draft.code) {
    case Empty: return {"EMPTY(" + name + ')', ".T."};
    case NotEmpty: return {"EMPTY(" + name + ')', ".F."};
    case EmptyDate:
    case NotEmptyDate:
        return {name, draft.field.type == FieldKind::Date ? "CTOD('  /  /  ')" : "CTOT('  /  /    :  :  ')"};
    default: return {name, draft.code == Equal ? ".T." : ".F."};
    }
}

QString inCapitals(const DictionaryField& field) {
    return sestavy::isTextual(field.type) && !field.caseExact ? "UPPER(" + field.name + ')' : field.name;
}

QString listOf(const Draft& draft) {
    QStringList pieces{inCapitals(draft.field)};
    for (const Value& value : draft.values) {
        const bool isMoment = value.type() == text::Type::Date || value.type() == text::Type::DateTime;
        // Empty values are left out, so values A, blank and B on a field `name` that keeps its
        // case give INLIST(name,"A","B"). Dates are written in braces here, not with CTOD as
        // elsewhere.
        if (!value.isEmpty()) {
            pieces << (isMoment ? '{' + value.toString() + '}' : written(value, draft.field));
        }
    }
    return "INLIST(" + pieces.join(',') + ')';
}

Operands withTypedValue(const Draft& draft) {
    const DictionaryField& field = draft.field;
    const QString typed = draft.value().toString();
    const QString trimmed = text::alltrim(typed);
    switch (draft.code) {
    // The whole call is the left side, and the right side stays empty.
    case InList: return {listOf(draft), {}};
    case Between:
        // The operator text will stand between the two sides, so only the second comparison is
        // spelled out. For `price` from 5 to 10 the left is `price` and the right is ` 5 .AND.
        // price <= 10`.
        return {field.name, ' ' + written(draft.value(0), field) + " .AND. " + field.name +
                                " <= " + written(draft.value(1), field)};
    case EndsWith:
        // The length and the quoted text must both come from the trimmed value. For "abc" the last
        // 3 characters of the field are compared with "abc".
        return {"RIGHT(RTRIM(" + inCapitals(field) + "), " + QString::number(trimmed.size()) + ')', inQuotes(trimmed)};
    case SoundsLike: return {"SOUNDEX(" + field.name + ')', "SOUNDEX(" + inQuotes(trimmed) + ')'};
    // "=" compares over the length of the value, so the blanks make it cover the whole field.
    case Exact: return {field.name, inQuotes(typed.leftJustified(field.length))};
    default: return {field.name, written(draft.value(), field)};
    }
}

// The order of the tests decides which content counts: an operator without a value ignores any
// value left in the draft, and a value asked for later comes before the source. A typed draft
// without a value gets an empty right side.
Operands operandsOf(const Draft& draft) {
    if (!needsValue(draft.code, draft.field.type)) {
        return withoutValue(draft);
    }
    Operands operands{draft.field.name, {}};
    if (draft.isLater) {
        operands.right = text::rtrim(QString(sestavy::cLaterValue));
    } else if (draft.source != ValueSource::Typed) {
        operands.right = draft.operand;
    } else if (draft.hasValue()) {
        operands = withTypedValue(draft);
    }
    // This depends on the order of `OperatorCode`: a code inserted between these two would be
    // trimmed as well. Without RTRIM, a padded field would have to be found in the other text
    // together with its trailing blanks.
    if (draft.code >= Contains && draft.code <= NotContainedIn) {
        operands.left = "RTRIM(" + operands.left + ')';
    }
    // The sides are swapped last, after the field has been wrapped. `Draft::of` therefore looks
    // for the value of these operators in `left`.
    return isMirrored(draft.code) ? Operands{operands.right, operands.left} : operands;
}

QString withBlank(const QString& piece) {
    // An empty side stays empty and does not become a single blank. `Draft::of` trims the added
    // blank off again.
    return piece.isEmpty() ? piece : piece + ' ';
}

} // namespace

text::Type valueTypeOf(FieldKind type) {
    switch (type) {
    case FieldKind::Number: return text::Type::Number;
    case FieldKind::Date: return text::Type::Date;
    case FieldKind::DateTime: return text::Type::DateTime;
    case FieldKind::Logical: return text::Type::Logical;
    default: return text::Type::Text;
    }
}

Draft Draft::of(const Condition& condition) {
    // A condition without an operator starts as `Equal`. Code list and expression are kept as
    // sources; for the rest, `comparedField` decides between a field and a typed value.
    Draft draft{.field = condition.field,
                .code = condition.code == None ? Equal : condition.code,
                .source = condition.source == ValueSource::CodeList || condition.source == ValueSource::Expression
                              ? condition.source
                          : condition.comparedField().isEmpty() ? ValueSource::Typed
                                                                : ValueSource::Field,
                .isLater = condition.asksLater(),
                .openingBrackets = condition.openingBrackets,
                .closingBrackets = condition.closingBrackets,
                .connector = condition.connector};
    // There is no value to read back here. `operandsOf` writes the right side anew from the code
    // or from `isLater`.
    if (draft.isLater || !needsValue(draft.code, draft.field.type)) {
        return draft;
    }
    const QString operand = text::rtrim(isMirrored(draft.code) ? condition.left : condition.value);
    if (draft.source == ValueSource::Typed) {
        draft.values = typedValuesOf(condition, operand);
    } else {
        draft.operand = operand;
        draft.operandDescription = text::rtrim(condition.valueDescription);
    }
    return draft;
}

Condition Draft::condition() const {
    const auto [left, right] = operandsOf(*this);
    // A range is two comparisons, which must stay one term of the filter.
    const int ownPair = code == Between && (openingBrackets == 0 || closingBrackets == 0) ? 1 : 0;
    // A logical field gets "= " whatever its code, since `withoutValue` already expresses the
    // difference by .T. or .F.
    return {.field = field,
            .code = code,
            .left = withBlank(left),
            .operatorText = field.type == FieldKind::Logical ? "= " : operatorTextOf(code).value_or(QString()),
            .value = withBlank(right),
            .source = source,
            .valueDescription = operandDescription,
            .negated = code == NotContains || code == NotContainedIn,
            .openingBrackets = openingBrackets + ownPair,
            .closingBrackets = closingBrackets + ownPair,
            .connector = connector};
}

bool Draft::hasValue() const {
    if (isLater || source != ValueSource::Typed) {
        return isLater || !operand.isEmpty();
    }
    if (code == InList) {
        // One filled entry is enough. An empty list satisfies `all_of` and so counts as having no
        // value.
        return !std::ranges::all_of(values, &Value::isEmpty);
    }
    // A number counts as soon as it is there, because 0 is a value the user may want to compare
    // with. Other types must not be empty.
    return !values.empty() && (field.type == FieldKind::Number || !values.front().isEmpty());
}

Value Draft::value(std::size_t index) const {
    // An index past the end gives an empty value of the field's type, so callers can ask for the
    // second value of a range without checking the size.
    return index < values.size() ? values[index] : Value::empty(valueTypeOf(field.type));
}

void Draft::setSource(ValueSource wanted) {
    if (wanted == source) {
        return;
    }
    // This is worked out before anything is changed, because `hasValue` and `expression` depend on
    // the old source. A field name is no use as a value, nor a value as a field name, so a switch
    // to or from `Field` starts empty.
    const bool carriesOver = hasValue() && !isLater && source != ValueSource::Field && wanted != ValueSource::Field;
    const QString expression = !carriesOver                   ? QString()
                               : source == ValueSource::Typed ? written(value(), field)
                                                              : operand;
    // The text Abc becomes the expression "Abc" with its quotes, and switching back to typed reads
    // it as Abc again. Only the first value is carried over, and the description is dropped with
    // the old operand.
    source = wanted;
    values.clear();
    operand.clear();
    operandDescription.clear();
    if (wanted != ValueSource::Typed) {
        operand = expression;
    } else if (carriesOver) {
        values = {readBack(expression, field.type)};
    }
}

} // namespace forms
