#include "sestavy/conditions/condition.h"

#include <algorithm>

namespace sestavy {
namespace {

using Row = std::span<Condition>::iterator;

bool hasBrackets(const Condition& condition) {
    return condition.openingBrackets > 0 || condition.closingBrackets > 0;
}

void setBrackets(Condition& condition, int opening, int closing) {
    condition.openingBrackets = opening;
    condition.closingBrackets = closing;
}

/// Takes away the closing brackets that close nothing. Returns where the group that is left open starts, or `end`.
Row dropSurplusClosing(Row first, Row end) {
    int open = 0;
    for (Row row = first; row != end; ++row) {
        open += row->openingBrackets;
        row->closingBrackets = std::min(row->closingBrackets, open);
        open -= row->closingBrackets;
        if (open == 0) {
            first = row + 1;
        }
    }
    return first;
}

void balance(Row first, Row end) {
    for (first = dropSurplusClosing(first, end); first != end; first = dropSurplusClosing(first, end)) {
        setBrackets(*first, 0, 0);
    }
}

} // namespace

bool VX_CHK_B(std::span<Condition> aCondition) {
    Row first = std::ranges::find_if(aCondition, hasBrackets);
    if (first == aCondition.end()) {
        return false;
    }
    Row last = std::find_if(aCondition.rbegin(), aCondition.rend(), hasBrackets).base() - 1;
    if (last - first == 1 && first->openingBrackets == 0) {
        // The two rows of a bracketed pair have changed places.
        setBrackets(*first, 1, 0);
        setBrackets(*last, 0, 1);
        return true;
    }
    for (; first < last && first->closingBrackets > first->openingBrackets; ++first) {
        setBrackets(*first, 0, 0);
    }
    for (; last > first && last->openingBrackets > last->closingBrackets; --last) {
        setBrackets(*last, 0, 0);
    }
    if (first != last) {
        balance(first, last + 1);
    } else if (first->openingBrackets != first->closingBrackets || first->code != OperatorCode::Between) {
        // Only a "between" needs brackets of its own: it is two comparisons.
        setBrackets(*first, 0, 0);
    }
    return true;
}

} // namespace sestavy
