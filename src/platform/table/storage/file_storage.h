#pragma once

#include "platform/table/format/index_file.h"
#include "platform/table/format/memo_file.h"
#include "platform/table/format/table_header.h"
#include "platform/table/open_options.h"
#include "platform/table/storage/journal.h"
#include "platform/table/storage/row_locks.h"
#include "platform/table/storage/storage.h"

namespace table {

/// A table file with its memo and index files, as one session has them open.
class FileStorage final : public Storage {
public:
    /// The unit that a disk writes whole.
    static constexpr qint64 sectorSize = 512;

    /// Throws as `DataSession::open` describes.
    FileStorage(const QString& path, const OpenOptions& options);

    [[nodiscard]] const QString& path() const { return file_.path(); }
    [[nodiscard]] const QString& container() const { return header_.container; }
    [[nodiscard]] bool isExclusive() const { return exclusive_; }
    [[nodiscard]] bool isBare() const { return bare_; }
    /// A bare table keeps no log of its changes, so other users' orders would go wrong if it were written.
    [[nodiscard]] bool isWritable() const { return access_ == files::Access::Write && (exclusive_ || !bare_); }

    const Schema& schema() const override { return header_.schema; }
    const std::vector<Tag>& tags() const override { return tags_; }
    Lock latch(files::LockKind kind) override;
    RowId count() const override { return count_; }
    void read(RowId first, std::span<char> records) const override;
    void readMemo(std::uint32_t number, std::string& text) const override;
    [[nodiscard]] QString fileName() const override { return path(); }
    std::uint64_t changeCount() const override;
    std::optional<std::vector<RowId>> changesSince(std::uint64_t changeCount) const override;

    void write(RowId row, std::string_view record) override;
    void append(std::string_view records) override;
    void appendUnsynced(std::string_view records) override;
    std::uint32_t addMemo(std::string_view text) override;
    void sync() override;
    Lock lockRow(RowId row, std::chrono::milliseconds retry) override { return locks_->lockRow(row, retry); }
    Lock lockAll(std::chrono::milliseconds retry) override { return locks_->lockAll(retry); }
    void setTags(std::vector<Tag> tags) override;
    void compact(bool keepRows) override;
    void forgetContainer();

    // For a commit, under the exclusive latch.
    [[nodiscard]] QString journalKey() const;
    /// Names the journal in the header, or none for 0.
    void markJournal(std::uint64_t number);
    /// Appends, and names the journal in the one write of the header that makes the rows count: cut off, it leaves
    /// neither or both, so a table that only gains rows needs no mark on the disk before.
    void append(std::string_view records, std::uint64_t journal);
    /// Takes back what the journal named in the header, if there is one, has recorded of this table.
    void recover();
    /// Puts the old rows and the old count back, and syncs.
    void restore(const TableUndo& undo);
    /// True when the bytes in which `record` differs from the row lie within one sector of the disk, which a crash
    /// leaves old or new but never half.
    [[nodiscard]] bool writesWhole(RowId row, std::string_view record) const;

private:
    void openIndex();
    void openIndexAndContainer();
    void catchUp(files::LockKind kind);
    void writeRecords(RowId first, std::string records);
    /// Writes rows after the last one, where nobody sees them yet, and returns the count that they make.
    [[nodiscard]] RowId writeAppended(std::string_view records);
    void setCount(RowId count);

    files::Access access_ = files::Access::Write;
    bool exclusive_;
    bool bare_;
    files::File file_;
    TableHeader header_;
    std::optional<MemoFile> memos_;
    std::optional<IndexFile> index_;
    std::vector<Tag> tags_;
    std::shared_ptr<RowLocks> locks_;
    RowId count_ = -1;
};

} // namespace table
