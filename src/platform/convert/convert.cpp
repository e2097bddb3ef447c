/*
 * Streams the rows of a cursor into the writer of the chosen format. The writer is made first,
 * which also checks the format's limits, then gets one `row` call per record and finally `commit`,
 * which an exception on the way skips.
 */
#include "platform/convert/convert.h"

#include "platform/convert/writer.h"
#include "platform/table/cursor.h"
#include "platform/text/strings.h"

namespace convert {
namespace {

constexpr int rowsPerReport = 4096;

} // namespace

int countRows(const table::Cursor& source) {
    int count = 0;
    source.scan([&](table::RowId, const table::RecordView&) { ++count; });
    return count;
}

void write(const table::Cursor& source, Format format, const QString& path, text::CodePage codePage,
           const platform::Progress& progress) {
    const auto writer =
        writerFor({source, format, path, takesCodePage(format) ? codePage : text::CodePage::Windows1250});
    const std::vector<table::Field>& fields = source.schema().fields();
    std::vector<text::Datum> values(fields.size());
    // One buffer for each column, so that reading one memo does not overwrite another of the same
    // row.
    std::vector<std::string> memos(fields.size());
    const int total = source.rowCount();
    int done = 0;
    source.scan([&](table::RowId, const table::RecordView& record) {
        // Reports before rows 1, 4097, 8193 and so on, with the number of rows already written: 0,
        // 4096, 8192.
        if (progress && done++ % rowsPerReport == 0) {
            progress(done - 1, total);
        }
        for (std::size_t column = 0; column < fields.size(); ++column) {
            values[column] = record.read(fields[column], memos[column]);
            values[column].text = text::rtrimBytes(values[column].text);
        }
        writer->row(values);
    });
    writer->commit();
    // The scan may deliver fewer rows than `total`, so the end is reported separately.
    if (progress) {
        progress(total, total);
    }
}

} // namespace convert
