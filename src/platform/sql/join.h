#pragma once

#include "platform/sql/conditions.h"

#include <functional>
#include <string_view>

namespace sql {

/// Called while the tables stand on one joined row. The bytes of `rank` order the rows as nested loops over the FROM
/// list would meet them, so a result never depends on the order in which its tables were joined.
using JoinVisitor = std::function<void(std::string_view rank)>;

/// Visits every combination of rows for which the conditions hold. All expressions over the joined row must be bound
/// by now, as only their fields are kept.
void join(Tables& tables, Conditions conditions, Meter& meter, const JoinVisitor& visit);

} // namespace sql
