// The sheets of 1-2-3 and Symphony. For plain values they differ only in the revision that their first record names.

#include "platform/convert/sheets/sheet_writer.h"
#include "platform/files/bytes.h"

#include <algorithm>
#include <cmath>

namespace convert {
namespace {

using files::put;

enum Record { Begin = 0x00, End = 0x01, Range = 0x06, ColumnWidth = 0x08, NumberCell = 0x0E, TextCell = 0x0F };

constexpr std::size_t longestText = 239;

// How a cell is shown. A fixed number adds its decimals.
constexpr int fixedNumber = 0x80;
constexpr int mostDecimals = 15;
constexpr int dayMonthYear = 0xF2;
constexpr int standardDisplay = 0xFF;

int revisionOf(Format format) {
    switch (format) {
    case Format::Lotus1: return 0x0404;
    case Format::Symphony10: return 0x0405;
    default: return 0x0406;
    }
}

int displayOf(const Column& column) {
    switch (column.type) {
    case text::Type::Number: return fixedNumber + std::min(column.decimals, mostDecimals);
    case text::Type::Date:
    case text::Type::DateTime: return dayMonthYear;
    default: return standardDisplay;
    }
}

class LotusWriter : public SheetWriter {
public:
    explicit LotusWriter(const Job& job) : SheetWriter(job, longestText), revision_(revisionOf(job.format)) {}

private:
    void begin() override {
        record(Begin, words({revision_}));
        record(Range, words({0, 0, static_cast<int>(columns_.size()) - 1, rowCount_ - 1}));
        for (int column = 0; column < std::ssize(columns_); ++column) {
            record(ColumnWidth, words({column}) + static_cast<char>(shownWidth(columns_[column])));
        }
    }

    void write(const Cell& cell) override {
        if (cell.kind == Cell::Kind::Empty) {
            return;
        }
        const bool isText = cell.kind == Cell::Kind::Heading || cell.kind == Cell::Kind::Text;
        std::string body;
        put<quint8>(body, isText ? standardDisplay : displayOf(columns_[cell.column]));
        body += words({cell.column, cell.row});
        if (isText) {
            body += '\''; // Aligned left.
            body += cell.text;
            flatten(body, body.size() - cell.text.size());
            record(TextCell, body + '\0');
        } else {
            // No display has both a date and a time, and readers round an afternoon up to the next day.
            const bool hasTime = columns_[cell.column].type == text::Type::DateTime;
            put<double>(body, hasTime ? std::floor(cell.number) : cell.number);
            record(NumberCell, body);
        }
    }

    void end() override { record(End); }

    int revision_;
};

} // namespace

std::unique_ptr<Writer> lotusWriter(const Job& job) {
    return std::make_unique<LotusWriter>(job);
}

} // namespace convert
