#pragma once

#include "platform/table/data_session.h"

#include <optional>

namespace library {

/// The relation that leads to a table.
struct ParentLink {
    table::Cursor* RelationParent = nullptr;
    QString RelationExpr;

    /// The key of the children of the parent's current record.
    [[nodiscard]] text::Value parentKey() const { return RelationParent->evaluate(RelationExpr); }
};

/// The first one among the tables that are open beside `child`.
[[nodiscard]] inline std::optional<ParentLink> parentLinkOf(const table::Cursor& child) {
    for (table::Cursor* parent : child.session().cursors()) {
        for (const auto& relation : parent->relations()) {
            if (relation.child == &child) {
                return ParentLink{parent, relation.key};
            }
        }
    }
    return std::nullopt;
}

} // namespace library
