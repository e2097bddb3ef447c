#pragma once

// How the register's tables relate, written once for DELMARO. TORVELIN applies its differences to the same table.

#include <QString>
#include <QStringList>

#include <vector>

namespace sestavy {

struct JoinBranch {
    QStringList whenUsed; ///< Taken when any of these tables is used; always, when the list is empty.
    QStringList terms;
};

enum class BlankRow { No, Yes };

/// What a report of one data-dictionary id needs once it uses `table`. Without a branch that holds it needs nothing.
struct JoinRule {
    QString table;
    std::vector<JoinBranch> branches;
    BlankRow blankRow = BlankRow::No; ///< Whether the table gets a blank row, whichever branch is taken.
};

struct RuleSet {
    QString cDataDic_id;
    QString mainTable;
    std::vector<JoinRule> rules;
};

/// One set for each of the 24 ids.
[[nodiscard]] const std::vector<RuleSet>& ruleTable();

} // namespace sestavy
