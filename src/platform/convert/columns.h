#pragma once

// Columns and values as the formats see them that do not know field types.

#include "platform/table/schema.h"
#include "platform/text/code_page.h"

#include <string>
#include <string_view>
#include <vector>

namespace convert {

/// How much of a memo goes into a column of fixed width.
constexpr int memoWidth = 254;

struct Column {
    std::string name;
    text::Type type;
    int width; ///< Of the longest written value.
    int decimals;
};

[[nodiscard]] std::vector<Column> columnsOf(const table::Schema& schema);

/// A text as it is, a number with a point, "T" or "F", "31.12.2026", "31.12.2026 23:59:00"; nothing for an empty date.
void appendPlain(std::string& line, const text::Datum& value, const Column& column);

/// Puts a blank for each control character from `start` on, so that a value stays on its line and in its cell.
void flatten(std::string& line, std::size_t start);

/// Appends `text` with every `special` written twice.
void appendDoubling(std::string& line, std::string_view text, char special);

/// Translates from code page 1250.
void translate(std::string& line, const text::ByteMap& map);

} // namespace convert
