// A list of six columns as a PDF: against the least that Qt needs to draw the same texts, and against the usual way of
// printing a table with Qt.

#include "platform/report/export_job.h"
#include "platform/report/page_painter.h"
#include "platform/report/pager.h"
#include "platform/report/quick_report.h"
#include "platform/table/data_session.h"
#include "support/measure.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <sys/resource.h>

namespace {

using table::FieldType;

constexpr int listRows = 10'000;
constexpr int manyRows = 200'000;
constexpr int rowsPerPage = 56;

table::Cursor& makeRows(table::DataSession& session, const QString& alias, int count) {
    table::Cursor& rows = session.createCursor(alias, {{"CISLO", FieldType::Character, 10},
                                                       {"NAZEV", FieldType::Character, 28},
                                                       {"OSOBA", FieldType::Character, 20},
                                                       {"DATUM", FieldType::Date},
                                                       {"KUSU", FieldType::Numeric, 5},
                                                       {"CENA", FieldType::Numeric, 12, 2}});
    for (int n = 0; n < count; ++n) {
        rows.append({{"CISLO", QString("HW%1").arg(n, 6, 10, QChar(u'0'))},
                     {"NAZEV", QString("Přenosný počítač %1").arg(n % 977)},
                     {"OSOBA", QString("Dvořáková Žofie %1").arg(n % 53)},
                     {"DATUM", QDate(2020, 1, 1).addDays(n % 2000)},
                     {"KUSU", n % 17},
                     {"CENA", n % 9973 * 7.31}});
    }
    return rows;
}

std::vector<QStringList> textsOf(table::Cursor& rows) {
    std::vector<QStringList> texts;
    for (rows.first(); !rows.atEnd(); rows.next()) {
        QStringList& row = texts.emplace_back();
        for (int field = 0; field < rows.schema().size(); ++field) {
            row << rows.value(field).toString();
        }
    }
    return texts;
}

void exportPdf(const report::Layout& layout, table::Cursor& rows, const QString& path) {
    report::ExportJob job({rows});
    bench::require(job.setParameters(path, "PDF") == report::ExportResult::Ready, "the export job is ready");
    job.render(layout);
    job.finish();
}

void drawBare(const std::vector<QStringList>& texts, const QString& path) {
    constexpr std::array columns{500, 1400, 3700, 5400, 6400, 7000};
    QPdfWriter pdf(path);
    QPainter painter(&pdf);
    painter.setFont(QFont("Arial", 8));
    for (std::size_t n = 0; n < texts.size(); ++n) {
        if (n > 0 && n % rowsPerPage == 0) {
            pdf.newPage();
        }
        for (std::size_t column = 0; column < columns.size(); ++column) {
            painter.drawText(columns[column], 600 + 225 * static_cast<int>(n % rowsPerPage),
                             texts[n][static_cast<qsizetype>(column)]);
        }
    }
}

void printDocument(const std::vector<QStringList>& texts, const QString& path) {
    QString html = "<table>";
    for (const QStringList& row : texts) {
        html += "<tr><td>" + row.join("</td><td>") + "</td></tr>";
    }
    QTextDocument document;
    document.setDefaultFont(QFont("Arial", 8));
    document.setHtml(html + "</table>");
    QPdfWriter pdf(path);
    document.print(&pdf);
}

void showFirstPage(const report::Layout& layout, table::Cursor& rows) {
    const report::Pager pager(layout, {rows});
    QImage screen(1000, 1400, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    painter.setRenderHint(QPainter::Antialiasing);
    report::paintPage(painter, pager.page(), 120);
}

/// How many megabytes `work` adds to the most memory that the process has ever held.
double peakGrowthOf(const std::function<void()>& work) {
    const auto peak = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_maxrss) / 1024;
    };
    const double before = peak();
    work();
    return peak() - before;
}

/// Measured before anything else, while the process is still as small as its rows.
void measureMemory(const QString& path) {
    table::DataSession session;
    table::Cursor& rows = makeRows(session, "MANY", manyRows);
    const auto layout = report::quickReport(report::quickColumns(rows.schema()), report::QuickKind::Columns);
    const double exported = peakGrowthOf([&] { exportPdf(layout, rows, path); });
    const double kept = peakGrowthOf([&] { report::Pager(layout, {rows}, manyRows).goTo(manyRows); });
    bench::print({"Report: memory to export 200,000 rows", exported, "keeping all pages", exported + kept, 0.2, "MB"});
}

} // namespace

int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    const QTemporaryDir folder;
    const QString path = folder.filePath("list.pdf");
    measureMemory(path);

    table::DataSession session;
    table::Cursor& rows = makeRows(session, "LIST", listRows);
    const auto layout = report::quickReport(report::quickColumns(rows.schema()), report::QuickKind::Columns);
    const auto texts = textsOf(rows);

    const double ours = bench::bestOf(3, [&] { exportPdf(layout, rows, path); });
    bench::require(bench::run("pdftotext", {path, "-"}).count("HW0") == listRows, "the PDF holds every row");
    const QString work = "Report: 10,000 rows of six columns to PDF";
    bench::print({work, ours, "a bare QPainter loop", bench::bestOf(3, [&] { drawBare(texts, path); }), 1.5});
    bench::print({work, ours, "a QTextDocument table", bench::bestOf(1, [&] { printDocument(texts, path); }), 0.1});
    bench::print({"Report: the preview's first page", bench::bestOf(3, [&] { showFirstPage(layout, rows); }),
                  "our export of all pages", ours, 0.1});
}
