/*
 * Keeps rows in one buffer with the same number of bytes for each, numbers as raw doubles and
 * texts padded to their width. Memos have no fixed length and go to a separate list with its own
 * count per row. The columns must be added before the first row, because they settle these sizes.
 * After that, addRow makes room and write fills it.
 */
#include "platform/sql/row_store.h"

#include <algorithm>
#include <cstring>

namespace sql {

std::size_t RowStore::addColumn(const text::Shape& shape) {
    Q_ASSERT(size_ == 0);
    if (shape.memo) {
        columns_.push_back({Storage::Memo, memosPerRow_++});
    } else if (shape.type == text::Type::Text) {
        columns_.push_back({Storage::Text, bytesPerRow_, static_cast<std::size_t>(shape.width)});
    } else {
        columns_.push_back({Storage::Number, bytesPerRow_, sizeof(double)});
    }
    // A column starts where the row ended so far: a number and then a text of width 5 start at 0
    // and 8, and the row takes 13 bytes.
    bytesPerRow_ += columns_.back().size;
    return columns_.size() - 1;
}

std::uint32_t RowStore::addRow() {
    bytes_.extend(bytesPerRow_);
    memos_.resize(memos_.size() + memosPerRow_);
    return size_++;
}

void RowStore::write(std::uint32_t row, std::size_t column, const text::Datum& datum) {
    const Column& layout = columns_[column];
    switch (layout.storage) {
    // Copied bytewise, since a number that follows a text of width 5 is not aligned for a double.
    case Storage::Number: std::memcpy(bytes_.data() + placeOf(row, layout), &datum.number, sizeof(double)); break;
    case Storage::Memo: memos_[row * memosPerRow_ + layout.offset] = datum.text; break;
    case Storage::Text:
        char* bytes = bytes_.data() + placeOf(row, layout);
        // The copy returns how many bytes it took: "AB" in a width of 5 takes 2 and leaves 3 for
        // blanks. Longer text is cut at the width.
        std::fill(bytes + datum.text.copy(bytes, layout.size), bytes + layout.size, ' ');
        break;
    }
}

void RowStore::write(std::uint32_t row, std::span<const text::Datum> values) {
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        write(row, column, values[column]);
    }
}

text::Datum RowStore::read(std::uint32_t row, std::size_t column) const {
    const Column& layout = columns_[column];
    text::Datum datum;
    switch (layout.storage) {
    case Storage::Number: std::memcpy(&datum.number, &bytes_.view()[placeOf(row, layout)], sizeof(double)); break;
    case Storage::Memo: datum.text = memos_[row * memosPerRow_ + layout.offset]; break;
    // The text comes back at its full width, with the padding.
    case Storage::Text: datum.text = bytes_.view().substr(placeOf(row, layout), layout.size); break;
    }
    return datum;
}

void RowStore::read(std::uint32_t row, std::span<text::Datum> values) const {
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        values[column] = read(row, column);
    }
}

void RowStore::prefetch(std::uint32_t row) const {
    constexpr std::size_t cacheLine = 64;
    // One request per cache line: a row of 150 bytes is fetched at 0, 64 and 128. Memo contents
    // are not fetched.
    for (std::size_t offset = 0; offset < bytesPerRow_; offset += cacheLine) {
        __builtin_prefetch(&bytes_.view()[row * bytesPerRow_ + offset]);
    }
}

} // namespace sql
