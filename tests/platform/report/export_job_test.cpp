/*
 * Runs export jobs over generated rows into a temporary folder and checks the files that come out,
 * by other programs, by their bytes, or against a file written from whole pages. The fixture's
 * rows and layout are changed first where a test needs it, and exportAs then takes a job through
 * its parameters, optional settings, rendering and finishing, in that order. The last two tests
 * repeat the same export under a failure at one operation after another and under power cuts, and
 * look at which file is left.
 */
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/report/export/document_writer.h"
#include "platform/report/export_job.h"
#include "platform/report/layout_file.h"
#include "platform/report/page_painter.h"
#include "platform/report/paginator.h"
#include "platform/report/quick_report.h"
#include "support/power_cut.h"
#include "support/processes.h"
#include "support/report_rows.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QFontInfo>

namespace report {
namespace {

using support::ReportRows;
using testing::ElementsAre;

class Export : public testing::Test {
protected:
    static constexpr int rowCount = 130;

    // Nothing is caught here, so an error thrown by a job reaches the caller, and the failure test
    // counts on that. A failed ASSERT_EQ leaves just this function: the calling test goes on
    // without a file.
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
    // Built from the schema of data.rows, so it must stay declared below data.
    Layout layout = quickReport(quickColumns(data.rows.schema()), QuickKind::Columns, "Přehled <cen>");
};

TEST_F(Export, OtherProgramsGetEveryRowBack) {
    // The bell must be gone from every format, as simplified() would not take it out of the text,
    // while the tab may come back as any white space.
    data.rows.replace("POZN", QString("zvonek\a a\ttabulátor"));
    const std::vector<QStringList> readers{{"PDF", "pdftotext", "-layout", "FILE", "-"},
                                           {"RTF", "catdoc", "-w", "-dutf-8", "FILE"},
                                           {"DOC", "catdoc", "-w", "-dutf-8", "FILE"},
                                           {"HTML", "xmllint", "--xpath", "string(//body)", "FILE"},
                                           {"XML", "xmllint", "--xpath", "string(/report)", "FILE"}};
    for (const QStringList& reader : readers) {
        SCOPED_TRACE(reader[0].toStdString());
        exportAs(reader[0]);
        // mid() makes a new list, so the replacement leaves the reader's own entry with its FILE
        // in place.
        const QStringList arguments = reader.mid(2).replaceInStrings("FILE", folder.path("OUT." + reader[0]));
        const QString text = QString::fromUtf8(support::outputOf(reader[1], arguments)).simplified();
        EXPECT_TRUE(text.contains("Přehled <cen>") && text.contains("zvonek a tabulátor"));
        qsizetype at = 0;
        for (int n = 0; n < rowCount; ++n) {
            const QString row = data.nameOf(n) + ' ' + QString::number(data.priceOf(n), 'f', 2);
            // Each search starts where the row before was found, so rows that come out in another
            // order fail as well as lost ones. simplified() has already brought the space between
            // columns down to the single one expected here.
            at = text.indexOf(row, at);
            ASSERT_GE(at, 0) << row.toStdString() << " in " << text.left(300).toStdString();
        }
    }
}

/// A desktop lists "Nimbus Sans" once for each foundry, and the foundry "URW " holds only its italic faces.
TEST_F(Export, AStoredFaceWithAFoundryIsReadAsItsFamily) {
    for (Object& object : layout.objects) {
        object.font.face = "Nimbus Sans [URW ]";
    }
    // The foundry is taken off on the way through the file, so the layout has to be saved and
    // loaded before it is exported.
    saveLayout(layout, folder.path("OLD"));
    layout = loadLayout(folder.path("OLD"));
    const Font plain = std::ranges::find(layout.objects, ObjectType::Field, &Object::type)->font;
    EXPECT_EQ(plain.face, "Nimbus Sans");
    const QFontInfo printed(nominalFont(plain));
    EXPECT_EQ(Font::familyOf(printed.family()), "Nimbus Sans");
    EXPECT_FALSE(printed.styleName().contains("Italic")) << printed.styleName().toStdString();
    exportAs("RTF");
    // An entry of an RTF font table ends with a semicolon, so this match also shows that no
    // foundry follows the family.
    EXPECT_TRUE(folder.read("OUT.RTF").contains("Nimbus Sans;}"));
    exportAs("HTML");
    EXPECT_TRUE(folder.read("OUT.HTML").contains("'Nimbus Sans'"));
}

TEST_F(Export, ReportsEachPageAndSplitsOnlyADoc) {
    std::vector<std::pair<int, int>> progress;
    exportAs("PDF", [&](ExportJob& job) {
        job.splitDocument(0);
        job.setProgress([&](int page, double percent) { progress.emplace_back(page, qRound(percent)); });
    });
    // The 130 rows fill three pages. The percentages are bounded rather than exact, except that
    // the last page must report 100.
    EXPECT_THAT(progress, ElementsAre(testing::Pair(1, testing::Lt(50)), testing::Pair(2, testing::Gt(50)),
                                      testing::Pair(3, 100)));
    // The PDF above ignored its split and kept its plain name. A DOC with a split set is numbered
    // even when it stays in one part, as here; with 0 below, the filtered rows give two.
    exportAs("DOC", [](ExportJob& job) { job.splitDocument(15); });
    EXPECT_THAT(files::listFiles(folder.path()), ElementsAre("OUT.PDF", "OUT01.DOC"));
    data.rows.setFilter("a = 'a0'");
    exportAs("DOC", [](ExportJob& job) { job.splitDocument(0); });
    EXPECT_THAT(files::listFiles(folder.path(), "OUT??.DOC"), ElementsAre("OUT01.DOC", "OUT02.DOC"));

    EXPECT_EQ(ExportJob({data.rows}).setParameters(folder.path("OUT.XLS"), "XLS"), ExportResult::BadParameters);
}

/// A list ten times as wide as the paper is scaled down to put hundreds of rows on a page, which the export hands on
/// band by band: each format must come out as it does from the whole pages.
TEST_F(Export, AWideListIsWrittenAsFromWholePages) {
    std::vector<QuickColumn> columns;
    for (int copy = 0; copy < 10; ++copy) {
        std::ranges::copy(quickColumns(data.rows.schema()), std::back_inserter(columns));
    }
    layout = quickReport(columns, QuickKind::Columns, "Široký");
    ReportRows rows(500);
    std::vector<Page> pages;
    for (Paginator paginator(layout, {rows.rows}); !paginator.atEnd();) {
        pages.push_back(paginator.next().value());
    }
    ASSERT_GE(pages.size(), 3);
    using Writer = std::unique_ptr<DocumentWriter> (*)(const Document&);
    const std::vector<std::pair<QString, Writer>> writers{
        {"HTML", htmlWriter}, {"PDF", pdfWriter}, {"RTF", rtfWriter}, {"XML", xmlWriter}};
    for (const auto& [type, writer] : writers) {
        SCOPED_TRACE(type.toStdString());
        ExportJob job({rows.rows});
        ASSERT_EQ(job.setParameters(folder.path("OUT." + type), type), ExportResult::Ready);
        job.render(layout);
        job.finish();
        {
            // The order matters: the writer is closed before the replacement is prepared and
            // committed. The block ends both objects before the file is read.
            files::Replacement file(folder.path("WHOLE." + type));
            const auto document = writer({file, layout, "OUT"});
            std::ranges::for_each(pages, [&](const Page& page) { writePage(*document, page); });
            document->close();
            file.prepare();
            file.commit();
        }
        // PDFs are compared by their extracted text, the other formats byte for byte.
        const auto contentOf = [&](const QString& stem) {
            const QString name = stem + '.' + type;
            return type == "PDF" ? support::outputOf("pdftotext", {"-raw", folder.path(name), "-"}) : folder.read(name);
        };
        const QByteArray streamed = contentOf("OUT");
        // Two empty results would also be equal, so a piece of the last rows must be there first.
        EXPECT_TRUE(streamed.contains("499"));
        EXPECT_EQ(streamed, contentOf("WHOLE"));
    }
}

// Each round fails one operation later than the last, until an export ends without meeting its
// fault. The old file is written anew each time, as an earlier round may already have replaced it.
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
            // A failure may also strike after the new file is in place, so a complete new one is
            // accepted; a partial one has neither ending. The listing at the end shows that no
            // temporary files stay behind.
            EXPECT_TRUE(left == "earlier" || left.endsWith("%%EOF") || left.endsWith("</report>")) << operation;
        }
    }
    EXPECT_THAT(files::listFiles(folder.path()), ElementsAre("OUT.PDF", "OUT.XML"));
}

TEST_F(Export, APowerCutLeavesTheEarlierFileOrTheWholeNewOne) {
    for (const QString type : {"PDF", "XML"}) {
        folder.write("OUT." + type, "earlier");
        support::atEveryPowerCut(
            folder.path(), [&] { exportAs(type); },
            [&](const support::PowerCut& cut) {
                const QByteArray left = folder.read("OUT." + type).trimmed();
                const bool isNew = left.endsWith("%%EOF") || left.endsWith("</report>");
                // While the export is under way either file may be found, but once it has ended
                // the earlier one is no longer accepted.
                EXPECT_TRUE(cut.workEnded ? isNew : isNew || left == "earlier")
                    << cut.changesMade << ' ' << cut.kept.toStdString();
            });
    }
}

} // namespace
} // namespace report
