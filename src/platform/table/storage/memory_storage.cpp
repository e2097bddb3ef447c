/*
 * Keeps the rows of a table back to back in one buffer, so a row is found by its number times the
 * record size. Overwriting, appending and compacting raise the shared revision, while new tags and
 * compacting drop the shared orders.
 */
#include "platform/table/storage/memory_storage.h"

namespace table {

void MemoryStorage::read(RowId first, std::span<char> records) const {
    // Rows count from 1: with records of 20 bytes, row 3 starts at byte 40.
    records_.view().copy(records.data(), records.size(), (first - 1) * recordSize_);
}

std::optional<std::vector<RowId>> MemoryStorage::changesSince(std::uint64_t changeCount) const {
    // The count is an index into the list: after five writes, a caller that had seen 3 gets the
    // last two rows.
    return std::vector(changes_.begin() + static_cast<std::ptrdiff_t>(changeCount), changes_.end());
}

void MemoryStorage::write(RowId row, std::string_view record) {
    record.copy(records_.data() + (row - 1) * recordSize_, recordSize_);
    changes_.push_back(row);
    ++shared_->revision;
}

void MemoryStorage::append(std::string_view records) {
    records_.append(records);
    ++shared_->revision;
}

std::uint32_t MemoryStorage::addMemo(std::string_view text) {
    memos_.emplace_back(text);
    return static_cast<std::uint32_t>(memos_.size());
}

void MemoryStorage::setTags(std::vector<Tag> tags) {
    tags_ = std::move(tags);
    shared_->orders.clear();
}

void MemoryStorage::compact(bool keepRows) {
    platform::LargeBuffer kept;
    for (std::size_t at = 0; keepRows && at < records_.size(); at += recordSize_) {
        if (!RecordView{records_.data() + at}.deleted()) {
            kept.append(records_.view().substr(at, recordSize_));
        }
    }
    records_ = std::move(kept);
    // Kept records still hold their memo numbers, which are positions in the list, so the memos go
    // only when all rows go.
    if (!keepRows) {
        memos_.clear();
    }
    shared_->orders.clear();
    ++shared_->revision;
}

} // namespace table
