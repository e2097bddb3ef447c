#pragma once

#include "platform/table/container.h"
#include "platform/table/cursor.h"

namespace host {

/// What forms ask of the host about the register's records and fields.
class Records {
public:
    virtual ~Records() = default;

    /// Writes the cursor's buffered changes; `force` overwrites another user's. A refusal has been explained.
    [[nodiscard]] virtual bool m_Uloz(table::Cursor& cursor, bool force) = 0;
    /// The caption or comment that the container holds for "TABLE.FIELD"; "" when there is none.
    [[nodiscard]] virtual QString m_GetFieldProp(const QString& field, table::Container::Property property) = 0;
};

} // namespace host
