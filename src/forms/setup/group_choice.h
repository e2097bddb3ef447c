#pragma once

#include "sestavy/run/run_context.h"

namespace forms {

/// What the Detail/Summary set-up has chosen so far. A choice is a row of `descriptions`, and row 0 is "(None)".
class GroupChoice {
public:
    static constexpr int mostLevels = 3;

    /// Starts from the stored set-up. A stored field that is no longer offered starts as "(None)".
    GroupChoice(const sestavy::RunContext& run, const std::vector<sestavy::DictionaryField>& offered);

    [[nodiscard]] QStringList descriptions() const;

    /// Levels count from 0, the outermost.
    [[nodiscard]] int group(int level) const { return groups_[static_cast<std::size_t>(level)]; }
    /// A level can only be chosen below a chosen one, so "(None)" also clears those within.
    void setGroup(int level, int row);
    [[nodiscard]] int nGroupLevels() const;
    /// Says which other level has the same field as the second or the third; "" when none has.
    [[nodiscard]] QString clashOf(int level) const;

    [[nodiscard]] int summary() const { return summary_; }
    /// A field that is no number can only be counted.
    void setSummary(int row);
    [[nodiscard]] bool isSummaryNumeric() const;

    [[nodiscard]] sestavy::DetailSummary result() const;

    sestavy::TotalKind nTotalType = sestavy::TotalKind::Sum;

private:
    [[nodiscard]] const sestavy::DictionaryField& field(int row) const {
        return aGroup_flds[static_cast<std::size_t>(row)];
    }
    [[nodiscard]] int rowOfStored(const sestavy::RunContext& run, const QString& fieldId) const;

    std::vector<sestavy::DictionaryField> aGroup_flds;
    std::array<int, mostLevels> groups_{};
    int summary_ = 0;
};

} // namespace forms
