// SYLK: one record on each line, its fields set apart by semicolons. Rows and columns count from 1.

#include "platform/convert/sheets/sheet_writer.h"

namespace convert {
namespace {

using std::to_string;

// Applied by the base class before quotes and doubled semicolons are added, so a written field can
// be longer.
constexpr std::size_t longestText = 255;

class SylkWriter : public SheetWriter {
public:
    explicit SylkWriter(const Job& job) : SheetWriter(job, longestText) {}

private:
    void line(const std::string& text) { bytes_ += text + "\r\n"; }

    void begin() override {
        line("ID;PDELMARO;N;E");
        // Nothing in these records carries a number. The `F;P` fields in `write` refer to them by
        // position from 0, so the order must stay that of `numberPictures`.
        for (const std::string& picture : numberPictures()) {
            line("P;P" + picture);
        }
        line("B;Y" + to_string(rowCount_) + ";X" + to_string(columns_.size()));
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            const std::string number = to_string(column + 1);
            // First column, last column and width: the first column at 12 characters gives `F;W1 1
            // 12`.
            line("F;W" + number + ' ' + number + ' ' + to_string(shownWidth(columns_[column])));
        }
    }

    void write(const Cell& cell) override {
        // Cells count from 0, so row 0 and column 2 become `Y1;X3`.
        const std::string place = "Y" + to_string(cell.row + 1) + ";X" + to_string(cell.column + 1);
        if (cell.kind == Cell::Kind::Number) {
            // The picture goes in a record of its own at the same place. Dates need it above all,
            // since their value is a bare day number.
            line("F;P" + to_string(pictureOf(columns_[cell.column])) + ';' + place);
        }
        if (cell.kind != Cell::Kind::Empty) {
            line("C;" + place + ";K" + valueOf(cell));
        }
    }

    static std::string valueOf(const Cell& cell) {
        if (cell.kind == Cell::Kind::Number) {
            return exactNumber(cell.number);
        }
        if (cell.kind == Cell::Kind::Logical) {
            return cell.number != 0 ? "TRUE" : "FALSE";
        }
        std::string text = "\"";
        // A single semicolon would end the field, so `a;b` is written as `a;;b`.
        appendDoubling(text, cell.text, ';');
        flatten(text, 0);
        return text + '"';
    }

    void end() override { line("E"); }
};

} // namespace

std::unique_ptr<Writer> sylkWriter(const Job& job) {
    return std::make_unique<SylkWriter>(job);
}

} // namespace convert
