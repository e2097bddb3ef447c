#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/report/export_job.h"
#include "platform/report/quick_report.h"
#include "support/processes.h"
#include "support/report_rows.h"
#include "support/temp_folder.h"
#include "support/testing.h"

namespace report {
namespace {

using testing::ElementsAre;

class Export : public testing::Test {
protected:
    static constexpr int rowCount = 130;

    void exportAs(const QString& type, const std::function<void(ExportJob&)>& setUp = {}) {
        ExportJob job({data.rows});
        ASSERT_EQ(job.setParameters(folder.path("OUT." + type), type), ExportResult::Ready);
        if (setUp) {
            setUp(job);
        }
        job.render(layout);
        job.finish();
    }

    support::TempFolder folder;
    support::ReportRows data{rowCount};
    Layout layout = quickReport(quickColumns(data.rows.schema()), QuickKind::Columns, "Přehled <cen>");
};

TEST_F(Export, OtherProgramsGetEveryRowBack) {
    data.rows.replace("POZN", QString("zvonek\a a\ttabulátor"));
    const std::vector<QStringList> readers{{"PDF", "pdftotext", "-layout", "FILE", "-"},
                                           {"RTF", "catdoc", "-w", "-dutf-8", "FILE"},
                                           {"DOC", "catdoc", "-w", "-dutf-8", "FILE"},
                                           {"HTML", "xmllint", "--xpath", "string(//body)", "FILE"},
                                           {"XML", "xmllint", "--xpath", "string(/report)", "FILE"}};
    for (const QStringList& reader : readers) {
        SCOPED_TRACE(reader[0].toStdString());
        exportAs(reader[0]);
        const QStringList arguments = reader.mid(2).replaceInStrings("FILE", folder.path("OUT." + reader[0]));
        const QString text = QString::fromUtf8(support::outputOf(reader[1], arguments)).simplified();
        EXPECT_TRUE(text.contains("Přehled <cen>") && text.contains("zvonek a tabulátor"));
        qsizetype at = 0;
        for (int n = 0; n < rowCount; ++n) {
            const QString row = data.nameOf(n) + ' ' + QString::number(data.priceOf(n), 'f', 2);
            at = text.indexOf(row, at);
            ASSERT_GE(at, 0) << row.toStdString() << " in " << text.left(300).toStdString();
        }
    }
}

TEST_F(Export, ReportsEachPageAndSplitsOnlyADoc) {
    std::vector<std::pair<int, int>> progress;
    exportAs("PDF", [&](ExportJob& job) {
        job.splitDocument(0);
        job.setProgress([&](int page, double percent) { progress.emplace_back(page, qRound(percent)); });
    });
    EXPECT_THAT(progress, ElementsAre(testing::Pair(1, testing::Lt(50)), testing::Pair(2, testing::Gt(50)),
                                      testing::Pair(3, 100)));
    exportAs("DOC", [](ExportJob& job) { job.splitDocument(15); });
    EXPECT_THAT(files::listFiles(folder.path()), ElementsAre("OUT.PDF", "OUT01.DOC"));
    data.rows.setFilter("a = 'a0'");
    exportAs("DOC", [](ExportJob& job) { job.splitDocument(0); });
    EXPECT_THAT(files::listFiles(folder.path(), "OUT??.DOC"), ElementsAre("OUT01.DOC", "OUT02.DOC"));

    EXPECT_EQ(ExportJob({data.rows}).setParameters(folder.path("OUT.XLS"), "XLS"), ExportResult::BadParameters);
}

TEST_F(Export, AFailureLeavesTheEarlierFile) {
    for (const QString type : {"PDF", "XML"}) {
        for (int operation = 1;; ++operation) {
            folder.write("OUT." + type, "earlier");
            const files::FaultInjection fault(operation, files::FaultInjection::Kind::Fail);
            const int error = support::errorNumberOf([&] { exportAs(type); });
            if (!fault.struck()) {
                break;
            }
            const QByteArray left = folder.read("OUT." + type).trimmed();
            EXPECT_NE(error, 0);
            EXPECT_TRUE(left == "earlier" || left.endsWith("%%EOF") || left.endsWith("</report>")) << operation;
        }
    }
    EXPECT_THAT(files::listFiles(folder.path()), ElementsAre("OUT.PDF", "OUT.XML"));
}

} // namespace
} // namespace report
