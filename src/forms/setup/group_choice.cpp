/*
 * Keeps the group and summary choices as row numbers into the list of offered fields. The
 * constructor translates stored field ids to rows, the setters keep the rows consistent, and
 * `result` translates them back to ids. Chosen groups stand without gaps from level 0 on, which
 * `nGroupLevels` relies on when it counts up to the first 0.
 */
#include "forms/setup/group_choice.h"

#include "sestavy/run/detail_summary.h"

namespace forms {

using sestavy::DictionaryField;
using sestavy::TotalKind;

GroupChoice::GroupChoice(const sestavy::RunContext& run, const std::vector<DictionaryField>& offered)
    : aGroup_flds{{.type = sestavy::FieldKind::Number, .description = "(None)"}} {
    aGroup_flds.insert(aGroup_flds.end(), offered.begin(), offered.end());
    const sestavy::DetailSummary stored = storedDetailSummary(run);
    if (stored.total >= TotalKind::Count && stored.total <= TotalKind::Variance) {
        nTotalType = stored.total;
    }
    // Comes after the stored total is loaded, since a summary field that is no number must be able
    // to reset it to Count.
    setSummary(rowOfStored(run, stored.summaryField));
    for (int level = 0; const QString& fieldId : stored.groupFields) {
        setGroup(level++, rowOfStored(run, fieldId));
    }
}

int GroupChoice::rowOfStored(const sestavy::RunContext& run, const QString& fieldId) const {
    if (fieldId.isEmpty() || !VX_FRX_L(run, fieldId, false)) {
        return 0;
    }
    const auto found = std::ranges::find(aGroup_flds, fieldId, &DictionaryField::id);
    return found == aGroup_flds.end() ? 0 : static_cast<int>(found - aGroup_flds.begin());
}

QStringList GroupChoice::descriptions() const {
    QStringList texts;
    std::ranges::transform(aGroup_flds, std::back_inserter(texts), &DictionaryField::description);
    return texts;
}

void GroupChoice::setGroup(int level, int row) {
    groups_[static_cast<std::size_t>(level)] = row;
    // Clears everything from the first empty level on: with rows 4, 2, 7, setting level 1 to 0
    // leaves 4, 0, 0.
    std::fill(groups_.begin() + nGroupLevels(), groups_.end(), 0);
}

int GroupChoice::nGroupLevels() const {
    return static_cast<int>(std::ranges::find(groups_, 0) - groups_.begin());
}

QString GroupChoice::clashOf(int level) const {
    if (level == 0 || group(level) == 0) {
        return {};
    }
    if (group(level) == group(0)) {
        return level == 1 ? "Druhá položka musí být různá od první." : "Třetí položka musí být různá od první.";
    }
    // `group(level)` is not 0 at this point, so equal rows are a real repeat: rows 3, 5, 5 give a
    // message for level 1 and another for level 2.
    if (group(1) == group(2)) {
        return level == 1 ? "Druhá položka musí být různá od třetí." : "Třetí položka musí být různá od druhé.";
    }
    return {};
}

void GroupChoice::setSummary(int row) {
    summary_ = row;
    if (!isSummaryNumeric()) {
        nTotalType = TotalKind::Count;
    }
}

bool GroupChoice::isSummaryNumeric() const {
    return field(summary_).type == sestavy::FieldKind::Number;
}

sestavy::DetailSummary GroupChoice::result() const {
    return {
        nGroupLevels(), {field(group(0)).id, field(group(1)).id, field(group(2)).id}, field(summary_).id, nTotalType};
}

} // namespace forms
