#pragma once

#include "platform/base/progress.h"
#include "platform/report/compact_page.h"
#include "platform/report/paginator.h"

#include <deque>

namespace report {

/// Leafs through a report. A page is made only when it is reached, and only the latest ones are kept, compact: to go
/// further back the report is run again. No page is ever held whole, as a list scaled down to fit the paper may have
/// millions of items on one.
class Pager {
public:
    /// About two hundred pages of a list of eight columns. A list scaled down to fit the paper has many more items to a
    /// page, and so fewer pages are kept.
    static constexpr std::size_t usualKeptItems = 100'000;

    /// Stands on the first page. Keeps at most `keptPages` pages, and beyond the one shown no more than `keptItems`
    /// items. The layout and the cursor must outlive it.
    Pager(const Layout& layout, const Source& source, std::size_t keptPages = 200,
          std::size_t keptItems = usualKeptItems);
    ~Pager();
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;

    /// Stops at the first and the last page.
    void goTo(int number, const platform::Progress& progress = {});

    [[nodiscard]] const CompactPage& page() const { return *kept_[current_]; }
    /// The same page, for a holder that may outlive its place here.
    [[nodiscard]] std::shared_ptr<const CompactPage> sharedPage() const { return kept_[current_]; }
    /// Unknown until the last page has been reached.
    [[nodiscard]] std::optional<int> pageCount() const { return pageCount_; }

private:
    class Compactor;

    void restart();
    [[nodiscard]] bool atEnd() const;
    void readPage();
    void keep(std::shared_ptr<const CompactPage> page);

    const Layout& layout_;
    Source source_;
    std::size_t keptPages_;
    std::size_t keptItems_;
    std::unique_ptr<Paginator> paginator_;
    std::unique_ptr<Compactor> compactor_;
    std::deque<std::shared_ptr<const CompactPage>> kept_;
    std::size_t itemsKept_ = 0;
    std::size_t current_ = 0;
    std::optional<int> pageCount_;
};

} // namespace report
