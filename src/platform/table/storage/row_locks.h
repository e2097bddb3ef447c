#pragma once

#include "platform/files/file.h"
#include "platform/table/lock.h"
#include "platform/table/record.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace table {

/// The locks that one session holds on one table: a byte per row, far beyond the end of the file. The operating
/// system does not count, so this does, and a row stays locked when the lock on the whole table is given up.
class RowLocks : public std::enable_shared_from_this<RowLocks> {
public:
    /// The byte before those of the rows.
    static constexpr qint64 latchOffset = qint64{1} << 50;

    explicit RowLocks(files::File& file) : file_(file) {}

    /// The latch of `Storage::latch`: only the outermost hold locks the byte, and then calls `caughtUp`. Like every
    /// lock here it may outlive its table, whose file then took the lock with it.
    Lock latch(files::LockKind kind, const std::function<void()>& caughtUp);
    Lock lockRow(RowId row, std::chrono::milliseconds retry);
    Lock lockAll(std::chrono::milliseconds retry);

private:
    [[nodiscard]] bool acquire(qint64 firstRow, qint64 rows, std::chrono::milliseconds retry);
    void releaseRow(RowId row);
    void releaseAll();

    files::File& file_;
    std::map<RowId, int> rowHolds_;
    int tableHolds_ = 0;
    int latchHolds_ = 0;
};

} // namespace table
