#pragma once

#include "platform/sql/statement.h"
#include "platform/sql/tables.h"

#include <vector>

namespace sql {

struct Column {
    Aggregate aggregate = Aggregate::None;
    expr::Expression value; ///< Over the joined row.
    table::Field field;     ///< What holds the outcome.
    text::Shape shape;      ///< Of `field`.
};

struct SortKey {
    std::size_t column = 0;
    bool descending = false;
};

/// What a statement computes from the joined rows.
struct Columns {
    std::vector<Column> all; ///< Those of `schema`, then those that are only grouped or sorted by.
    table::Schema schema;
    std::vector<std::size_t> groups;
    std::vector<SortKey> order; ///< The groups' keys come last.
    bool grouped = false;       ///< Aggregates without GROUP BY make one group of all rows.
    bool distinct = false;
};

[[nodiscard]] Columns bindColumns(const Statement& statement, Tables& tables);

} // namespace sql
