#pragma once

#include "platform/base/large_buffer.h"
#include "platform/text/value.h"

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

namespace sql {

/// Rows packed in memory.
class RowStore {
public:
    /// Returns the column's number. All columns come before the first row.
    std::size_t addColumn(const text::Shape& shape);

    /// Returns the number of the new row, from 0. Each of its cells must be written before it is read.
    std::uint32_t addRow();
    [[nodiscard]] std::uint32_t size() const { return size_; }

    /// A text is padded or cut to the width of its column.
    void write(std::uint32_t row, std::size_t column, const text::Datum& datum);
    /// Writes the first values, one for each column.
    void write(std::uint32_t row, std::span<const text::Datum> values);
    /// A text stays valid until the store changes.
    [[nodiscard]] text::Datum read(std::uint32_t row, std::size_t column) const;
    void read(std::uint32_t row, std::span<text::Datum> values) const;
    /// Asks the processor to fetch a row that will be read soon.
    void prefetch(std::uint32_t row) const;

private:
    enum class Storage { Number, Text, Memo };
    struct Column {
        Storage storage = Storage::Number;
        std::size_t offset = 0; ///< Among the bytes of a row; for a memo, among its memos.
        std::size_t size = 0;
    };

    [[nodiscard]] std::size_t placeOf(std::uint32_t row, const Column& column) const {
        return row * bytesPerRow_ + column.offset;
    }

    std::vector<Column> columns_;
    std::size_t bytesPerRow_ = 0;
    std::size_t memosPerRow_ = 0;
    std::uint32_t size_ = 0;
    platform::LargeBuffer bytes_;
    std::deque<std::string> memos_;
};

} // namespace sql
