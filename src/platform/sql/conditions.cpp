/*
 * Walks a WHERE tree down through its ANDs and sorts the terms by the tables they read. A term
 * over at most one table is handed to Tables as a filter and does not show up in the returned
 * Conditions. An equality of same-typed fields of two tables becomes a link, and what remains
 * becomes a residual, bound as a whole.
 */
#include "platform/sql/conditions.h"

#include <bit>

namespace sql {
namespace {

using expr::Operator;
using expr::Syntax;

bool isOperation(const Syntax& syntax, Operator op) {
    return syntax.kind == Syntax::Kind::Operation && syntax.op == op;
}

/// The two fields, if the expression is an equality of fields of different tables.
std::optional<std::array<TableField, 2>> linkedFields(const Syntax& syntax, const Tables& tables) {
    if (!isOperation(syntax, Operator::Equal) && !isOperation(syntax, Operator::Identical)) {
        return std::nullopt;
    }
    const auto left = tables.fieldOf(syntax.operands[0]);
    const auto right = tables.fieldOf(syntax.operands[1]);
    // Inside an OR, an equality within one table has to stay as written, so it must not count as a
    // link.
    if (!left || !right || left->table == right->table) {
        return std::nullopt;
    }
    return std::array{*left, *right};
}

/// A link must mean the same inside an OR as on its own. Left as `=`, it would match the narrower field as a prefix.
void compareKeysWhole(Syntax& syntax, const Tables& tables) {
    if (linkedFields(syntax, tables)) {
        syntax.op = Operator::Identical;
    }
    for (Syntax& operand : syntax.operands) {
        compareKeysWhole(operand, tables);
    }
}

Link bindLink(const std::array<TableField, 2>& fields, Tables& tables) {
    const auto& [left, right] = fields;
    return {{{{left.table, tables.input(left)}, {right.table, tables.input(right)}}}};
}

// The term is taken by value, as its operators are rewritten before binding and the caller's tree
// must stay as it was.
Residual bindResidual(Syntax term, Tables& tables) {
    compareKeysWhole(term, tables);
    return {tables.readBy(term), tables.bindCondition(term)};
}

void addTerms(const Syntax& term, Tables& tables, Conditions& conditions) {
    if (isOperation(term, Operator::And)) {
        for (const Syntax& operand : term.operands) {
            addTerms(operand, tables, conditions);
        }
        return;
    }
    const TableSet read = tables.readBy(term);
    const auto fields = linkedFields(term, tables);
    if (read.count() <= 1) {
        // The only set bit gives the table: 0b100 has two trailing zeros, so table 2. A term
        // without fields, such as 1 = 0, has no bit to count and goes to the streamed table.
        tables.addFilter(read.none() ? tables.streamed() : std::countr_zero(read.to_ullong()), term);
    } else if (fields && fields->front().field->shape().type == fields->back().field->shape().type) {
        // Both ends need one type because key bytes of numbers and texts are built differently and
        // would not meet in a hash table.
        conditions.links.push_back(bindLink(*fields, tables));
    } else {
        conditions.residuals.push_back(bindResidual(term, tables));
    }
}

} // namespace

Conditions bindConditions(const std::optional<expr::Syntax>& where, Tables& tables) {
    Conditions conditions;
    if (where) {
        addTerms(*where, tables, conditions);
    }
    return conditions;
}

} // namespace sql
