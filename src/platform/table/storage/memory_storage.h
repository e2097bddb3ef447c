/*
 * Holds a whole table in the memory of the process. Its latches and row locks are the inherited
 * ones, which do nothing.
 */
#pragma once

#include "platform/base/large_buffer.h"
#include "platform/table/storage/storage.h"

namespace table {

class MemoryStorage : public Storage {
public:
    // The record size is taken from the member, since the parameter has been moved from; the
    // schema must therefore stay declared before it.
    explicit MemoryStorage(Schema schema) : schema_(std::move(schema)), recordSize_(schema_.recordSize()) {}

    const Schema& schema() const override { return schema_; }
    const std::vector<Tag>& tags() const override { return tags_; }
    // Derived from the buffer, so whole records must be appended.
    RowId count() const override { return static_cast<RowId>(records_.size() / recordSize_); }
    void read(RowId first, std::span<char> records) const override;
    // Numbers start at 1; 0 must not be asked for.
    void readMemo(std::uint32_t number, std::string& text) const override { text = memos_[number - 1]; }
    std::uint64_t changeCount() const override { return changes_.size(); }
    std::optional<std::vector<RowId>> changesSince(std::uint64_t changeCount) const override;

    void write(RowId row, std::string_view record) override;
    void append(std::string_view records) override;
    std::uint32_t addMemo(std::string_view text) override;
    void setTags(std::vector<Tag> tags) override;
    void compact(bool keepRows) override;

private:
    Schema schema_;
    std::size_t recordSize_;
    std::vector<Tag> tags_;
    platform::LargeBuffer records_;
    std::vector<std::string> memos_;
    // Gains one entry per overwrite and is never shortened, so its size serves as the change
    // count.
    std::vector<RowId> changes_;
};

} // namespace table
