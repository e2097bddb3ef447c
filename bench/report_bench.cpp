// A list of six columns as a PDF: against the least that Qt needs to draw the same texts, and against the usual way of
// printing a table with Qt. And the memory of lists so wide that a page is scaled down to hold thousands of rows, in
// the exports and in the preview.

#include "platform/report/export_job.h"
#include "platform/report/page_painter.h"
#include "platform/report/pager.h"
#include "platform/report/quick_report.h"
#include "platform/table/data_session.h"
#include "support/measure.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <malloc.h>

#include <cstdio>
#include <limits>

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

void exportAs(const QString& type, const report::Layout& layout, table::Cursor& rows, const QString& path) {
    report::ExportJob job({rows});
    bench::require(job.setParameters(path, type) == report::ExportResult::Ready, "the export job is ready");
    job.render(layout);
    job.finish();
}

void exportPdf(const report::Layout& layout, table::Cursor& rows, const QString& path) {
    exportAs("PDF", layout, rows, path);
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

double megabytesOf(const QByteArray& statusLine) {
    QFile status("/proc/self/status");
    bench::require(status.open(QIODevice::ReadOnly), "the process status can be read");
    const QByteArray all = status.readAll();
    return all.mid(all.indexOf(statusLine) + statusLine.size()).simplified().split(' ').front().toDouble() / 1024;
}

/// How many megabytes the process holds at most during `work` beyond what it held before. Memory that was freed
/// earlier goes back to the system first, or `work` could fill it unseen.
double peakGrowthOf(const std::function<void()>& work) {
    malloc_trim(0);
    QFile reset("/proc/self/clear_refs");
    bench::require(reset.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && reset.write("5") == 1,
                   "the peak is reset");
    const double before = megabytesOf("VmRSS:");
    work();
    return megabytesOf("VmHWM:") - before;
}

/// A list of `columns` short texts, far wider than the paper.
table::Cursor& makeWideRows(table::DataSession& session, int count, int columns) {
    std::vector<table::Field> fields;
    for (int column = 0; column < columns; ++column) {
        fields.push_back({QString("F%1").arg(column, 4, 10, QChar(u'0')), FieldType::Character, 8});
    }
    table::Cursor& rows = session.createCursor("WIDE", fields);
    std::vector<std::string> texts(static_cast<std::size_t>(columns));
    std::vector<text::Datum> values(texts.size());
    for (int n = 0; n < count; ++n) {
        for (std::size_t column = 0; column < texts.size(); ++column) {
            texts[column] = std::to_string(n) + '.' + std::to_string(column);
            values[column].text = texts[column];
        }
        rows.appendData(values);
    }
    return rows;
}

/// Run in a process of its own, so that each export's peak is its own: prints the megabytes that it added.
int measureWideExport(const QStringList& arguments) {
    const QString& type = arguments[0];
    table::DataSession session;
    table::Cursor& rows = makeWideRows(session, arguments[1].toInt(), arguments[2].toInt());
    const auto layout = report::quickReport(report::quickColumns(rows.schema()), report::QuickKind::Columns);
    const double added = peakGrowthOf([&] { exportAs(type, layout, rows, arguments[3]); });
    // With the point: printf would follow the locale that Qt set, and the parent reads the C form.
    std::puts(QByteArray::number(added, 'f', 6).constData());
    return 0;
}

/// The same for the preview: the pages that it leafs through to reach the first or the last, and the one that it
/// draws, as the window draws it at the width of a large screen.
int measureWidePreview(const QStringList& arguments) {
    table::DataSession session;
    table::Cursor& rows = makeWideRows(session, arguments[0].toInt(), arguments[1].toInt());
    const auto layout = report::quickReport(report::quickColumns(rows.schema()), report::QuickKind::Columns);
    const int page = arguments[2] == "last" ? std::numeric_limits<int>::max() : 1;
    const double added = peakGrowthOf([&] {
        report::Pager pager(layout, {rows});
        pager.goTo(page);
        QImage screen(1000, 1400, QImage::Format_RGB32);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        painter.setRenderHint(QPainter::Antialiasing);
        report::paintPage(painter, pager.page(), 120);
    });
    std::puts(QByteArray::number(added, 'f', 6).constData());
    return 0;
}

double widePreviewMemory(int rows, int columns, const QString& page) {
    const QStringList arguments{"--preview", QString::number(rows), QString::number(columns), page};
    return bench::run(QCoreApplication::applicationFilePath(), arguments).trimmed().toDouble();
}

double wideExportMemory(const QString& type, int rows, int columns, const QString& path) {
    const QStringList arguments{"--wide", type, QString::number(rows), QString::number(columns), path};
    return bench::run(QCoreApplication::applicationFilePath(), arguments).trimmed().toDouble();
}

/// Scaled down to fit the paper, a wider list puts more of its rows on each page.
void measureWideMemory(const QString& path) {
    for (const QString type : {"HTML", "PDF"}) {
        bench::print({"Report: memory, 2,407 rows of 500 columns to " + type, wideExportMemory(type, 2407, 500, path),
                      "the same with 50 columns", wideExportMemory(type, 2407, 50, path), 3, "MB"});
    }
    for (const QString type : {"HTML", "PDF"}) {
        bench::print({"Report: memory, 633 rows of 2,000 columns to " + type, wideExportMemory(type, 633, 2000, path),
                      "a bound of 200 MB", 200, 1, "MB"});
    }
    for (const QString page : {"first", "last"}) {
        bench::print({"Report: memory, preview of 500 columns, " + page + " page", widePreviewMemory(2407, 500, page),
                      "a bound of 100 MB", 100, 1, "MB"});
    }
    for (const QString page : {"first", "last"}) {
        bench::print({"Report: memory, preview of 2,000 columns, " + page + " page",
                      widePreviewMemory(2407, 2000, page), "a bound of 200 MB", 200, 1, "MB"});
    }
}

/// The layout with every text in `family`.
report::Layout inFamily(report::Layout layout, const QString& family) {
    for (report::Object& object : layout.objects) {
        if (object.hasText()) {
            object.font.face = family;
        }
    }
    return layout;
}

/// The faces of the desktop's printing package come from Type 1 files, their likenesses from TrueType ones: the same
/// report in each, as its PDF weighs.
void measureFaceSizes(table::Cursor& rows, const report::Layout& layout, const QString& path) {
    for (const auto& [family, likeness] :
         {std::pair("Times", "Liberation Serif"), {"Helvetica", "Liberation Sans"}, {"Courier", "Liberation Mono"}}) {
        const auto kilobytesIn = [&](const QString& face) {
            exportPdf(inFamily(layout, face), rows, path);
            bench::require(bench::run("pdftotext", {path, "-"}).count("Přenosný počítač") == rows.rowCount(),
                           "the PDF holds every row in " + face);
            return static_cast<double>(QFile(path).size()) / 1024;
        };
        bench::print({QString("Report: size of %1 rows in %2").arg(rows.rowCount()).arg(family), kilobytesIn(family),
                      likeness, kilobytesIn(likeness), 1.5, "KB"});
    }
}

/// Measured before anything else, while the process is still as small as its rows.
void measureMemory(const QString& path) {
    table::DataSession session;
    table::Cursor& rows = makeRows(session, "MANY", manyRows);
    const auto layout = report::quickReport(report::quickColumns(rows.schema()), report::QuickKind::Columns);
    const double exported = peakGrowthOf([&] { exportPdf(layout, rows, path); });
    const double kept = peakGrowthOf([&] {
        std::vector<report::Page> pages;
        for (report::Paginator paginator(layout, {rows}); !paginator.atEnd();) {
            pages.push_back(paginator.next().value());
        }
    });
    bench::print({"Report: memory to export 200,000 rows", exported, "keeping all pages", kept, 0.2, "MB"});
}

} // namespace

int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    if (const QStringList arguments = QCoreApplication::arguments(); arguments.value(1) == "--wide") {
        return measureWideExport(arguments.mid(2));
    }
    if (const QStringList arguments = QCoreApplication::arguments(); arguments.value(1) == "--preview") {
        return measureWidePreview(arguments.mid(2));
    }
    const QTemporaryDir folder;
    const QString path = folder.filePath("list.pdf");
    measureMemory(path);
    measureWideMemory(folder.filePath("wide"));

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
    table::Cursor& some = makeRows(session, "SOME", rowsPerPage);
    measureFaceSizes(some, report::quickReport(report::quickColumns(some.schema()), report::QuickKind::Columns), path);
}
