// BIFF 5: a workbook with one sheet, as the stream "Book" of a compound file.

#include "platform/convert/sheets/compound_file.h"
#include "platform/convert/sheets/sheet_writer.h"
#include "platform/files/bytes.h"

namespace convert {
namespace {

using files::put;

enum Record {
    End = 0x000A,
    Font = 0x0031,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    ColumnInfo = 0x007D,
    SheetEntry = 0x0085,
    CellFormat = 0x00E0,
    Dimensions = 0x0200,
    NumberCell = 0x0203,
    TextCell = 0x0204,
    LogicalCell = 0x0205,
    SheetWindow = 0x023E,
    Style = 0x0293,
    Picture = 0x041E,
    Begin = 0x0809,
};

constexpr std::size_t longestText = 255;
constexpr int version = 0x0500;
constexpr int bookPart = 0x0005;
constexpr int sheetPart = 0x0010;
// Numbers below this belong to the pictures built into the format.
constexpr int firstOwnPicture = 164;
constexpr int boldFont = 1;

// Readers expect fifteen styles and then the plain cell format. Ours follow: the heading, and one for each picture.
constexpr int styleCount = 15;
// Cell formats are numbered by the order in which `writeFormats` writes them: styles 0 to 14,
// plain 15, heading 16, pictures from 17. A date, picture 1, therefore uses format 18. Change the
// order there and these constants together.
constexpr int plainFormat = styleCount;
constexpr int headingFormat = plainFormat + 1;
constexpr int firstPictureFormat = headingFormat + 1;

class Excel5Writer : public SheetWriter {
public:
    // `file_` belongs to the base class, so it exists before `book_` and outlives it.
    explicit Excel5Writer(const Job& job) : SheetWriter(job, longestText), book_(file_, "Book") {}

private:
    void begin() override {
        beginPart(bookPart);
        record(CodePage, words({1250}));
        record(BookWindow, words({0, 0, 16000, 9000, /* scroll bars and tabs */ 0x38, 0, 0, 1, 600}));
        writeFonts();
        writeFormats();
        writeSheetEntry();
        beginPart(sheetPart);
        for (int column = 0; column < std::ssize(columns_); ++column) {
            // First and last column, the width in 256ths of a character, then the cell format for
            // cells without a record of their own.
            record(ColumnInfo, words({column, column, shownWidth(columns_[column]) * 256, plainFormat, 0, 0}));
        }
        record(Dimensions, words({0, rowCount_, 0, static_cast<int>(columns_.size()), 0}));
    }

    void beginPart(int part) { record(Begin, words({version, part, /* build and year */ 2412, 1993})); }

    void writeFonts() {
        constexpr int tenPoints = 200;
        constexpr int automaticColour = 0x7FFF;
        constexpr int centralEuropean = 238;
        // The formats refer only to fonts 0 and 1, and number 1 has to be the bold one.
        for (int font = 0; font < 4; ++font) {
            const int weight = font == boldFont ? 700 : 400;
            record(Font, words({tenPoints, 0, automaticColour, weight, 0, 0, centralEuropean}) + counted("Arial"));
        }
    }

    void writeFormats() {
        const std::vector<std::string> pictures = numberPictures();
        // Starts at 1 because "General" is built in as number 0 and needs no record.
        for (int picture = 1; picture < std::ssize(pictures); ++picture) {
            record(Picture, words({firstOwnPicture + picture}) + counted(pictures[picture]));
        }
        for (int style = 0; style < styleCount; ++style) {
            writeFormat(0, 0, true);
        }
        writeFormat(0, 0);
        writeFormat(boldFont, 0);
        for (int picture = 0; picture < std::ssize(pictures); ++picture) {
            // The numbers must match those of the picture records above: 0 stays the built-in one,
            // while the date and time, picture 2, becomes 166.
            writeFormat(0, picture == 0 ? 0 : firstOwnPicture + picture);
        }
        record(Style, words({/* built in */ 0x8000, /* "Normal" */ 0xFF00}));
    }

    // Styles and cell formats share this record. Only a cell format is marked as having its own
    // picture and font.
    void writeFormat(int font, int picture, bool style = false) {
        constexpr int atBottom = 0x0020;
        constexpr int ownPictureAndFont = 0x0C00;
        constexpr int systemColours = 0x20C0;
        record(CellFormat, words({font, picture, style ? 0xFFF5 : 0x0001, atBottom | (style ? 0 : ownPictureAndFont),
                                  systemColours, 0, 0, 0}));
    }

    /// Ends the book's own part with where the sheet starts, which is right after it.
    void writeSheetEntry() {
        // The record's type and length take four bytes, and the offset is the first field of the
        // body. The first two zeros below hold its place.
        const std::size_t offsetAt = bytes_.size() + 4;
        record(SheetEntry, words({0, 0, 0}) + counted("List1"));
        record(End);
        // Known only now that the book's part has ended. The size of `bytes_` equals the position
        // in the stream because nothing has been delivered yet: `begin` runs before the first
        // `endRow`.
        qToLittleEndian<quint32>(bytes_.size(), &bytes_[offsetAt]);
    }

    void write(const Cell& cell) override {
        const bool heading = cell.kind == Cell::Kind::Heading;
        const int format = heading ? headingFormat : firstPictureFormat + pictureOf(columns_[cell.column]);
        std::string body = words({cell.row, cell.column, format});
        switch (cell.kind) {
        case Cell::Kind::Empty: break;
        case Cell::Kind::Heading:
        case Cell::Kind::Text:
            // The length takes two bytes here, not one as in `counted`.
            put<quint16>(body, cell.text.size());
            record(TextCell, body.append(cell.text));
            break;
        case Cell::Kind::Number:
            put<double>(body, cell.number);
            record(NumberCell, body);
            break;
        case Cell::Kind::Logical: record(LogicalCell, body + words({cell.number != 0 ? 1 : 0})); break;
        }
    }

    void end() override {
        record(SheetWindow, words({/* grid, headings, zeros; selected and shown */ 0x06B6, 0, 0, 0, 0}));
        record(End);
    }

    // Nothing may go to `file_` directly, since the compound file decides where the stream's bytes
    // lie in it.
    void deliver(std::string_view bytes) override { book_.append(bytes); }
    // `commit` calls this before it commits `file_`, so the tables are in place by then.
    void close() override { book_.close(); }

    CompoundFile book_;
};

} // namespace

std::unique_ptr<Writer> excel5Writer(const Job& job) {
    return std::make_unique<Excel5Writer>(job);
}

} // namespace convert
