// delmaro-query DIR STATEMENT TYPE FILE
//
// A developer's probe: runs one SELECT over the tables of a folder and writes the result to exactly FILE, in an output
// type such as CSV, EXCEL5 or NDB_DBF, or as a report in PDF, HTML, RTF, XML or DOC.

#include "platform/base/error.h"
#include "platform/convert/convert.h"
#include "platform/report/export_job.h"
#include "platform/report/quick_report.h"
#include "platform/sql/select.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

void writeReport(table::Cursor& result, const QString& type, const QString& path) {
    report::ExportJob job({result});
    if (job.setParameters(path, type) != report::ExportResult::Ready) {
        throw platform::Error(platform::BadPath, path);
    }
    job.render(report::quickReport(report::quickColumns(result.schema()), report::QuickKind::Columns));
    job.finish();
}

void query(const QString& folder, const QString& statement, const QString& type, const QString& path) {
    const auto format = convert::formatOf(type);
    if (!format && !report::isExportType(type)) {
        throw platform::Error(platform::BadArgument, type, QString("Neznámý typ výstupu '%1'.").arg(type));
    }
    table::DataSession session;
    table::Cursor& result = sql::select(session, statement, "_RESULT", {folder});
    if (format) {
        convert::write(result, *format, path);
    } else {
        writeReport(result, type, path);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fputs("usage: delmaro-query DIR STATEMENT TYPE FILE\n", stderr);
        return 1;
    }
    // Reports need fonts, but no display.
    std::optional<QGuiApplication> application;
    if (report::isExportType(argv[3])) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(argc, argv);
    }
    try {
        query(argv[1], argv[2], argv[3], argv[4]);
        return 0;
    } catch (const platform::Error& error) {
        std::fprintf(stderr, "delmaro-query: error %d: %s\n", error.number(), error.what());
        return 1;
    }
}
