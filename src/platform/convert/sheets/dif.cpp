// DIF: every item is a line with two numbers and a line with a text. It has no pictures, so a date is its day number.

#include "platform/convert/sheets/sheet_writer.h"

namespace convert {
namespace {

constexpr std::size_t longestText = 255;

class DifWriter : public SheetWriter {
public:
    explicit DifWriter(const Job& job) : SheetWriter(job, longestText) {}

private:
    void item(const std::string& numbers, const std::string& text) { bytes_ += numbers + "\r\n" + text + "\r\n"; }

    void topic(const std::string& name, std::size_t number) {
        bytes_ += name + "\r\n";
        item("0," + std::to_string(number), "\"\"");
    }

    void begin() override {
        topic("TABLE", /* version */ 1);
        topic("VECTORS", columns_.size());
        topic("TUPLES", rowCount_);
        topic("DATA", 0);
    }

    void write(const Cell& cell) override {
        if (cell.column == 0) {
            item("-1,0", "BOT");
        }
        // Some readers take the format's own FALSE for true; all of them read 0 and 1.
        if (cell.kind == Cell::Kind::Number || cell.kind == Cell::Kind::Logical) {
            item("0," + exactNumber(cell.number), "V");
        } else {
            std::string text = "\"";
            appendDoubling(text, cell.text, '"');
            flatten(text, 0);
            item("1,0", text + '"');
        }
    }

    void end() override { item("-1,0", "EOD"); }
};

} // namespace

std::unique_ptr<Writer> difWriter(const Job& job) {
    return std::make_unique<DifWriter>(job);
}

} // namespace convert
