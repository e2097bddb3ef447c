/*
 * Turns the rows of a filter into the text of one logical expression. Each row gives a piece made
 * of its brackets, negation, comparison and connector, and the pieces are joined with nothing
 * between them, so each part has to bring its own trailing blank. The run variant differs from the
 * plain one just in wrapping some comparisons.
 */
#include "sestavy/conditions/condition.h"

namespace sestavy {
namespace {

constexpr int memoLength = 40;

QString pieceAround(const Condition& condition, const QString& comparison) {
    // One bracket on each side, a negation, "A = 1 " and And give "( .NOT. A = 1 ) .AND. ".
    return QString("( ").repeated(condition.openingBrackets) + (condition.negated ? ".NOT. " : "") + comparison +
           QString(") ").repeated(condition.closingBrackets) + connectorText(condition.connector);
}

QString comparisonOf(const Condition& condition) {
    return condition.left + condition.operatorText + condition.value;
}

} // namespace

bool isLaterValue(const QString& text) {
    // Only the beginning counts, so a trimmed `cLaterValue` is recognised too.
    return text.startsWith("{To be");
}

QString connectorText(Connector connector) {
    return connector == Connector::And ? ".AND. " : connector == Connector::Or ? ".OR. " : "";
}

bool Condition::asksLater() const {
    return isLaterValue(value) || isLaterValue(left);
}

QString Condition::comparedField() const {
    if (asksLater() || (source != ValueSource::Field && code != OperatorCode::EqualField)) {
        return {};
    }
    const QString name = value.toUpper();
    // "UPPER(Odb.Name) " gives "ODB.NAME", and so does a bare "Odb.Name ".
    return (name.contains("UPPER(") ? name.section('(', 1).section(')', 0, 0) : name).trimmed();
}

DictionaryField forConditions(DictionaryField field) {
    const bool isMemo = field.type == FieldKind::Memo;
    if (isMemo) {
        field.length = memoLength;
    }
    // A memo loses even a picture of its own here, while another text keeps it.
    if (isTextual(field.type) && !field.caseExact && (isMemo || field.picture.isEmpty())) {
        field.picture = "@!";
    }
    return field;
}

QString VX_DBASE(const Condition& condition) {
    return pieceAround(condition, comparisonOf(condition));
}

QString filterString(std::span<const Condition> aCondition) {
    QString filter;
    for (const Condition& condition : aCondition) {
        filter += VX_DBASE(condition);
    }
    return filter;
}

QString filterForRun(std::span<const Condition> aCondition) {
    QString filter;
    for (const Condition& condition : aCondition) {
        // The wrapper takes in the comparison alone; negation, brackets and connector stay outside
        // it.
        filter += condition.field.caseExact && isTextual(condition.field.type)
                      ? pieceAround(condition, "CASEEXACT(" + comparisonOf(condition) + ") ")
                      : VX_DBASE(condition);
    }
    return filter;
}

} // namespace sestavy
