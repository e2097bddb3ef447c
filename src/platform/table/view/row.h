#pragma once

#include "platform/table/record.h"

#include <map>

namespace table {

class Storage;

/// A copy of one row that can be changed. The memos that it is given stay with it until it is stored.
class Row : public MemoSource {
public:
    Row(std::string bytes, const MemoSource& storedMemos) : bytes_(std::move(bytes)), storedMemos_(&storedMemos) {}

    [[nodiscard]] RecordView view() const { return {bytes_.data(), this}; }
    void readMemo(std::uint32_t number, std::string& text) const override;

    void set(const Field& field, const text::Datum& value);
    /// Copies a field of the same type and size byte for byte, so that a blank number stays blank.
    void copy(const Field& field, const char* from);
    void setDeleted(bool deleted) { bytes_[0] = deleted ? '*' : ' '; }
    /// Becomes a stored record of the same table, in the room that it has already.
    void assign(std::string_view record) {
        bytes_.assign(record);
        newMemos_.clear();
    }

    /// Stores the new memos and returns the record that points to them. Needs the exclusive latch.
    [[nodiscard]] std::string storeMemos(Storage& storage) const;

    friend bool operator==(const Row& a, const Row& b) { return a.bytes_ == b.bytes_ && a.newMemos_ == b.newMemos_; }

private:
    std::string bytes_;
    const MemoSource* storedMemos_;
    std::map<std::uint32_t, std::string> newMemos_; ///< By the numbers that stand for them in the record.
};

} // namespace table
