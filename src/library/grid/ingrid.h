#pragma once

#include "platform/base/messenger.h"
#include "platform/ui/cursor_view.h"

#include <array>

class QKeyEvent;

namespace library {

/// Type-ahead search: what the user types in a read-only text column takes the list to the first record whose value
/// there begins so, whatever the letter case. A pause of more than a second starts a new search.
class ingrid {
public:
    ingrid(ui::CursorView& grid, platform::Messenger& messenger) : grid_(grid), messenger_(messenger) {}

    /// False for a key that keeps its normal effect.
    [[nodiscard]] bool KeyPress(const QKeyEvent& key);
    /// The grid lists other rows now, or their values have changed.
    void forgetRows() { copy_ = {}; }

private:
    /// One field of the listed rows, so that only the first key in an unsorted column reads the table, and each
    /// further one looks only at the rows with its first letter.
    struct FieldCopy {
        QString field;
        std::string values; ///< In capitals, by record number.
        std::array<std::vector<int>, 256> rowsByInitial;
    };

    [[nodiscard]] bool isActive() const;
    void KeySeek();
    // Each gives the grid's row of the first match, or -1.
    [[nodiscard]] int findAmongListed(int column) const;
    [[nodiscard]] int findInOrder() const;
    [[nodiscard]] int findInField(const table::Field& field);
    void copyField(const table::Field& field);

    ui::CursorView& grid_;
    platform::Messenger& messenger_;
    QString cSearchString_; ///< In capitals.
    quint64 nLastPress_ = 0;
    FieldCopy copy_;
};

} // namespace library
