/*
 * Drives the worksheet formats: values become cells, the format's overrides encode them into
 * `bytes_`, and `endRow` delivers and empties that buffer after each row. Whichever comes first, a
 * row or the commit, triggers the format's opening records and the row of names. The commit then
 * runs the closing steps in a fixed order, ending with the file itself. The free functions at the
 * end build the pieces that several formats share.
 */
#include "platform/convert/sheets/sheet_writer.h"

#include "platform/files/bytes.h"
#include "platform/table/cursor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace convert {
namespace {

constexpr double dayZero = 2'415'019; // 30.12.1899
/// Spreadsheets have no days before 1900, and do not agree on those before its March.
constexpr double firstSafeDay = 61;
constexpr int widestColumn = 60;
constexpr int mostDecimals = 15;

// Positions in the list from `numberPictures`; the two must change together. `FirstFixed` is the
// picture without decimals, and each decimal adds one.
enum Picture { General, Date, DateTime, FirstFixed };

} // namespace

// The rows are counted ahead because formats state the size of the sheet in their opening records,
// before any row has arrived. The one added is the row of names.
SheetWriter::SheetWriter(const Job& job, std::size_t longestText)
    : columns_(columnsOf(job.source.schema())), rowCount_(countRows(job.source) + 1), file_(job.path),
      longestText_(longestText) {}

void SheetWriter::row(std::span<const text::Datum> values) {
    beginOnce();
    for (int column = 0; column < std::ssize(values); ++column) {
        write(cellOf(values[column], column));
    }
    endRow();
}

void SheetWriter::commit() {
    // For a table without rows, which still gets its opening records and names.
    beginOnce();
    end();
    deliver(bytes_);
    close();
    file_.commit();
}

void SheetWriter::beginOnce() {
    // `row_` leaves 0 only when the row of names has ended, so the values start in row 1.
    if (row_ > 0) {
        return;
    }
    begin();
    for (int column = 0; column < std::ssize(columns_); ++column) {
        write({row_, column, Cell::Kind::Heading, columns_[column].name});
    }
    endRow();
}

void SheetWriter::endRow() {
    deliver(bytes_);
    bytes_.clear();
    ++row_;
}

Cell SheetWriter::cellOf(const text::Datum& value, int column) {
    using Kind = Cell::Kind;
    const text::Type type = columns_[column].type;
    if (type == text::Type::Text) {
        return {row_, column, value.text.empty() ? Kind::Empty : Kind::Text, value.text.substr(0, longestText_)};
    }
    if (type == text::Type::Logical) {
        return {row_, column, Kind::Logical, {}, value.number};
    }
    if (type == text::Type::Number) {
        // Infinities and NaN leave the cell empty.
        return {row_, column, std::isfinite(value.number) ? Kind::Number : Kind::Empty, {}, value.number};
    }
    // A date counts days and a date with time counts milliseconds, both from the same origin. Noon
    // on 1.1.2000 becomes 36526.5.
    const double perDay = type == text::Type::Date ? 1 : text::millisecondsPerDay;
    if (const double days = (value.number - dayZero * perDay) / perDay; days >= firstSafeDay) {
        return {row_, column, Kind::Number, {}, days};
    }
    // Earlier days are written as text, and a NaN also lands here because it fails the comparison.
    // The cell only views the text, so it is kept in a member that outlives this call; the next
    // such date overwrites it.
    earlyDate_.clear();
    appendPlain(earlyDate_, value, columns_[column]);
    return {row_, column, earlyDate_.empty() ? Kind::Empty : Kind::Text, earlyDate_};
}

int SheetWriter::shownWidth(const Column& column) {
    // A column 10 wide with a name of 13 characters gets 15.
    return std::min(std::max(column.width, static_cast<int>(column.name.size())) + 2, widestColumn);
}

void SheetWriter::record(int type, std::string_view body) {
    files::put<quint16>(bytes_, type);
    files::put<quint16>(bytes_, body.size());
    bytes_ += body;
}

std::vector<std::string> numberPictures() {
    // The first four match `Picture`, and the loop adds one for each decimal: two decimals give 3
    // + 2 = 5, which is "0.00".
    std::vector<std::string> pictures{"General", "dd\\.mm\\.yyyy", "dd\\.mm\\.yyyy\\ hh:mm:ss", "0"};
    for (int decimals = 1; decimals <= mostDecimals; ++decimals) {
        pictures.push_back("0." + std::string(decimals, '0'));
    }
    return pictures;
}

int pictureOf(const Column& column) {
    switch (column.type) {
    case text::Type::Number: return FirstFixed + std::min(column.decimals, mostDecimals);
    case text::Type::Date: return Date;
    case text::Type::DateTime: return DateTime;
    default: return General;
    }
}

std::string words(std::initializer_list<int> numbers) {
    std::string bytes;
    for (const int number : numbers) {
        files::put<quint16>(bytes, number);
    }
    return bytes;
}

std::string counted(std::string_view text) {
    // One byte holds the length, so the text may have 255 bytes at most.
    return static_cast<char>(text.size()) + std::string(text);
}

std::string exactNumber(double number) {
    char digits[32];
    // Without a precision, `std::to_chars` gives the shortest digits that read back exactly, and
    // it ignores the locale. The longest double needs 24 characters, so the buffer cannot
    // overflow.
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

} // namespace convert
