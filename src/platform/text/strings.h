#pragma once

#include <QString>

#include <string_view>

namespace text {

// Only blanks are trimmed: they are what fields are padded with.
[[nodiscard]] QString rtrim(QStringView text);
[[nodiscard]] QString ltrim(QStringView text);
[[nodiscard]] QString alltrim(QStringView text);
[[nodiscard]] std::string_view rtrimBytes(std::string_view bytes);

/// True for nothing but blanks, tabs and line ends.
[[nodiscard]] bool isBlank(std::string_view bytes);

/// Exactly `width` characters: filled with blanks on the right, or cut there.
[[nodiscard]] QString padRight(QStringView text, int width);

/// Names of tables, fields, tags and forms are the same whatever their letter case.
[[nodiscard]] inline bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace text
