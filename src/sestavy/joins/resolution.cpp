#include "sestavy/joins/resolution.h"

#include <algorithm>
#include <functional>

namespace sestavy {
namespace {

/// What is wrong with the form of a join string in capitals, or "".
QString faultOf(const QString& join) {
    const struct {
        bool found;
        const char* text;
    } faults[]{
        {join.isEmpty(), "Proměnná cJoin_str je prázdná!"},
        {join.contains("->"), "You cannot use an -> aliase separator in a join string!"},
        {join.contains('+'), "You cannot use a plus sign '+' in the Verbix join string!"},
        {!join.contains('.'), "The cJoin_str value does not have any table aliases!"},
        {!join.contains('='), "The cJoin_str value does not have an equal sign between the joined fields!"},
        {join.endsWith(".AND."), "The cJoin_str value ends with an '.AND.' instead of a relation!"},
        {join.startsWith(".AND."), "The cJoin_str value begins with an '.AND.'"},
        {join.contains("=="),
         "The cJoin_str value contains a double equal sign ==.  cJoin_str must only contain single equal signs =."},
        {join.contains(" AND "),
         "The cJoin_str value contains an AND clause without periods. It must look like this:  .AND.  not like:  AND"},
        {join.contains(" . "), "The cJoin_str value contains a period ' . ' next to a blank!"},
    };
    for (const auto& fault : faults) {
        if (fault.found) {
            return fault.text;
        }
    }
    return {};
}

/// Adds a table to a list, once.
void VX_TABLE(const QString& cTable_name, QStringList& cFile_list) {
    if (!cFile_list.contains(cTable_name)) {
        cFile_list << cTable_name;
    }
}

/// One step of the search for bridges. `road` starts at a used table and has passed only unused ones since; it is a
/// bridge once it arrives at another used table. It never returns to a table, so the link and plant terms of one pair
/// of tables cannot make a bridge between a table and itself.
void VX_MATCH(const QStringList& road, const JoinTerms& aTotalList, const QStringList& cFoundFiles,
              std::vector<QStringList>& bridges) {
    for (const JoinTerm& term : aTotalList) {
        const QString& next = term.across(road.last());
        if (!term.touches(road.last()) || road.contains(next)) {
            continue;
        }
        if (cFoundFiles.contains(next)) {
            bridges.push_back(road);
        } else {
            VX_MATCH(road + QStringList{next}, aTotalList, cFoundFiles, bridges);
        }
    }
}

QStringList withBridges(const QStringList& cFoundFiles, const JoinTerms& aTotalList) {
    std::vector<QStringList> bridges;
    for (const QString& table : cFoundFiles) {
        VX_MATCH({table}, aTotalList, cFoundFiles, bridges);
    }
    std::ranges::stable_sort(bridges, std::greater{}, [](const QStringList& road) { return road.size(); });
    QStringList cFile_list = cFoundFiles;
    for (const QStringList& road : bridges) {
        for (const QString& table : road) {
            VX_TABLE(table, cFile_list);
        }
    }
    return cFile_list;
}

bool liesWithin(const JoinTerm& term, const QStringList& tables) {
    return tables.contains(term.left.table) && tables.contains(term.right.table);
}

/// The tables that the terms tie to `start`, directly or not.
QStringList groupOf(const QString& start, const JoinTerms& terms) {
    QStringList group{start};
    for (qsizetype next = 0; next < group.size(); ++next) {
        const QString table = group[next];
        for (const JoinTerm& term : terms) {
            if (term.touches(table)) {
                VX_TABLE(term.across(table), group);
            }
        }
    }
    return group;
}

/// Tables that fall into several groups would give every combination of the groups' rows.
QString gapIn(const Join& join) {
    if (join.cFile_list.size() < 2) {
        return {};
    }
    if (join.terms.empty()) {
        return "Sestava obsahuje více než jednu tabulku ale jedna nebo vícez těchto tabulek není v join stringu!";
    }
    const auto isAlone = [&](const QString& table) { return groupOf(table, join.terms).size() == 1; };
    auto stray = std::ranges::find_if(join.cFile_list, isAlone);
    if (stray == join.cFile_list.end()) {
        const QStringList group = groupOf(join.cFile_list.first(), join.terms);
        stray = std::ranges::find_if(join.cFile_list, [&](const QString& table) { return !group.contains(table); });
    }
    return stray == join.cFile_list.end() ? QString()
                                          : "Sestava používá tabulku " + *stray + " která není v join string!";
}

} // namespace

Join resolveJoin(const QString& cJoin_str, const QStringList& cFoundFiles) {
    if (const QString fault = faultOf(cJoin_str.trimmed().toUpper()); !fault.isEmpty()) {
        return {.refusal = fault};
    }
    JoinTerms terms = parseJoinString(cJoin_str);
    const QStringList cFile_list = withBridges(cFoundFiles, terms);
    std::erase_if(terms, [&](const JoinTerm& term) { return !liesWithin(term, cFile_list); });
    std::ranges::stable_partition(terms, [&](const JoinTerm& term) { return liesWithin(term, cFoundFiles); });
    Join join{cFile_list, terms};
    join.refusal = gapIn(join);
    return join;
}

std::optional<Join> VX_JOIN(platform::Messenger& messenger, const QString& cJoin_str, const QStringList& cFoundFiles) {
    Join join = resolveJoin(cJoin_str, cFoundFiles);
    if (!join.refusal.isEmpty()) {
        messenger.stop(join.refusal, "Incorrect SQL Join String Supplied");
        return std::nullopt;
    }
    return join;
}

} // namespace sestavy
