/*
 * Prints rows as bands and places them down a page, turning to a new page when the next band has
 * no room. Each call for more stands the shared cursor where the run left off, takes rows one step
 * at a time until a page has ended, and puts the cursor back. A band is first printed to a block
 * with positions of its own; placing the block gives it positions on the paper and sends it to the
 * sink. Closing footers are printed with the cursor on the last printed row, not on the one that
 * comes next.
 */
#include "platform/report/paginator.h"

#include "platform/base/error.h"
#include "platform/report/pages/plan.h"
#include "platform/report/pages/report_scope.h"
#include "platform/table/cursor.h"

#include <deque>

namespace report {
namespace {

/// Stands a cursor elsewhere for a while.
class Visit {
public:
    Visit(table::Cursor& cursor, const table::Position& position) : cursor_(cursor), home_(cursor.position()) {
        moveTo(position);
    }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    /// Moving reads a row and so may throw, which must not happen on top of an earlier error.
    ~Visit() noexcept(false) {
        try {
            moveTo(home_);
        } catch (const platform::Error&) {
            if (std::uncaught_exceptions() == 0) {
                throw;
            }
        }
    }

private:
    void moveTo(const table::Position& position) {
        // Visits nest, as when the end of the report closes the last page, and a cursor that
        // already stands right is not made to read its row again.
        if (cursor_.position() != position) {
            cursor_.goTo(position);
        }
    }

    table::Cursor& cursor_;
    table::Position home_;
};

/// Takes off a block the lines that end within `height`, and moves the rest up.
Block cutOff(Block& block, double height) {
    auto& items = block.band.items;
    // An item that crosses the cut goes whole to the rest, and the items keep their order.
    const auto rest = std::ranges::stable_partition(items, [&](const Item& item) { return item.bottom() <= height; });
    Block head{{block.band.kind, block.band.level, {items.begin(), rest.begin()}}, height};
    items.erase(items.begin(), rest.begin());
    // The rest moves up by its topmost item, not by the cut. With a cut at 1000, a block of 1500
    // and items left at 900 and 1200, 900 comes off: the items go to 0 and 300, and the height to
    // 600. With no items left, the height becomes 0.
    const double taken = items.empty() ? block.height : std::ranges::min(items, {}, &Item::top).top;
    for (Item& item : items) {
        item.top -= taken;
    }
    block.height -= taken;
    return head;
}

/// Keeps the pages whole, for those who want them so.
class PageCollector : public PageSink {
public:
    void beginPage(int number, Orientation orientation) override { page_ = {number, orientation}; }
    void add(PlacedBand band) override { page_.bands.push_back(std::move(band)); }
    void endPage() override { finished.push_back(std::exchange(page_, {})); }

    std::deque<Page> finished;

private:
    Page page_;
};

} // namespace

class Paginator::Run {
public:
    Run(const Layout& layout, const Source& source)
        : rows_(source.rows), point_(source.point), scope_(source.rows.scope()), plan_(layout, scope_),
          keys_(static_cast<std::size_t>(plan_.groupCount())) {}

    std::optional<Page> next() {
        // One step can end several pages, so those that wait go out before the run goes on.
        if (collector_.finished.empty()) {
            next(collector_);
        }
        if (collector_.finished.empty()) {
            return std::nullopt;
        }
        Page page = std::move(collector_.finished.front());
        collector_.finished.pop_front();
        return page;
    }

    bool next(PageSink& sink) {
        if (done_) {
            return false;
        }
        sink_ = &sink;
        const Visit visit(rows_, position_);
        done_ = true; // A run that an error has cut off cannot be taken up again.
        const int ended = pagesEnded_;
        while (pagesEnded_ == ended && step()) {
        }
        done_ = pageNumber_ == 0;
        // Taken before the visit ends, since that puts the cursor back where the caller had it.
        position_ = rows_.position();
        return true;
    }

    [[nodiscard]] bool atEnd() const { return done_ && collector_.finished.empty(); }

