/*
 * Reduces table fields to name, type, width and decimals, and writes single values as text for the
 * formats that need no more. The helpers append to or change the caller's line in place, so a
 * writer can build a row in one string.
 */
#include "platform/convert/columns.h"

#include "platform/text/calendar.h"
#include "platform/text/format.h"

#include <algorithm>

namespace convert {
namespace {

int widthOf(const text::Shape& shape) {
    switch (shape.type) {
    case text::Type::Logical: return 1;
    case text::Type::Date: return text::dateWidth;
    case text::Type::DateTime: return text::dateTimeWidth;
    default: return shape.memo ? memoWidth : shape.width;
    }
}

// The date comes first in the written moment, so a smaller width yields the date alone. Zero is
// the empty date and adds nothing.
void appendMoment(std::string& line, double moment, int width) {
    if (moment != 0) {
        line.append(text::writeMoment(moment).data(), width);
    }
}

} // namespace

std::vector<Column> columnsOf(const table::Schema& schema) {
    std::vector<Column> columns;
    for (const table::Field& field : schema) {
        const text::Shape shape = field.shape();
        columns.push_back({text::encode(field.name), shape.type, widthOf(shape), shape.decimals});
    }
    return columns;
}

void appendPlain(std::string& line, const text::Datum& value, const Column& column) {
    switch (column.type) {
    case text::Type::Text: line += value.text; break;
    case text::Type::Number: text::appendNumber(line, value.number, column.decimals); break;
    case text::Type::Logical: line += value.number != 0 ? 'T' : 'F'; break;
    // A date counts days and a moment milliseconds, hence the factor.
    case text::Type::Date: appendMoment(line, value.number * text::millisecondsPerDay, text::dateWidth); break;
    case text::Type::DateTime: appendMoment(line, value.number, text::dateTimeWidth); break;
    }
}

void flatten(std::string& line, std::size_t start) {
    // Compared as unsigned: with a signed `char`, letters above 127 would be negative and be
    // blanked too. `start` must not exceed the length of the line.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    std::ranges::replace_if(std::span(line).subspan(start), isControl, ' ');
}

void appendDoubling(std::string& line, std::string_view text, char special) {
    for (const char byte : text) {
        // With a quote as `special`, a"b becomes a""b.
        line.append(byte == special ? 2 : 1, byte);
    }
}

void translate(std::string& line, const text::ByteMap& map) {
    for (char& byte : line) {
        byte = static_cast<char>(map[static_cast<unsigned char>(byte)]);
    }
}

} // namespace convert
