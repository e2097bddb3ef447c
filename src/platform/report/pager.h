#pragma once

#include "platform/base/progress.h"
#include "platform/report/paginator.h"

#include <deque>

namespace report {

/// Leafs through a report. A page is made only when it is reached, and only the latest ones are kept: to go further
/// back the report is run again.
class Pager {
public:
    /// Stands on the first page. The layout and the cursor must outlive it.
    Pager(const Layout& layout, const Source& source, std::size_t keptPages = 200);

    /// Stops at the first and the last page.
    void goTo(int number, const platform::Progress& progress = {});

    [[nodiscard]] const Page& page() const { return kept_[current_]; }
    /// Unknown until the last page has been reached.
    [[nodiscard]] std::optional<int> pageCount() const { return pageCount_; }

private:
    void restart();
    void readPage();

    const Layout& layout_;
    Source source_;
    std::size_t keptPages_;
    std::unique_ptr<Paginator> paginator_;
    std::deque<Page> kept_;
    std::size_t current_ = 0;
    std::optional<int> pageCount_;
};

} // namespace report
