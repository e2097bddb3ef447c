#pragma once

#include "platform/files/file.h"
#include "platform/table/lock.h"
#include "platform/table/record.h"
#include "platform/table/tag.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace table {

class Order;

/// What all sessions of this process that have one table open share.
struct SharedState {
    std::map<QString, std::shared_ptr<Order>> orders; ///< By the name of the tag.
    std::uint64_t revision = 0;
};

/// The committed rows of a table, in a file or in memory. Records pass in and out in code page 1250.
class Storage : public MemoSource {
public:
    [[nodiscard]] virtual const Schema& schema() const = 0;
    [[nodiscard]] virtual const std::vector<Tag>& tags() const = 0;
    [[nodiscard]] SharedState& shared() const { return *shared_; }

    /// Keeps other processes from writing (or from reading too) for the length of one operation, and brings `count`
    /// up to date. Latches nest, but a shared one never becomes exclusive. Nothing that is latched may wait for a
    /// lock or look at another table, except a commit, which latches its tables in the order of their paths.
    virtual Lock latch(files::LockKind /*kind*/) {
        return Lock([] {});
    }

    [[nodiscard]] virtual RowId count() const = 0;
    /// Fills `records` with consecutive rows.
    virtual void read(RowId first, std::span<char> records) const = 0;
    /// Counts the rows that were overwritten; appending does not count.
    [[nodiscard]] virtual std::uint64_t changeCount() const = 0;
    /// Nothing when they are too many to be remembered.
    [[nodiscard]] virtual std::optional<std::vector<RowId>> changesSince(std::uint64_t changeCount) const = 0;

    // These need the exclusive latch.
    virtual void write(RowId row, std::string_view record) = 0;
    /// The rows count only once they are on the disk, so that a crash never leaves a count ahead of them.
    virtual void append(std::string_view records) = 0;
    /// For a new table that something else keeps safe until it is synced: the rows count at once, and reach the disk
    /// by the next sync. A crash before then may leave the table torn.
    virtual void appendUnsynced(std::string_view records) { append(records); }
    [[nodiscard]] virtual std::uint32_t addMemo(std::string_view text) = 0;
    virtual void sync() {}

    /// Row 0 stands for the right to append.
    virtual Lock lockRow(RowId /*row*/, std::chrono::milliseconds /*retry*/) {
        return Lock([] {});
    }
    virtual Lock lockAll(std::chrono::milliseconds /*retry*/) {
        return Lock([] {});
    }

    // These need the table for ourselves.
    virtual void setTags(std::vector<Tag> tags) = 0;
    /// Keeps the rows that are not deleted, or none.
    virtual void compact(bool keepRows) = 0;

protected:
    std::shared_ptr<SharedState> shared_ = std::make_shared<SharedState>();
};

/// Calls `visit(row, record)` for the rows from `first` on, which are read in large blocks. No latch is held meanwhile.
template <typename Visit>
void forEachRecord(Storage& storage, RowId first, Visit&& visit) {
    const int size = storage.schema().recordSize();
    // Small enough to stay in the processor's cache until it has been looked at.
    const int rowsPerBlock = std::max(1, 256 * 1024 / size);
    std::string block;
    for (RowId last = -1; last < 0 || first <= last;) {
        Lock latch = storage.latch(files::LockKind::Shared);
        last = last < 0 ? storage.count() : std::min(last, storage.count());
        const int rows = std::clamp(last - first + 1, 0, rowsPerBlock);
        block.resize(static_cast<std::size_t>(rows) * size);
        storage.read(first, block);
        latch.release();
        for (int i = 0; i < rows; ++i) {
            visit(first++, RecordView{block.data() + static_cast<std::size_t>(i) * size, &storage});
        }
    }
}

} // namespace table
