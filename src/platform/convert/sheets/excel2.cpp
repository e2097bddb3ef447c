// BIFF 2: one sheet as a bare run of records. A cell carries its own picture and font.

#include "platform/convert/sheets/sheet_writer.h"
#include "platform/files/bytes.h"

namespace convert {
namespace {

using files::put;

enum Record {
    Dimensions = 0x00,
    NumberCell = 0x03,
    TextCell = 0x04,
    LogicalCell = 0x05,
    Begin = 0x09,
    End = 0x0A,
    Picture = 0x1E,
    ColumnWidth = 0x24,
    Font = 0x31,
    CodePage = 0x42,
    CellFormat = 0x43,
};

// `counted` stores the length in one byte, so 255 is the most a cell can hold.
constexpr std::size_t longestText = 255;
constexpr int version = 2;
constexpr int worksheet = 0x10;
constexpr int tenPoints = 200;
constexpr int boldFont = 1;

class Excel2Writer : public SheetWriter {
public:
    explicit Excel2Writer(const Job& job) : SheetWriter(job, longestText) {}

private:
    void begin() override {
        record(Begin, words({version, worksheet}));
        record(CodePage, words({1250}));
        // Fonts are numbered by their order: the plain one is 0 and the bold one 1, which is what
        // `boldFont` refers to.
        record(Font, words({tenPoints, 0}) + counted("Arial"));
        record(Font, words({tenPoints, /* bold */ 1}) + counted("Arial"));
        const std::vector<std::string> pictures = numberPictures();
        for (const std::string& picture : pictures) {
            record(Picture, counted(picture));
        }
        // One cell format for each picture, and the heading's last.
        headingFormat_ = static_cast<int>(pictures.size());
        // Cell format and picture get the same number, which lets `write` use one value for both.
        // The 19 pictures take formats 0 to 18, and the heading gets 19.
        for (int picture = 0; picture < headingFormat_; ++picture) {
            record(CellFormat, words({0, picture}));
        }
        record(CellFormat, words({boldFont, 0}));
        for (int column = 0; column < std::ssize(columns_); ++column) {
            // The first column stands in the low byte and the last in the high one, so column 2
            // gives 0x0202. The width is in 256ths of a character.
            record(ColumnWidth, words({/* from and to */ column << 8 | column, shownWidth(columns_[column]) * 256}));
        }
        // Both ranges name their first index and the one after their last.
        record(Dimensions, words({0, rowCount_, 0, static_cast<int>(columns_.size())}));
    }

    void write(const Cell& cell) override {
        const bool heading = cell.kind == Cell::Kind::Heading;
        const int picture = pictureOf(columns_[cell.column]);
        std::string body = words({cell.row, cell.column});
        // The attributes take three bytes: the number of the cell format, then a pair of bytes
        // whose low six bits are the picture and the next two the font. A heading has 1 << 6 = 64
        // there, which is bold with picture 0.
        put<quint8>(body, heading ? headingFormat_ : picture);
        put<quint16>(body, heading ? boldFont << 6 : picture);
        switch (cell.kind) {
        // An empty cell leaves no record; the body begun above is dropped.
        case Cell::Kind::Empty: break;
        case Cell::Kind::Heading:
        case Cell::Kind::Text: record(TextCell, body + counted(cell.text)); break;
        case Cell::Kind::Number:
            put<double>(body, cell.number);
            record(NumberCell, body);
            break;
        // The low byte is the value. The high byte stays 0, which marks a logical value and not an
        // error code.
        case Cell::Kind::Logical: record(LogicalCell, body + words({cell.number != 0 ? 1 : 0})); break;
        }
    }

    void end() override { record(End); }

    int headingFormat_ = 0;
};

} // namespace

std::unique_ptr<Writer> excel2Writer(const Job& job) {
    return std::make_unique<Excel2Writer>(job);
}

} // namespace convert