    double percentDone() {
        if (!rowCount_) {
            rowCount_ = rows_.count();
        }
        // A report without rows gives 100 here, which also avoids a division by 0.
        return done_ || rowsRead_ >= *rowCount_ ? 100 : 100.0 * rowsRead_ / *rowCount_;
    }

private:
    /// Prints one row, or the end of the report. False after that.
    bool step() {
        if (pageNumber_ == 0) {
            rows_.first();
            lastRow_ = rows_.position();
            openPage(1);
        }
        if (rows_.atEnd()) {
            endReport();
            return false;
        }
        changeGroups();
        printDetail();
        ++rowsRead_;
        rows_.next();
        return true;
    }

    void endReport() {
        const Visit visit(rows_, lastRow_);
        closeGroups(1);
        print(plan_.band(BandKind::Summary));
        closePage();
    }

    /// Reads the group keys and returns the outermost level whose key is new, or one beyond the innermost.
    int changedLevel() {
        int changed = plan_.groupCount() + 1;
        // The loop does not stop at a change, as the key of each level must be kept for the next
        // row. It goes outwards, so the last change found is the outermost: if levels 2 and 3 of 3
        // change, the result is 2.
        for (int level = plan_.groupCount(); level >= 1; --level) {
            text::Value key = plan_.band(BandKind::GroupHeader, level)->groupKey->value();
            text::Value& last = keys_[static_cast<std::size_t>(level - 1)];
            if (rowsRead_ == 0 || !sameKey(key, last)) {
                changed = level;
            }
            last = std::move(key);
        }
        return changed;
    }

    /// Texts that sort as equal stand mixed, so they must make one group.
    [[nodiscard]] bool sameKey(const text::Value& a, const text::Value& b) const {
        return a.type() == text::Type::Text ? text::compare(a.text(), b.text(), scope_.comparison().collation) == 0
                                            : a == b;
    }

    void changeGroups() {
        const int changed = changedLevel();
        if (changed <= plan_.groupCount()) {
            // The keys came from the new row, but the footers belong to the old one. Totals
            // restart only after this, so the footers still show those of the groups that end.
            const Visit visit(rows_, lastRow_);
            closeGroups(changed);
        }
        for (int level = changed; level <= plan_.groupCount(); ++level) {
            plan_.restartTotals(resetOfGroup(level));
            print(plan_.band(BandKind::GroupHeader, level));
        }
    }

    void closeGroups(int outermost) {
        // Inner groups close before outer ones. Before the first row no group is open, so a report
        // without rows prints no group footers.
        for (int level = plan_.groupCount(); level >= outermost && rowsRead_ > 0; --level) {
            print(plan_.band(BandKind::GroupFooter, level));
        }
    }

    /// The row counts towards the totals only once it is known which page it goes on.
    void printDetail() {
        const BandPlan* detail = plan_.band(BandKind::Detail);
        // Making room may turn the page, and the footer of the page that closes must show neither
        // this row nor totals that include it. So the totals and the last row are brought up to
        // date afterwards, and a detail with totals in it is printed again to count its own row.
        Block block = detail != nullptr ? makeRoomFor(*detail) : Block{};
        plan_.addToTotals();
        lastRow_ = rows_.position();
        if (detail != nullptr) {
            const auto isTotal = [](const Cell& cell) { return cell.total.has_value(); };
            flow(std::ranges::any_of(detail->rows | std::views::join, isTotal) ? detail->print(point_)
                                                                               : std::move(block));
        }
    }

    void print(const BandPlan* band) {
        if (band != nullptr) {
            flow(makeRoomFor(*band));
        }
    }

    /// A band starts a new page rather than be split, unless no page could hold it whole.
    Block makeRoomFor(const BandPlan& band) {
        Block block = band.print(point_);
        // A block taller than the body of this page gains nothing from a new one, so it starts
        // here and is left for flow() to split.
        if (block.height <= bottom_ - top_ || block.height > bottom_ - bodyTop_) {
            return block;
        }
        turnPage();
        // Printed anew, since the page number and the totals of the page have changed.
        return band.print(point_);
    }

