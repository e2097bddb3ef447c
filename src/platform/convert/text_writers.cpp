/*
 * Writes rows as lines of text, either in columns of fixed width or with separators. Both writers
 * build a line in `line_` in code page 1250 and end it with `endLine`, which translates it,
 * appends it to the file and empties the buffer. Separators, quotes and the column names depend on
 * a `Dialect` chosen from the format.
 */
#include "platform/convert/columns.h"
#include "platform/convert/writer.h"
#include "platform/files/file.h"
#include "platform/table/cursor.h"
#include "platform/text/format.h"

#include <algorithm>

namespace convert {
namespace {

/// A file with one line for each row.
class LineWriter : public Writer {
public:
    explicit LineWriter(const Job& job)
        : columns_(columnsOf(job.source.schema())), file_(job.path), codePage_(job.codePage) {}

    void commit() override { file_.commit(); }

protected:
    // Translation waits until the line is complete, so widths and quoting are worked out on 1250
    // text, where one byte is one character.
    void endLine() {
        if (codePage_ != text::CodePage::Windows1250) {
            translate(line_, text::translation(text::CodePage::Windows1250, codePage_));
        }
        line_ += "\r\n";
        file_.append(line_);
        line_.clear();
    }

    const std::vector<Column> columns_;
    std::string line_;

private:
    files::Replacement file_;
    text::CodePage codePage_;
};

class FixedTextWriter : public LineWriter {
public:
    using LineWriter::LineWriter;

    void row(std::span<const text::Datum> values) override {
        for (std::size_t index = 0; index < values.size(); ++index) {
            const Column& column = columns_[index];
            const std::size_t start = line_.size();
            appendPlain(line_, values[index], column);
            // Pads a short value and cuts a long one, so each column takes exactly its width:
            // `abc` in a column of 5 gets two blanks.
            line_.resize(start + column.width, ' ');
            if (column.type == text::Type::Number) {
                // A number is written again over its whole column. The line ends with this column
                // at this point, so the span covers just its width.
                text::writeNumber(values[index].number, column.decimals, std::span(line_).subspan(start));
            }
        }
        flatten(line_, 0);
        endLine();
    }
};

struct Dialect {
    char separator = ',';
    bool quotesEveryText = false; ///< Otherwise only values that would be misread stand in quotes.
    bool rfc4180 = false;         ///< A line of column names comes first, and line breaks are kept, inside quotes.
};

Dialect dialectOf(Format format) {
    switch (format) {
    case Format::TextComma: return {.quotesEveryText = true};
    case Format::TextTab: return {.separator = '\t'};
    case Format::TextBlank: return {.separator = ' '};
    // Csv comes here and keeps the comma as its separator.
    default: return {.rfc4180 = true};
    }
}

class SeparatedTextWriter : public LineWriter {
public:
    explicit SeparatedTextWriter(const Job& job) : LineWriter(job), dialect_(dialectOf(job.format)) {
        // Written on construction, so a table without rows still gets its line of names.
        if (dialect_.rfc4180) {
            writeLine([&](std::size_t index) { line_ += columns_[index].name; });
        }
    }

    void row(std::span<const text::Datum> values) override {
        writeLine([&](std::size_t index) { appendValue(values[index], columns_[index]); });
    }

private:
    template <typename AppendColumn>
    void writeLine(AppendColumn appendColumn) {
        for (std::size_t index = 0; index < columns_.size(); ++index) {
            // Appends the separator no times before the first column and once before each other
            // one, so an empty value still keeps its place.
            line_.append(index > 0 ? 1 : 0, dialect_.separator);
            appendColumn(index);
        }
        endLine();
    }

    void appendValue(const text::Datum& value, const Column& column) {
        const std::size_t start = line_.size();
        appendPlain(line_, value, column);
        // Has to come before the test for quotes, which looks at the text as it will stand in the
        // file.
        if (!dialect_.rfc4180) {
            flatten(line_, start);
        }
        const std::string_view written = std::string_view(line_).substr(start);
        if ((dialect_.quotesEveryText && column.type == text::Type::Text) || wouldBeMisread(written)) {
            // `written` views `line_`, which is about to be cut and refilled, so the value is
            // copied first. With quotes, `a"b` becomes `"a""b"`.
            unquoted_ = written;
            line_.resize(start);
            line_ += '"';
            appendDoubling(line_, unquoted_, '"');
            line_ += '"';
        }
    }

    [[nodiscard]] bool wouldBeMisread(std::string_view value) const {
        if (value.empty()) {
            // Readers skip empty lines, and take several blanks for one.
            return columns_.size() == 1 || dialect_.separator == ' ';
        }
        // The separator depends on the dialect: `1,5` needs quotes between commas but not between
        // tabs. Quotes and line breaks count in all of them.
        return std::ranges::any_of(value, [separator = dialect_.separator](char byte) {
            return byte == separator || byte == '"' || byte == '\r' || byte == '\n';
        });
    }

    Dialect dialect_;
    std::string unquoted_;
};

} // namespace

std::unique_ptr<Writer> fixedTextWriter(const Job& job) {
    return std::make_unique<FixedTextWriter>(job);
}

std::unique_ptr<Writer> separatedTextWriter(const Job& job) {
    return std::make_unique<SeparatedTextWriter>(job);
}

} // namespace convert
