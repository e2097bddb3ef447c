#include "platform/ui/kept_position.h"

#include "platform/base/error.h"

namespace ui {

void KeptPosition::keep(table::Cursor& cursor) {
    positions_.emplace_back(&cursor, cursor.position());
    for (const auto& relation : cursor.relations()) {
        // Asking for its position would make it seek, and first build its order.
        if (!relation.child->followsParent()) {
            keep(*relation.child);
        }
    }
}

KeptPosition::~KeptPosition() {
    for (const auto& [cursor, position] : positions_) {
        try {
            if (cursor->position() != position) {
                cursor->goTo(position);
            }
        } catch (const platform::Error&) {
            // The row has gone, and the cursor stays where it is.
            return;
        }
    }
}

} // namespace ui
