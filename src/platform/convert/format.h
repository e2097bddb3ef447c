#pragma once

#include <QString>

#include <optional>

namespace convert {

enum class Format {
    Dbf,       ///< The platform's own table format.
    Dbf2,      ///< "DBF 2.x": a date and time becomes a date, every number a written one.
    Dbase3,    ///< The same, and a memo becomes a text of 254 characters at most.
    TextFixed, ///< Columns of fixed width, without separators.
    TextComma, ///< Commas between values, texts in quotes.
    TextTab,   ///< Tabs between values.
    TextBlank, ///< Blanks between values.
    Csv,       ///< RFC 4180, with a row of column names.
    Excel5,    ///< This and all that follow are worksheets, whose first row holds the column names.
    Excel2,
    Lotus2, ///< In these four a date and time becomes a date.
    Lotus1,
    Symphony12,
    Symphony10,
    Multiplan, ///< Written as SYLK: the program's own file format was never published, and it opens SYLK.
    Sylk,
    Dif,
};

/// The format of an output-type code such as "EXCEL5", whatever its letter case and the blanks around it. Nothing for
/// the types that are no conversion.
[[nodiscard]] std::optional<Format> formatOf(const QString& code);

/// The usual extension, in capitals and without the point.
[[nodiscard]] QString extensionOf(Format format);

/// True where the user chooses the code page. The other formats are always written in 1250.
[[nodiscard]] bool takesCodePage(Format format);

} // namespace convert
