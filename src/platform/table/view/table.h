#pragma once

#include "platform/table/order/key_range.h"
#include "platform/table/order/order.h"
#include "platform/table/storage/commit.h"
#include "platform/table/view/read_ahead.h"
#include "platform/table/view/row.h"

#include <functional>
#include <map>

namespace table {

class FileStorage;

enum class Direction { Forward, Backward };

[[nodiscard]] constexpr Direction reversed(Direction direction) {
    return direction == Direction::Forward ? Direction::Backward : Direction::Forward;
}

/// A table as one session sees it: the committed rows, overlaid with those of the session's open transaction. All
/// cursors of the session on that table share it.
///
/// Every write is first staged in the overlay. Outside a transaction it is then committed at once.
class Table {
public:
    using Retry = std::chrono::milliseconds;

    struct Change {
        RowId row; ///< A provisional number that is not in use yet adds a row.
        Row content;
    };

    explicit Table(std::unique_ptr<Storage> storage);

    [[nodiscard]] Storage& storage() const { return *storage_; }
    /// Null for a table in memory.
    [[nodiscard]] FileStorage* file() const { return file_; }
    [[nodiscard]] const Schema& schema() const { return storage_->schema(); }
    /// Throws `UnknownTag`.
    [[nodiscard]] const Tag& tag(const QString& name) const;

    /// Looks once at what others have written, and not again until the result goes. Meanwhile orders hold still, and
    /// single rows are read without a latch.
    Lock holdStill();

    // Reading.

    [[nodiscard]] Row blankRow() const { return {blank_, *storage_}; }
    [[nodiscard]] std::optional<Row> read(RowId row);
    /// The same into a row of this table, whose room a search that reads many rows thus uses again. Without such a
    /// row it becomes the blank row and false is returned.
    bool readInto(RowId row, Row& into);
    [[nodiscard]] int count();
    /// Every row by its number, deleted ones too.
    void scan(const std::function<void(RowId, const RecordView&)>& visit);
    /// The row numbers after or before `from`, or from the start or the end for 0, until `visit` returns false.
    void walkNumbers(RowId from, Direction direction, const std::function<bool(RowId)>& visit);
    /// Likewise the entries of a tag within `range`.
    void walk(const Tag& tag, const KeyRange& range, const std::optional<Entry>& from, Direction direction,
              const std::function<bool(const Entry&)>& visit);
    [[nodiscard]] TagKeys& keys(const Tag& tag) { return orderOf(tag).keys(); }
    /// Counts this session's own writes and rollbacks.
    [[nodiscard]] std::uint64_t writeCount() const { return writeCount_; }

    // Writing.

    [[nodiscard]] RowId provisionalNumber() { return ++lastProvisional_; }
    /// The number that a row has now, given one that it had before it was committed.
    [[nodiscard]] RowId currentNumber(RowId row) const;
    /// A row that is not on the disk needs no lock.
    Lock lockRow(RowId row, Retry retry);
    /// Writes all or nothing. The caller holds the locks of the changed rows.
    void write(std::vector<Change> changes, Retry retry);
    /// Returns the number of the new row.
    RowId append(Row content, Retry retry);
    /// Appends without a look at unique tags, durably unless `synced` is false (see `Storage::appendUnsynced`).
    void appendUnchecked(const std::vector<Row>& rows, Retry retry, bool synced = true);
    /// The unique tag in which `content`, as this row, would repeat another row's key.
    [[nodiscard]] std::optional<QString> violatedTag(RowId row, const Row& content);
    void setTags(std::vector<Tag> tags);
    void compact(bool keepRows);

    // Transactions. The tables of a container always take part, free tables when their session asks for it.

    [[nodiscard]] bool belongsToContainer() const;
    [[nodiscard]] bool inTransaction() const { return !levels_.empty(); }
    [[nodiscard]] int levelCount() const { return static_cast<int>(levels_.size()); }
    [[nodiscard]] bool hasStagedRows() const { return !staged_.empty(); }
    void begin() { levels_.push_back(undo_.size()); }
    /// Ends the innermost level and leaves its rows to the one around it.
    void endLevel();
    void rollback();
    /// Writes the staged rows of tables of one folder, all or nothing.
    static void commit(std::vector<Table*> tables, Retry retry);

private:
    using StagedOrder = std::map<std::pair<std::string, RowId>, bool>; ///< The value says whether the row is deleted.

    [[nodiscard]] QString name() const;
    [[nodiscard]] std::optional<Row> readStored(RowId row);
    Order& orderOf(const Tag& tag);
    /// Caught up once in a hold, with the place in it where the last walk ended.
    std::pair<const Order&, std::size_t&> currentOrder(const Tag& tag);
    const StagedOrder& stagedOrder(const Tag& tag);
    void addTo(StagedOrder& order, const Tag& tag, RowId row, const Row& content);
    /// Returns false when `visit` did.
    bool walkRun(const Tag& tag, std::string_view lead, const Entry& from, Direction direction,
                 const std::function<bool(const Entry&)>& visit);
    void stage(RowId row, std::optional<Row> content);
    void checkUnique(RowId row, const Row& content);
    Lock lockAppending(Retry retry);
    [[nodiscard]] Writes prepareWrites();
    void finishCommit(RowId firstAppended);

    std::unique_ptr<Storage> storage_;
    FileStorage* file_;
    std::string blank_;
    int holds_ = 0;
    struct WalkedOrder {
        bool caughtUp = false; ///< During the present hold.
        std::size_t place = 0; ///< Where the last walk ended: only a guess, since the order may have changed since.
    };

    /// Lets every order catch up again when it is next walked.
    void releaseOrders();

    std::map<QString, WalkedOrder> walkedOrders_; ///< Never shrinks, so that a walk may keep its entry meanwhile.
    ReadAhead readAhead_;                         ///< Used only during a hold.
    std::uint64_t writeCount_ = 0;
    RowId lastProvisional_;
    std::map<RowId, RowId> renumbered_;

    std::map<RowId, Row> staged_;
    std::map<QString, StagedOrder> stagedOrders_; ///< Made on first use and patched from then on.
    std::map<RowId, Lock> stagedLocks_;
    std::vector<std::pair<RowId, std::optional<Row>>> undo_; ///< What each staged row replaced in the overlay.
    std::vector<std::size_t> levels_;                        ///< The length of `undo_` when each level began.
};

[[nodiscard]] bool isProvisional(RowId row);

} // namespace table
