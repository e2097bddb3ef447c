#include "platform/report/pages/plan.h"

#include <algorithm>
#include <cmath>

namespace report {
namespace {

/// Kept free between two texts of a line.
constexpr double gap = 300;
/// Of cells that lie on top of each other, each gets at least this much.
constexpr double narrowestCell = 600;
/// A text that ends its line can wrap at the margin instead of having the whole page scaled down, if it keeps this
/// much.
constexpr double narrowestWrapped = 25'000;
/// A memo has no width of its own to be laid out by. Narrower than this, it takes what room there is.
constexpr double narrowestMemo = 18'000;

/// A cell joins a row when it starts within the upper half of that row's first line. Lines are rows of their own.
std::vector<Row> rowsOf(std::vector<Cell> cells) {
    std::ranges::stable_sort(cells, {}, &Cell::top);
    std::vector<Row> rows;
    for (Cell& cell : cells) {
        const Cell* first = rows.empty() ? nullptr : &rows.back().front();
        if (first == nullptr || cell.type == ObjectType::Line || cell.top >= first->top + first->lineHeight() / 2) {
            rows.emplace_back();
        }
        rows.back().push_back(std::move(cell));
    }
    return rows;
}

void spread(Row& row) {
    std::ranges::stable_sort(row, {}, &Cell::left);
    for (std::size_t i = 1; i < row.size(); ++i) {
        const Cell& before = row[i - 1];
        if (row[i].left < before.left + narrowestCell + gap) {
            row[i].left = before.left + std::max(before.width, narrowestCell) + gap;
        }
    }
}

double rightEndOf(const Row& row) {
    const Cell& last = row.back();
    if (last.type == ObjectType::Line) {
        return 0;
    }
    const double wanted = last.type == ObjectType::Label ? std::min(last.width, last.widthOf(last.source)) : last.width;
    const bool mayBeCut = !last.alignedRight && wanted > narrowestWrapped;
    return last.left + std::max(mayBeCut ? narrowestWrapped : wanted, narrowestCell);
}

void shareRoom(Row& row, double paperWidth, double scale) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        Cell& cell = row[i];
        cell.room = std::max(0.0, (i + 1 < row.size() ? row[i + 1].left - gap * scale : paperWidth) - cell.left);
        const bool narrowMemo = cell.wraps && cell.expression->shape().memo && cell.width < narrowestMemo * scale;
        cell.width = narrowMemo ? cell.room : std::min(cell.width, cell.room);
    }
}

double topOf(const Row& row) {
    return std::ranges::min_element(row, {}, &Cell::top)->top;
}

} // namespace

Block BandPlan::print(QChar point) const {
    Block block{{kind, level}};
    auto& items = block.band.items;
    double shift = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t first = items.size();
        double reserved = 0;
        for (const Cell& cell : rows[i]) {
            cell.print(items, shift, point);
            reserved = std::max(reserved, cell.top + cell.height);
        }
        reserved = std::min(reserved, i + 1 < rows.size() ? topOf(rows[i + 1]) : height);
        for (const Item& item : std::span(items).subspan(first)) {
            shift = std::max(shift, item.bottom() - reserved);
        }
    }
    block.height = height + shift;
    return block;
}

Plan::Plan(const Layout& layout, const expr::Scope& scope) : orientation_(layout.orientation()) {
    for (const Band& band : layout.bands()) {
        std::vector<Cell> members;
        for (const std::size_t member : band.members) {
            members.emplace_back(layout.objects[member], band.offsetOf(layout.objects[member]), scope, typefaces_);
        }
        BandPlan& plan = bands_.emplace_back(BandPlan{band.kind, band.level, band.height, rowsOf(std::move(members))});
        std::ranges::for_each(plan.rows, spread);
        if (band.kind == BandKind::GroupHeader) {
            plan.groupKey.emplace(layout.objects[band.record].expr, scope);
        }
    }
    fitToPaper();
    alignCaptions();
    std::ranges::copy_if(cells(), std::back_inserter(totals_),
                         [](const Cell* cell) { return cell->total.has_value(); });
}

std::vector<Cell*> Plan::cells() {
    std::vector<Cell*> result;
    for (BandPlan& band : bands_) {
        for (Cell& cell : band.rows | std::views::join) {
            result.push_back(&cell);
        }
    }
    return result;
}

void Plan::fitToPaper() {
    const double paperWidth = printableWidth(orientation_);
    double needed = paperWidth;
    for (const BandPlan& band : bands_) {
        for (const Row& row : band.rows) {
            needed = std::max(needed, rightEndOf(row));
        }
    }
    const double scale = paperWidth / needed;
    for (Cell* cell : cells()) {
        cell->scale(scale);
    }
    for (BandPlan& band : bands_) {
        band.height *= scale;
        for (Row& row : band.rows) {
            shareRoom(row, paperWidth, scale);
        }
    }
}

/// A caption that starts where a column of numbers starts would stand far from them, so it goes to their side.
void Plan::alignCaptions() {
    const auto header = std::ranges::find(bands_, BandKind::PageHeader, &BandPlan::kind);
    const BandPlan* detail = band(BandKind::Detail);
    if (header == bands_.end() || detail == nullptr) {
        return;
    }
    for (Cell& caption : header->rows | std::views::join) {
        for (const Cell& column : detail->rows | std::views::join) {
            if (caption.type == ObjectType::Label && column.alignedRight && std::abs(caption.left - column.left) < 1) {
                caption.alignedRight = true;
                caption.width = std::min(column.width, caption.room);
            }
        }
    }
}

const BandPlan* Plan::band(BandKind kind, int level) const {
    const auto found =
        std::ranges::find_if(bands_, [&](const BandPlan& band) { return band.kind == kind && band.level == level; });
    return found == bands_.end() ? nullptr : &*found;
}

int Plan::groupCount() const {
    return static_cast<int>(std::ranges::count(bands_, BandKind::GroupHeader, &BandPlan::kind));
}

void Plan::addToTotals() {
    for (Cell* cell : totals_) {
        cell->total->add(cell->expression->value());
    }
}

void Plan::restartTotals(Reset reset) {
    for (Cell* cell : totals_) {
        if (cell->reset == reset) {
            cell->total->restart();
        }
    }
}

} // namespace report
