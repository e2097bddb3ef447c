#pragma once

#include "library/grid/grid_column.h"

#include <QStringList>
#include <QTimer>

#include <optional>

namespace library {

class mgrid;
struct SavedLayout;

/// The layout manager of a grid: sorting by a header, the headers' menu, and the layout that is kept for each user.
/// Between loading and saving, the live grid is the only state.
class gridzmena : public QObject {
public:
    gridzmena(mgrid& grid, GridLayout designed);

    /// The names of the form, the containers and the grid between points, in capitals.
    [[nodiscard]] QString GridName() const;
    /// The tables whose fields the column chooser offers.
    [[nodiscard]] QStringList SeznamTabulek() const;

    void LoadGrid();
    void SaveGrid();

    /// Sorts by a column that has a tag and moves it to the front, behind any check boxes that stand there.
    void Trideni(std::optional<int> column);
    /// Moves the sorted column back to its own place.
    void ZrusTrideni();
    /// Shows these columns. Editable ones cannot be added or removed, only placed.
    void ZmenitGrid(GridLayout layout);
    /// Asks, and goes back to the designed layout.
    void NastavStandardVzhled();

private:
    /// Where the sorted column stood before it was moved to the front.
    struct Moved {
        int section = 0;
        int home = 0;
    };

    /// The place of the first column that is read-only or has a tag.
    [[nodiscard]] int front() const;
    [[nodiscard]] GridLayout usableColumns(const SavedLayout& saved) const;
    void RightClick_Header();

    mgrid& grid_;
    GridLayout aPuvodniVzhled_; ///< The designed layout.
    std::optional<Moved> moved_;
    /// The menu's choice is carried out a moment later: it replaces the header that was clicked.
    QTimer oTimer_;
    bool Zmena_ = false; ///< That choice is the column chooser.
};

} // namespace library
