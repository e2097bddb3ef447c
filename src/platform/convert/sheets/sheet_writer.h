#pragma once

#include "platform/convert/columns.h"
#include "platform/convert/writer.h"
#include "platform/files/file.h"

#include <string>
#include <string_view>
#include <vector>

namespace convert {

struct Cell {
    enum class Kind { Empty, Heading, Text, Number, Logical };

    int row = 0; ///< From 0, like the column.
    int column = 0;
    Kind kind = Kind::Empty;
    std::string_view text;
    double number = 0; ///< A date counts its days from the turn of 1900, and a time is their fraction.
};

/// What all worksheets share: rows become cells, under a row of column names. A format encodes them into `bytes_`.
class SheetWriter : public Writer {
public:
    void row(std::span<const text::Datum> values) final;
    void commit() final;

protected:
    SheetWriter(const Job& job, std::size_t longestText);

    virtual void begin() = 0;
    virtual void write(const Cell& cell) = 0;
    virtual void end() = 0;
    /// Takes `bytes_` to the file. A format that wraps them does it differently.
    virtual void deliver(std::string_view bytes) { file_.append(bytes); }
    /// After the last delivery.
    virtual void close() {}

    /// In characters, with room for the column's name.
    [[nodiscard]] static int shownWidth(const Column& column);
    /// A record of the binary formats: its type, its length and `body`.
    void record(int type, std::string_view body = {});

    const std::vector<Column> columns_;
    const int rowCount_; ///< With the row of names.
    files::Replacement file_;
    std::string bytes_;

private:
    [[nodiscard]] Cell cellOf(const text::Datum& value, int column);
    void beginOnce();
    void endRow();

    std::size_t longestText_;
    int row_ = 0;
    std::string earlyDate_;
};

/// The pictures by which spreadsheets show numbers and dates. A file lists them all and refers to them by position.
[[nodiscard]] std::vector<std::string> numberPictures();
[[nodiscard]] int pictureOf(const Column& column);

/// Sixteen-bit numbers, of which the binary formats mostly consist.
[[nodiscard]] std::string words(std::initializer_list<int> numbers);
/// A text after one byte that holds its length.
[[nodiscard]] std::string counted(std::string_view text);

/// The shortest text that is read back as the same number, for the formats that are text.
[[nodiscard]] std::string exactNumber(double number);

} // namespace convert
