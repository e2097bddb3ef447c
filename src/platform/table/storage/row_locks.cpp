/*
 * Turns nested holds of one session into single byte locks on the table file. Each request raises
 * a counter and returns a handle that lowers it again; the file is touched only where the counters
 * show that the bytes are not yet covered.
 */
#include "platform/table/storage/row_locks.h"

#include "platform/base/waiting.h"

namespace table {
namespace {

constexpr qint64 rowsOffset = RowLocks::latchOffset + 1;
// Reaches from row 0 to row 2147483647.
constexpr qint64 allRows = qint64{1} << 31;
constexpr std::chrono::milliseconds pause{2};

} // namespace

Lock RowLocks::latch(files::LockKind kind, const std::function<void()>& caughtUp) {
    // Counted before the byte is locked, so a latch taken inside `caughtUp` only nests.
    const bool outermost = latchHolds_++ == 0;
    Lock held([weak = weak_from_this()] {
        if (const auto locks = weak.lock(); locks && --locks->latchHolds_ == 0) {
            locks->file_.unlock(latchOffset, 1);
        }
    });
    if (outermost) {
        file_.lock(latchOffset, 1, kind, platform::waits::record);
        caughtUp();
    }
    return held;
}

Lock RowLocks::lockRow(RowId row, std::chrono::milliseconds retry) {
    // A hold on the whole table covers the row already, so it is merely counted.
    if (tableHolds_ == 0 && !rowHolds_.contains(row) && !acquire(row, 1, retry)) {
        return {};
    }
    ++rowHolds_[row];
    return Lock([weak = weak_from_this(), row] {
        if (const auto locks = weak.lock()) {
            locks->releaseRow(row);
        }
    });
}

Lock RowLocks::lockAll(std::chrono::milliseconds retry) {
    if (tableHolds_ == 0 && !acquire(0, allRows, retry)) {
        return {};
    }
    ++tableHolds_;
    return Lock([weak = weak_from_this()] {
        if (const auto locks = weak.lock()) {
            locks->releaseAll();
        }
    });
}

bool RowLocks::acquire(qint64 firstRow, qint64 rows, std::chrono::milliseconds retry) {
    return platform::waitFor(
        platform::waits::record, retry,
        [&] { return file_.tryLock(rowsOffset + firstRow, rows, files::LockKind::Exclusive); }, pause);
}

void RowLocks::releaseRow(RowId row) {
    if (--rowHolds_[row] > 0) {
        return;
    }
    rowHolds_.erase(row);
    // Under a table hold the byte stays locked, and `releaseAll` frees it later.
    if (tableHolds_ == 0) {
        file_.unlock(rowsOffset + row, 1);
    }
}

void RowLocks::releaseAll() {
    if (--tableHolds_ > 0) {
        return;
    }
    // Unlocks the gaps between rows still held: with 3 and 7 held, these are 0 to 2, 4 to 6, and 8
    // onwards.
    qint64 from = 0;
    for (const auto& [row, holds] : rowHolds_) {
        if (row > from) {
            file_.unlock(rowsOffset + from, row - from);
        }
        from = row + 1;
    }
    file_.unlock(rowsOffset + from, allRows - from);
}

} // namespace table
