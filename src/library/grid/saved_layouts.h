#pragma once

#include "host/context.h"
#include "library/grid/grid_column.h"

#include <optional>

namespace library {

struct SavedLayout {
    QString recordSource; ///< The alias that the grid showed.
    QString sortTag;
    GridLayout columns;    ///< In their unsorted order.
    bool outdated = false; ///< Another version of the program saved it, so its captions may have changed.
};

/// One user's layout of one grid in the table `SAVEGRID`: a header row, and a row for each column. The table is open
/// only while this object lives.
class SavedLayouts {
public:
    SavedLayouts(const host::Context& context, const QString& GridName);

    /// Nothing when there is none, or when it was saved for another record source. One save whole, whatever other
    /// stations save meanwhile.
    [[nodiscard]] std::optional<SavedLayout> load(const QString& recordSource);
    /// Replaces this user's layout of the grid whole. Saves of it at other stations wait for one another, and the last
    /// one to be made wins.
    void save(const SavedLayout& layout);

private:
    [[nodiscard]] std::vector<table::RowId> columnRows();
    /// Keeps the other saves of this layout out until the lock goes. Throws `RowInUse` or `CannotWrite` when another
    /// holds it for too long.
    [[nodiscard]] table::Lock lockLayout();
    /// Overwrites the current row, or appends one when the table stands at its end.
    void write(bool isColumn, table::Assignments values);

    const host::Globals& globals_;
    QString user_;
    QString grid_;
    table::DataSession session_;
    table::Cursor& rows_;
};

} // namespace library
