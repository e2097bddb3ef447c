/*
 * Converts numeric arguments to integers, both from evaluated values and from constant nodes while
 * binding. Both ways share one conversion, so a shape fixed in advance agrees with the value
 * computed later.
 */
#include "platform/expr/functions/built_in.h"

#include <algorithm>
#include <cmath>

namespace expr {
namespace {

/// Held within a range in which sums of two cannot overflow.
int integerOf(double number) {
    // NaN is tested first because `clamp` lets it through and casting it is undefined. Two limits
    // add up to 2e9, which still fits an `int`.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, -1e9, 1e9));
}

} // namespace

int Arguments::integer(std::size_t index, int absent) const {
    return index < count ? integerOf(number(index)) : absent;
}

std::size_t Arguments::length(std::size_t index, int absent) const {
    return std::max(integer(index, absent), 0);
}

std::optional<int> constantInteger(const Nodes& arguments, std::size_t index) {
    if (index >= arguments.size() || !arguments[index]->isConstant()) {
        return std::nullopt;
    }
    return integerOf(arguments[index]->number());
}

} // namespace expr
