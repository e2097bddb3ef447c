// The half of delmaro-query that writes reports, through a quick column layout. It takes the same arguments.

#include "platform/report/export_job.h"
#include "platform/report/quick_report.h"
#include "query/probe.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    if (argc != 5 || !report::isExportType(argv[3])) {
        std::fputs("delmaro-query: unknown output type\n", stderr);
        return 1;
    }
    // Reports need fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return bench::probe(argv[1], argv[2], [&](table::Cursor& result) {
        report::ExportJob job({result});
        if (job.setParameters(argv[4], argv[3]) != report::ExportResult::Ready) {
            throw platform::Error(platform::BadPath, argv[4]);
        }
        job.render(report::quickReport(report::quickColumns(result.schema()), report::QuickKind::Columns));
        job.finish();
    });
}
