/*
 * Decides whether the draft's value can go into the filter, and tells the user when it can't.
 * Plain faults such as a missing value, a quote or a reversed range are looked for first, then
 * whether the condition fits the store, and only then is the field's own rule run. The rule check
 * may replace the value in the draft, so callers must read the draft again afterwards.
 */
#include "forms/conditions/wizard/value_check.h"

#include "platform/expr/expression.h"
#include "platform/text/collation.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/conditions/value_rule.h"

#include <algorithm>

namespace forms {
namespace {

using sestavy::FieldKind;
using sestavy::ValueSource;
using text::Value;
using enum sestavy::OperatorCode;

constexpr auto noValue = "Před uložením a ukončením musíte zadat porovnávací hodnotu.";

bool holdsQuote(const Value& value) {
    return value.type() == text::Type::Text && value.text().contains('"');
}

bool isBelow(const Value& a, const Value& b) {
    // The type of the first value decides for both, so the two must be of the same type.
    switch (a.type()) {
    case text::Type::Text: return text::compare(a.text(), b.text()) < 0;
    case text::Type::Number: return a.number() < b.number();
    default: return a.dateTime() < b.dateTime();
    }
}

/// Whether the text stays the one right operand when it is put behind a comparison. An open bracket or an ".OR." of
/// its own would change the meaning of the whole filter.
bool isOneOperand(const QString& expression) {
    try {
        std::ignore = expr::parse(expression);
        // "A + 1" leaves an equality with the bare X in front and passes. "A .OR. B" puts the .OR.
        // on top and fails. A second comparison grouped from the left, as in "X = A = B", would
        // make "X = A" the front operand, hence the test for a name.
        const expr::Syntax comparison = expr::parse("X = " + expression);
        return comparison.op == expr::Operator::Equal && comparison.operands.front().kind == expr::Syntax::Kind::Name;
    } catch (const platform::Error&) {
        return false;
    }
}

QString faultOfTypedValue(const Draft& draft) {
    const bool isRange = draft.code == Between;
    // Numbers are let through because a 0 counts as empty here, though it is a proper limit, as in
    // 0 to 10.
    if (isRange && draft.field.type != FieldKind::Number && (draft.value(0).isEmpty() || draft.value(1).isEmpty())) {
        return "Před uložením a ukončením musíte zadat hodnoty OD a DO";
    }
    if (!draft.hasValue()) {
        return noValue;
    }
    if (std::ranges::any_of(draft.values, holdsQuote)) {
        return "Nemůžete použít znak dvojitých uvozovek v porovnávací hodnotě";
    }
    // Equal limits are refused too: 5 to 5 is no range.
    return isRange && !isBelow(draft.value(0), draft.value(1)) ? "Hodnota OD musí být menší než hodnota DO " : "";
}

/// Why the value cannot be used, or "".
QString faultOf(const Draft& draft) {
    QString fault;
    if (draft.source == ValueSource::Typed) {
        fault = faultOfTypedValue(draft);
    } else if (!draft.hasValue()) {
        fault = noValue;
    } else if (draft.source == ValueSource::Field && draft.operandDescription == draft.field.description) {
        fault = "Nelze porovnat položku se shodnou položkou";
    } else if (draft.source == ValueSource::Expression && !isOneOperand(draft.operand)) {
        fault = "Výraz není správně zapsán.";
    }
    // The limit concerns the condition as it is written, so the whole of it is built for the test,
    // and only when the value has no other fault.
    if (fault.isEmpty() && !sestavy::fitsStore(draft.condition())) {
        fault = draft.code == InList
                    ? "Seznam hodnot je příliš dlouhý a nelze jej uložit. Rozdělte jej do více podmínek."
                    : "Podmínka je příliš dlouhá a nelze ji uložit.";
    }
    return fault;
}

/// The rule is about a whole value of the field, which parts of texts, ranges and lists are not.
bool isSubjectToRule(const Draft& draft) {
    constexpr std::array exempt{EndsWith, SoundsLike, ContainedIn, NotContainedIn, Between, InList};
    return draft.source == ValueSource::Typed && sestavy::isValidation(draft.field.rule) &&
           std::ranges::find(exempt, draft.code) == exempt.end();
}

Verdict checkRule(const sestavy::Generator& generator, Draft& draft) {
    using platform::Answer;
    const sestavy::DictionaryField& field = draft.field;
    expr::Environment environment = generator.context.data.environment;
    // After the removal, set() creates a gv that belongs to the copy; without it the host's own gv
    // would be overwritten.
    environment.remove("gv"); // A copy shares its variables with the host.
    // One value is enough, because ranges and lists are exempt from the rule.
    environment.set("gv", draft.value());
    const Value result = expr::Expression(field.rule, environment).value();
    // A rule that gives anything but true or false can't judge the value, so the user sees the
    // rule itself and the draft stays as it was.
    if (result.type() != text::Type::Logical) {
        generator.stop("Hodnota neodpovídá dané položce!\nPoložka : " + draft.condition().left +
                       "\nHodnota : " + field.rule);
        return Verdict::Refused;
    }
    if (result.logical()) {
        return Verdict::Accepted;
    }
    // Retry leaves the typed value in the draft to be mended; any other answer gives it up.
    if (generator.messenger.show({field.ruleMessage, platform::Icon::Exclamation,
                                  "Špatná hodnota pro: " + field.description, platform::Buttons::RetryCancel}) ==
        Answer::Retry) {
        return Verdict::Refused;
    }
    // A number becomes 0 and a date today, both of which count as values, so the condition is
    // accepted. A text has only the empty value to fall back on and is abandoned.
    draft.values = {startValueOf(field.type)};
    return draft.hasValue() ? Verdict::Accepted : Verdict::Abandoned;
}

} // namespace

Verdict checkValue(const sestavy::Generator& generator, Draft& draft) {
    // The rule's expression is evaluated only for a value that has passed these tests.
    if (const QString fault = faultOf(draft); !fault.isEmpty()) {
        generator.warn(fault);
        return Verdict::Refused;
    }
    return isSubjectToRule(draft) ? checkRule(generator, draft) : Verdict::Accepted;
}

Value startValueOf(FieldKind type) {
    switch (type) {
    case FieldKind::Number: return 0;
    case FieldKind::Date: return QDate::currentDate();
    // Going through whole seconds drops the milliseconds of the present time.
    case FieldKind::DateTime: return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    default: return {};
    }
}

void testExpression(const sestavy::Generator& generator, const QString& expression) {
    const table::DataSession& data = generator.context.data;
    const std::vector<table::Cursor*> open = data.cursors();
    // With a table open, names are looked up from the first cursor's scope; otherwise only the
    // session's variables are there. An expression without a type now is therefore not called
    // wrong, since other tables may be open when the query runs.
    const expr::Scope& scope = open.empty() ? data.environment : open.front()->scope();
    generator.messenger.noticeAndWait(
        expression.trimmed().isEmpty()    ? "You must first type in an expression before pressing this button."
        : expr::typeOf(expression, scope) ? "Expression is valid!"
                                          : "Expression is not currentlly valid, but may be when query is run.");
}

} // namespace forms
