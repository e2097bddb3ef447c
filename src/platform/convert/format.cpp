/*
 * Holds what is known of each output format in one table and answers from it: code, extension, use
 * of a code page, limits and the function that makes the writer. `writerFor` is the way into
 * writing: it looks up the format, refuses a result that is too large and only then creates the
 * writer.
 */
#include "platform/convert/format.h"

#include "platform/base/error.h"
#include "platform/convert/writer.h"
#include "platform/table/cursor.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <limits>

namespace convert {
namespace {

constexpr int unlimited = std::numeric_limits<int>::max();

struct Description {
    Format format;
    const char* code;
    const char* extension;
    bool takesCodePage;
    std::unique_ptr<Writer> (*writer)(const Job&);
    int mostColumns = unlimited;
    int mostRows = unlimited; ///< Of data: a worksheet has one more, for the column names.
};

// Limits that are left out stay `unlimited`, as the rows are for `Dbf2`, which gives only its 255
// columns.
constexpr Description formats[] = {
    {Format::Dbf, "NDB_DBF", "DBF", false, tableWriter},
    {Format::Dbf2, "ZEB2X_DBF", "DBF", true, tableWriter, 255},
    {Format::Dbase3, "ZEBBASE", "DBF", true, tableWriter, 128},
    {Format::TextFixed, "TEXT_FIXED", "TXT", true, fixedTextWriter},
    {Format::TextComma, "TEXT_COMMA", "TXT", true, separatedTextWriter},
    {Format::TextTab, "TEXT_TAB", "TXT", true, separatedTextWriter},
    {Format::TextBlank, "TEXT_BLANK", "TXT", true, separatedTextWriter},
    {Format::Csv, "CSV", "CSV", false, separatedTextWriter},
    {Format::Excel5, "EXCEL5", "XLS", false, excel5Writer, 256, 16383},
    {Format::Excel2, "EXCEL2", "XLS", false, excel2Writer, 256, 16383},
    {Format::Lotus2, "LOTUS2", "WK1", false, lotusWriter, 256, 8191},
    {Format::Lotus1, "LOTUS1", "WKS", false, lotusWriter, 256, 2047},
    {Format::Symphony12, "SYMPHONY12", "WR1", false, lotusWriter, 256, 8191},
    {Format::Symphony10, "SYMPHONY10", "WR1", false, lotusWriter, 256, 8191},
    {Format::Multiplan, "MULTI_MOD", "MOD", false, sylkWriter, 255, 4094},
    {Format::Sylk, "MULTI_SYLK", "SLK", false, sylkWriter},
    {Format::Dif, "VISICALC", "DIF", false, difWriter},
};

const Description& describe(Format format) {
    // The result of the search is used unchecked, so each `Format` that is passed in needs an
    // entry in the table.
    return *std::ranges::find(formats, format, &Description::format);
}

} // namespace

std::optional<Format> formatOf(const QString& code) {
    for (const Description& description : formats) {
        if (text::sameName(code.trimmed(), QString(description.code))) {
            return description.format;
        }
    }
    // An unknown code is no error here; the caller decides what it means.
    return std::nullopt;
}

QString extensionOf(Format format) {
    return describe(format).extension;
}

bool takesCodePage(Format format) {
    return describe(format).takesCodePage;
}

void refuseBeyond(int limit, int count, const QString& things, const QString& path) {
    // A count equal to the limit still fits: `Excel5` takes 16383 rows and refuses 16384.
    if (count > limit) {
        const QString text = "Soubor '%1' nelze vytvořit: zvolený formát pojme nejvýše %2 %3, výsledek jich má %4.";
        throw platform::Error(platform::FormatLimit, path,
                              text.arg(path, QString::number(limit), things, QString::number(count)));
    }
}

std::unique_ptr<Writer> writerFor(const Job& job) {
    const Description& description = describe(job.format);
    refuseBeyond(description.mostColumns, job.source.schema().size(), "položek", job.path);
    // `rowCount()` may include deleted rows, which are not written. The scan by `countRows` is
    // therefore made only when that number is too high: 17000 rows of which 1000 are deleted still
    // fit into `Excel5`.
    if (job.source.rowCount() > description.mostRows) {
        refuseBeyond(description.mostRows, countRows(job.source), "záznamů", job.path);
    }
    return description.writer(job);
}

} // namespace convert
