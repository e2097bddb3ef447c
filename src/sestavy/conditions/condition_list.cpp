/*
 * Gathers the dictionary fields and the stored conditions of a filter into one context and lends
 * it to the manager windows. Editing passes the context to the condition list window; a run
 * instead walks through the rows, has the values left open filled in one by one, and takes the
 * finished conditions out of the context. Both stop early when the context cannot be made.
 */
#include "sestavy/conditions/condition_list.h"

#include "sestavy/conditions/field_dictionary.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/manager_windows.h"

#include <algorithm>

namespace sestavy {
namespace {

/// Nothing, after a message, when the dictionary or the stored rows are not in order.
std::optional<ConditionContext> contextFor(Generator& generator, const QueryId& cQuery_id, const QString& cQueryTitle) {
    // The fields are loaded first, since without them there is no point in restoring the
    // conditions. `VX_LOAD` gives an empty list for a faulty dictionary as well as for a missing
    // one, so the message below can follow one of its own.
    ConditionContext conditions{.generator = generator,
                                .cQuery_id = cQuery_id,
                                .cQueryTitle = cQueryTitle,
                                .aQuery_fld = VX_LOAD(generator.store, generator.messenger, generator.cDataDic_id)};
    if (conditions.aQuery_fld.empty()) {
        generator.messenger.noticeAndWait("Ukončení Verbix protože data dictionary nebyl nalezen!");
        return std::nullopt;
    }
    if (!VX_REST(generator.store, generator.messenger, cQuery_id, conditions.cQueryTitle, conditions.aCondition)) {
        return std::nullopt;
    }
    return conditions;
}

} // namespace

std::vector<ComparableField> ConditionContext::comparableFields(FieldKind type) const {
    std::vector<DictionaryField> fields = aQuery_fld;
    std::erase_if(fields, [&](const DictionaryField& field) { return field.type != type; });
    // With fewer than two fields of the type, the tested field would have nothing but itself to be
    // compared with.
    if (type == FieldKind::Memo || type == FieldKind::Logical || fields.size() < 2) {
        return {};
    }
    // The sort is stable, so within one file the fields keep the order of `aQuery_fld`, which is
    // by name.
    std::ranges::stable_sort(fields, {}, &DictionaryField::file);
    std::vector<ComparableField> comparable;
    for (const DictionaryField& field : fields) {
        // `Condition::comparedField` takes this wrapper and the trailing blank off again.
        const bool inCapitals = type == FieldKind::Text && !field.caseExact;
        comparable.push_back({inCapitals ? "UPPER(" + field.name + ") " : field.name + ' ', field.description});
    }
    return comparable;
}

void VX_QUERY(Generator& generator, const QueryId& cQuery_id, const QString& cQueryTitle) {
    if (auto conditions = contextFor(generator, cQuery_id, cQueryTitle)) {
        generator.managerWindows.editConditions(*conditions);
    }
}

std::optional<Conditions> conditionsForRun(Generator& generator, const QueryId& cQuery_id) {
    auto conditions = contextFor(generator, cQuery_id, {});
    if (!conditions) {
        return std::nullopt;
    }
    // Counted before the first question, because a row that has been answered may no longer ask
    // later. With three open values the notices run from 1 of 3 to 3 of 3.
    const auto nAsk_later_sum = std::ranges::count_if(conditions->aCondition, &Condition::asksLater);
    int nAsk_later_num = 0;
    for (std::size_t row = 0; row < conditions->aCondition.size(); ++row) {
        if (!conditions->aCondition[row].asksLater()) {
            continue;
        }
        generator.messenger.notice(
            nAsk_later_sum == 1
                ? "Vložte chybějící hodnotu."
                : QString("Vložte chybějící hodnotu %1 z %2.").arg(++nAsk_later_num).arg(nAsk_later_sum));
        // Answers go into this local context, so a cancel at the second value also drops the
        // first.
        if (!generator.managerWindows.askValue(*conditions, row)) {
            return std::nullopt;
        }
    }
    // The conditions are a member inside the optional, which a plain return would copy.
    return std::move(conditions->aCondition);
}

} // namespace sestavy
