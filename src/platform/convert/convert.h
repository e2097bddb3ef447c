#pragma once

#include "platform/base/progress.h"
#include "platform/convert/format.h"
#include "platform/text/code_page.h"

#include <QString>

namespace table {
class Cursor;
}

namespace convert {

/// Writes every row of `source` that is not deleted, by row number, to exactly `path`. `codePage` counts only where the
/// format `takesCodePage`. Rows are streamed, and a file of that name stays as it is unless the new one is whole.
///
/// Rows are never dropped: a result with more rows or columns than the format holds throws `FormatLimit`, whose text
/// gives the limit. A text that is longer than the format's cell is cut.
void write(const table::Cursor& source, Format format, const QString& path,
           text::CodePage codePage = text::CodePage::Windows1250, const platform::Progress& progress = {});

} // namespace convert
