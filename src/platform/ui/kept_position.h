#pragma once

#include "platform/table/cursor.h"

#include <utility>
#include <vector>

namespace ui {

/// Puts a cursor back where it stood, and with it the cursors that follow it through relations, which would otherwise
/// be left on their first matching rows. A row that has gone meanwhile is not returned to.
class KeptPosition {
public:
    explicit KeptPosition(table::Cursor& cursor) { keep(cursor); }
    ~KeptPosition();
    KeptPosition(const KeptPosition&) = delete;
    KeptPosition& operator=(const KeptPosition&) = delete;

private:
    void keep(table::Cursor& cursor);

    std::vector<std::pair<table::Cursor*, table::Position>> positions_; ///< Parents before their children.
};

} // namespace ui