    void flow(Block block) {
        while (block.height > bottom_ - top_) {
            const double before = block.height;
            const bool pageIsEmpty = top_ == bodyTop_;
            place(cutOff(block, bottom_ - top_));
            // Only blank height can be left now, and it is not carried over to the next page.
            if (block.band.items.empty()) {
                return;
            }
            // If even an empty page leaves the height as it was, an item at the very top is taller
            // than the body, and turning pages would go on for ever.
            if (pageIsEmpty && block.height >= before) {
                throw noRoom();
            }
            turnPage();
        }
        place(std::move(block));
    }

    void place(Block block) {
        for (Item& item : block.band.items) {
            item.left += pageMargin;
            item.top += top_;
        }
        top_ += block.height;
        if (!block.band.items.empty()) {
            sink_->add(std::move(block.band));
        }
    }

    [[nodiscard]] Block blockOf(BandKind kind) const {
        const BandPlan* band = plan_.band(kind);
        return band != nullptr ? band->print(point_) : Block{};
    }

    void openPage(int number) {
        constexpr double aboveFooter = 1000;
        pageNumber_ = number;
        sink_->beginPage(number, plan_.orientation());
        // The number and the page's totals are set before any band is printed, as the header and
        // footer may show them.
        scope_.pageNumber = number;
        plan_.restartTotals(Reset::Page);
        top_ = pageMargin;
        // The footer is printed here just for its height, which tells the body where to stop.
        bottom_ =
            paperSize(plan_.orientation()).height() - pageMargin - blockOf(BandKind::PageFooter).height - aboveFooter;
        if (number == 1) {
            place(blockOf(BandKind::Title));
        }
        place(blockOf(BandKind::PageHeader));
        bodyTop_ = top_;
        if (bodyTop_ >= bottom_) {
            throw noRoom();
        }
    }

    void closePage() {
        const Visit visit(rows_, lastRow_);
        Block footer = blockOf(BandKind::PageFooter);
        // The footer can have grown since it was measured, because its values are new. If the body
        // reaches below its place, it starts under the body and does not print over it.
        top_ = std::max(top_, paperSize(plan_.orientation()).height() - pageMargin - footer.height);
        place(std::move(footer));
        sink_->endPage();
        pageNumber_ = 0;
        ++pagesEnded_;
    }

    void turnPage() {
        // Closing the page sets the number to 0, so it is kept first.
        const int number = pageNumber_;
        closePage();
        openPage(number + 1);
    }

    [[nodiscard]] static platform::Error noRoom() {
        return platform::Error(platform::BadArgument, {},
                               "Záhlaví a zápatí sestavy nenechávají na stránce místo pro její řádky.");
    }

    table::Cursor& rows_;
    QChar point_;
    // Members are set up in this order: the plan is built from the scope, and the keys are sized
    // by the plan.
    ReportScope scope_;
    Plan plan_;

    table::Position position_; ///< The row to go on with.
    table::Position lastRow_;  ///< The row printed last, which footers show.
    std::vector<text::Value> keys_;
    int rowsRead_ = 0;
    std::optional<int> rowCount_;
    bool done_ = false;

    PageSink* sink_ = nullptr;
    int pageNumber_ = 0; ///< Of the page being filled; 0 before the first page and after the last.
    int pagesEnded_ = 0;
    double top_ = 0;
    double bodyTop_ = 0;
    double bottom_ = 0;
    PageCollector collector_;
};

Paginator::Paginator(const Layout& layout, const Source& source) : run_(std::make_unique<Run>(layout, source)) {}

Paginator::~Paginator() = default;

std::optional<Page> Paginator::next() {
    return run_->next();
}

bool Paginator::next(PageSink& sink) {
    return run_->next(sink);
}

bool Paginator::atEnd() const {
    return run_->atEnd();
}

double Paginator::percentDone() {
    return run_->percentDone();
}

void checkExpression(const QString& expression, const table::Cursor& rows) {
    const expr::Expression bound(expression, ReportScope(rows.scope()));
}

bool printsAlignedRight(const Object& object, const table::Cursor& rows) {
    if (object.type != ObjectType::Field) {
        return false;
    }
    try {
        const expr::Expression bound(object.expr.trimmed(), ReportScope(rows.scope()));
        return alignsRight(object, bound.shape());
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace report
