#include "maint/maintenance/condition_fields.h"

#include "maint/upgrade/renaming.h"

namespace maint {
namespace {

/// How well a name fits an expression. A digit ends a name too, but the field that has the digit is the better match.
enum class Fit { None, BeforeDigit, Whole };

Fit fitOf(const QString& name, const QString& expression) {
    const qsizetype at = name.isEmpty() ? -1 : expression.indexOf(name);
    if (at < 0) {
        return Fit::None;
    }
    const qsizetype end = at + name.size();
    const QChar next = end < expression.size() ? expression[end] : QChar(' ');
    if (next == '_' || (next >= 'A' && next <= 'Z')) {
        return Fit::None;
    }
    return next.isDigit() ? Fit::BeforeDigit : Fit::Whole;
}

/// A condition in search of its field.
struct Search {
    sestavy::ConditionRow& row;
    QString expression;
    Fit best = Fit::None;
};

/// Searches one side of the conditions that have no field yet. Of equal matches the last counts.
void findFields(std::vector<StoredCondition>& conditions, QString (*sideOf)(const sestavy::ConditionRow&),
                const Dictionary& delivered, const std::function<void()>& advance) {
    std::map<QString, std::vector<Search>> byGroup;
    for (StoredCondition& condition : conditions) {
        if (condition.row.fieldId.isEmpty()) {
            byGroup[groupOf(condition.key)].push_back({condition.row, withoutTexts(sideOf(condition.row)).toUpper()});
        }
    }
    for (const sestavy::DictionaryField& field : delivered) {
        advance();
        const QString name = field.name.trimmed().toUpper();
        for (Search& search : byGroup[groupOf(field.file)]) {
            if (const Fit fit = fitOf(name, search.expression); fit != Fit::None && fit >= search.best) {
                search.best = fit;
                search.row.fieldId = field.id;
            }
        }
    }
}

QString leftSide(const sestavy::ConditionRow& row) {
    return row.left;
}

/// "Contains" has its field on the right.
QString searchedSide(const sestavy::ConditionRow& row) {
    return row.operatorText.trimmed() == "$" ? row.value : QString();
}

} // namespace

void rekeyConditions(std::vector<StoredCondition>& conditions, const Dictionary& delivered, Stages& stages) {
    for (StoredCondition& condition : conditions) {
        condition.row.fieldId.clear();
    }
    findFields(conditions, leftSide, delivered, [&] { stages.show("Platné položky 1", 1); });
    findFields(conditions, searchedSide, delivered, [&] { stages.show("Platné položky 2", 1); });
}

} // namespace maint
