#pragma once

#include "platform/report/page.h"
#include "platform/report/source.h"

#include <memory>

namespace report {

/// Runs a layout over its rows and hands the pages out one by one, keeping none. It measures texts, so it needs a
/// `QGuiApplication`.
///
/// No two texts of a page overlap and none leaves the paper: a text wraps and its band grows, a number or a label that
/// has no room is set smaller, and a layout that is wider than the page is scaled down as a whole.
class Paginator {
public:
    /// Throws what binding the layout's expressions throws, such as `UnknownName` for a field that the rows lack.
    Paginator(const Layout& layout, const Source& source);
    ~Paginator();
    Paginator(const Paginator&) = delete;
    Paginator& operator=(const Paginator&) = delete;

    /// Nothing after the last page; there is always a first. The cursor is put back each time, and others may move it.
    [[nodiscard]] std::optional<Page> next();
    /// The same, but hands `sink` each band as soon as it is placed, so that no page is ever held whole: until at least
    /// one more page has ended, or the report. False, handing over nothing, after the last page. The next page may have
    /// begun when it returns, so a paginator takes one sink throughout, or whole pages only.
    bool next(PageSink& sink);
    [[nodiscard]] bool atEnd() const;
    /// How many of the rows have been read. The first call counts them all.
    [[nodiscard]] double percentDone();

private:
    class Run;
    std::unique_ptr<Run> run_;
};

/// Binds an expression as a field of a report over `rows` would, and throws what that would throw.
void checkExpression(const QString& expression, const table::Cursor& rows);

/// Whether the object prints against its right edge in a report over `rows`, as numbers do. False also for a field
/// whose expression does not bind, since the designer shows such a field too.
[[nodiscard]] bool printsAlignedRight(const Object& object, const table::Cursor& rows);

} // namespace report
