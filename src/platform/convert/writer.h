#pragma once

// What every format implements, and the list of those that do.

#include "platform/convert/format.h"
#include "platform/text/code_page.h"
#include "platform/text/value.h"

#include <memory>
#include <span>

namespace table {
class Cursor;
}

namespace convert {

struct Job {
    const table::Cursor& source;
    Format format;
    QString path;
    text::CodePage codePage;
};

/// One file in the making. Without `commit` it leaves nothing behind.
class Writer {
public:
    virtual ~Writer() = default;

    /// One value per column. Texts are in code page 1250 and come without trailing blanks.
    virtual void row(std::span<const text::Datum> values) = 0;
    virtual void commit() = 0;
};

/// The writer of the job's format.
[[nodiscard]] std::unique_ptr<Writer> writerFor(const Job& job);

// One for each family of formats.
[[nodiscard]] std::unique_ptr<Writer> tableWriter(const Job& job);
[[nodiscard]] std::unique_ptr<Writer> fixedTextWriter(const Job& job);
[[nodiscard]] std::unique_ptr<Writer> separatedTextWriter(const Job& job);
[[nodiscard]] std::unique_ptr<Writer> excel5Writer(const Job& job);
[[nodiscard]] std::unique_ptr<Writer> excel2Writer(const Job& job);
[[nodiscard]] std::unique_ptr<Writer> lotusWriter(const Job& job);
[[nodiscard]] std::unique_ptr<Writer> sylkWriter(const Job& job);
[[nodiscard]] std::unique_ptr<Writer> difWriter(const Job& job);

/// Throws `FormatLimit` when the result has more `things` than the format of the file `path` holds.
void refuseBeyond(int limit, int count, const QString& things, const QString& path);

/// The rows that `source` will deliver.
[[nodiscard]] int countRows(const table::Cursor& source);

} // namespace convert
