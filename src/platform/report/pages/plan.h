#pragma once

// A layout made ready for one run: bound, scaled to the paper, and rid of overlaps.

#include "platform/report/pages/cell.h"

namespace report {

/// Cells that stand side by side, from the left.
using Row = std::vector<Cell>;

/// What a band shows for one row of data. Positions count from the band's corner.
struct Block {
    PlacedBand band;
    double height = 0;
};

struct BandPlan {
    BandKind kind = BandKind::Detail;
    int level = 0;
    double height = 0;
    std::vector<Row> rows; ///< From the top.
    std::optional<expr::Expression> groupKey;

    /// A row that wraps pushes the rows below it down, and the band grows with it.
    [[nodiscard]] Block print(QChar point) const;
};

class Plan {
public:
    Plan(const Layout& layout, const expr::Scope& scope);

    [[nodiscard]] Orientation orientation() const { return orientation_; }
    /// Null when the layout has no such band.
    [[nodiscard]] const BandPlan* band(BandKind kind, int level = 0) const;
    [[nodiscard]] int groupCount() const;

    /// Takes the current row into every total.
    void addToTotals();
    void restartTotals(Reset reset);

private:
    [[nodiscard]] std::vector<Cell*> cells();
    void fitToPaper();
    void alignCaptions();

    Orientation orientation_;
    Typefaces typefaces_;
    std::vector<BandPlan> bands_;
    std::vector<Cell*> totals_;
};

} // namespace report
