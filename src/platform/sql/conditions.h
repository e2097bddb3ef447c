#pragma once

#include "platform/sql/tables.h"

#include <array>
#include <vector>

namespace sql {

/// An equality of fields of two tables, which a hash table can answer.
struct Link {
    struct End {
        std::size_t table = 0;
        expr::Input field;
    };
    std::array<End, 2> ends;
};

/// Any other condition over several tables. It is tested as soon as all of them are joined.
struct Residual {
    TableSet tables;
    expr::Expression condition;
};

struct Conditions {
    std::vector<Link> links;
    std::vector<Residual> residuals;
};

/// Splits a WHERE clause at its ANDs. The terms that read a single table become filters of that table.
[[nodiscard]] Conditions bindConditions(const std::optional<expr::Syntax>& where, Tables& tables);

} // namespace sql
