#include "platform/table/view/row.h"

#include "platform/table/format/field_codec.h"
#include "platform/table/storage/storage.h"

#include <algorithm>

namespace table {
namespace {

/// A number that no stored memo has.
std::uint32_t newMemoNumber(const Field& field) {
    // Offsets differ between fields, so each memo field gets its own number: offset 12 gives
    // 0x8000000C.
    return 0x8000'0000U + static_cast<std::uint32_t>(field.offset);
}

} // namespace

void Row::readMemo(std::uint32_t number, std::string& text) const {
    if (const auto found = newMemos_.find(number); found != newMemos_.end()) {
        text = found->second;
    } else {
        storedMemos_->readMemo(number, text);
    }
}

void Row::set(const Field& field, const text::Datum& value) {
    if (field.type != FieldType::Memo) {
        writeField(field, value, bytes_.data());
    } else if (value.text.empty()) {
        // The text must go as well as the number, since `storeMemos` goes by the kept texts and
        // would point the record to it again.
        newMemos_.erase(newMemoNumber(field));
        writeMemoNumber(field, 0, bytes_.data());
    } else if (std::string old; view().read(field, old).text != value.text) {
        // Stored memos are never overwritten, so writing the same text again would only make the file grow.
        newMemos_[newMemoNumber(field)] = value.text;
        writeMemoNumber(field, newMemoNumber(field), bytes_.data());
    }
}

void Row::copy(const Field& field, const char* from) {
    std::copy_n(from, field.width, bytes_.data() + field.offset);
}

std::string Row::storeMemos(Storage& storage) const {
    std::string record = bytes_;
    if (newMemos_.empty()) {
        return record;
    }
    for (const Field& field : storage.schema()) {
        if (const auto found = newMemos_.find(newMemoNumber(field)); found != newMemos_.end()) {
            writeMemoNumber(field, storage.addMemo(found->second), record.data());
        }
    }
    return record;
}

} // namespace table
