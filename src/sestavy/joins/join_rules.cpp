/*
 * Turns a data-dictionary id and the tables of a report into a string of candidate equalities and
 * the list of tables that get a blank row. Each used table is looked up in the id's rule set, the
 * first branch that holds supplies its terms, and the results are strung together in the order of
 * the used tables. For TORVELIN the same rules pass through exception lists on the way: some are
 * dropped, some change their blank row, and links between plant-keyed tables can gain a plant
 * equality.
 */
#include "sestavy/joins/join_rules.h"

#include "sestavy/joins/resolution.h"
#include "sestavy/joins/rule_table.h"

#include <algorithm>
#include <initializer_list>

namespace sestavy {
namespace {

/// Rules by their id and table, as in "HW DOK_SW".
using RuleNames = std::initializer_list<const char*>;

// How TORVELIN differs.
constexpr RuleNames idsWithoutRules{"CA", "SS"};
constexpr RuleNames missingRules{"HW DOK_SW", "HW DOK_LN", "HW DOK_PR", "SI SIT_HESL", "CO APLI_PRI", "CO CIS_APLI"};
constexpr RuleNames withoutBlankRow{"HW PRISLUSE", "SW FIRMY", "CS CIS_VYR"};
constexpr RuleNames withBlankRow{"CZ CIS_ORGA", "CZ CIS_OSOB", "CT FIRMY",    "CT CIS_ORGA",
                                 "CT CIS_UMIS", "CT CIS_OSOB", "CY CIS_ORGA", "CY CIS_UMIS",
                                 "CY CIS_OSOB", "CE CIS_ORGA", "CE CIS_UMIS", "CE CIS_OSOB"};
constexpr RuleNames plantlessWithCentralUnits{"SW CIS_ORGA", "CR SOFT_PRI"};

constexpr RuleNames plantKeyedTables{"HARDWARE", "SOFTWARE", "PRISLUSE", "PRIS_LAN", "PRIS_VOL", "DOKUMENT", "SITE",
                                     "POZADAV",  "SOFT_PRI", "DOK_HW",   "DOK_SW",   "DOK_PR",   "DOK_PRL",  "DOK_PRV",
                                     "DOK_LN",   "POZAREKL", "OPR_HW",   "OPR_PR",   "OPR_PL",   "OPR_PV",   "OPR_LN",
                                     "CIS_ORGA", "CIS_UMIS", "CIS_OSOB", "CIS_VOLN"};

bool listed(RuleNames names, const QString& name) {
    return std::ranges::any_of(names, [&](const char* entry) { return name == entry; });
}

// An unknown id gets the static empty set, so callers find no rules and an empty main table. Both
// possible results are static, which keeps the reference valid after the return.
const RuleSet& ruleSetOf(const QString& cDataDic_id) {
    static const RuleSet none;
    const auto found = std::ranges::find(ruleTable(), cDataDic_id, &RuleSet::cDataDic_id);
    return found == ruleTable().end() ? none : *found;
}

/// What one rule gives for one report.
struct AppliedRule {
    QString table;
    JoinTerms terms;
    bool blankRow = false;
};

JoinTerms termsOf(const JoinRule& rule, const QStringList& aFldSoubory) {
    const auto isUsed = [&](const QString& table) { return aFldSoubory.contains(table); };
    for (const JoinBranch& branch : rule.branches) {
        // `any_of` over an empty list is false, so an unconditional branch needs a test of its
        // own.
        if (branch.whenUsed.isEmpty() || std::ranges::any_of(branch.whenUsed, isUsed)) {
            return parseJoinString(branch.terms.join(".AND."));
        }
    }
    return {};
}

std::vector<AppliedRule> applyRules(const QString& cDataDic_id, const QStringList& aFldSoubory) {
    const auto& rules = ruleSetOf(cDataDic_id).rules;
    std::vector<AppliedRule> applied;
    for (const QString& table : aFldSoubory) {
        if (const auto rule = std::ranges::find(rules, table, &JoinRule::table); rule != rules.end()) {
            applied.push_back({table, termsOf(*rule, aFldSoubory), rule->blankRow == BlankRow::Yes});
        }
    }
    return applied;
}

JoinCandidates candidatesOf(const std::vector<AppliedRule>& rules) {
    JoinTerms terms;
    QStringList blankRows;
    for (const AppliedRule& rule : rules) {
        terms.insert(terms.end(), rule.terms.begin(), rule.terms.end());
        if (rule.blankRow) {
            blankRows << rule.table;
        }
    }
    return {joinString(terms), blankRows};
}

// With `i_CenOrga` off, `HARDWARE.ORG_CS = CIS_ORGA.CISLO` calls for `HARDWARE.ZAVOD =
// CIS_ORGA.ZAVOD` as well; with it on, that term stays alone.
bool needsPlantTerm(const JoinTerm& term, const CentralLists& central) {
    return isPlantKeyed(term.left.table) && isPlantKeyed(term.right.table) &&
           !(central.i_CenOrga && term.touches("CIS_ORGA")) && !(central.i_CenVolny && term.touches("CIS_VOLN"));
}

JoinTerms withPlantTerms(const JoinTerms& terms, const CentralLists& central) {
    JoinTerms result;
    for (const JoinTerm& term : terms) {
        result.push_back(term);
        if (needsPlantTerm(term, central)) {
            result.push_back({{term.left.table, plantField}, {term.right.table, plantField}});
        }
    }
    return result;
}

} // namespace

JoinCandidates DlmVazby(const QString& cDataDic_id, const QStringList& aFldSoubory) {
    return candidatesOf(applyRules(cDataDic_id, aFldSoubory));
}

JoinCandidates TrvVazby(const QString& cDataDic_id, const QStringList& aFldSoubory, const CentralLists& central) {
    if (listed(idsWithoutRules, cDataDic_id)) {
        return {};
    }
    const auto nameOf = [&](const AppliedRule& rule) { return cDataDic_id + ' ' + rule.table; };
    std::vector<AppliedRule> rules = applyRules(cDataDic_id, aFldSoubory);
    // The branches were chosen with all used tables in view, so a table whose rule is dropped here
    // still counts as used for the other rules.
    std::erase_if(rules, [&](const AppliedRule& rule) { return listed(missingRules, nameOf(rule)); });
    for (AppliedRule& rule : rules) {
        const QString name = nameOf(rule);
        // `withBlankRow` outranks the rule's own flag. `CT FIRMY` starts without a blank row and
        // gains one; `HW PRISLUSE` starts with one and loses it.
        rule.blankRow = listed(withBlankRow, name) || (rule.blankRow && !listed(withoutBlankRow, name));
        // Once the units are central, the listed rules get no plant equality on any of their
        // terms, not just on those that touch `CIS_ORGA`.
        if (!central.i_CenOrga || !listed(plantlessWithCentralUnits, name)) {
            rule.terms = withPlantTerms(rule.terms, central);
        }
    }
    return candidatesOf(rules);
}

JoinCandidates joinCandidates(host::Variant variant, const QString& cDataDic_id, const QStringList& aFldSoubory,
                              const CentralLists& central) {
    return variant == host::Variant::Delmaro ? DlmVazby(cDataDic_id, aFldSoubory)
                                             : TrvVazby(cDataDic_id, aFldSoubory, central);
}

QStringList dataDicIds() {
    QStringList ids;
    for (const RuleSet& set : ruleTable()) {
        ids << set.cDataDic_id;
    }
    return ids;
}

QString mainTableOf(const QString& cDataDic_id) {
    return ruleSetOf(cDataDic_id).mainTable;
}

// Tries each table alone beside the main table. A rule that needs a third table therefore fails:
// `FIRMY` under `CE` gives terms only beside `HARDWARE`, so its join string is empty,
// `resolveJoin` refuses it and the table is left out.
QStringList joinableTables(host::Variant variant, const QString& cDataDic_id) {
    const RuleSet& set = ruleSetOf(cDataDic_id);
    QStringList tables;
    for (const JoinRule& rule : set.rules) {
        const QStringList used{set.mainTable, rule.table};
        if (resolveJoin(joinCandidates(variant, cDataDic_id, used).cJoin_str, used).refusal.isEmpty()) {
            tables << rule.table;
        }
    }
    return tables;
}

bool isPlantKeyed(const QString& table) {
    return listed(plantKeyedTables, table);
}

} // namespace sestavy
