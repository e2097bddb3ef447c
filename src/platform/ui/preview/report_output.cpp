#include "platform/ui/preview/report_output.h"

#include "platform/report/page_painter.h"
#include "platform/ui/preview/preview.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace ui {
namespace {

platform::Error printFailure(const QPrinter& printer) {
    return platform::Error(platform::CannotWrite, printer.printerName(), "Sestavu se nepodařilo předat tiskárně.");
}

/// The size of an inch at which the whole page fits the paper that the user has chosen.
double fittingResolution(const QPrinter& printer, report::Orientation orientation) {
    const QSizeF page = report::paperSize(orientation) / report::unitsPerInch;
    const QSizeF paper = printer.paperRect(QPrinter::Inch).size();
    return printer.resolution() * std::min({1.0, paper.width() / page.width(), paper.height() / page.height()});
}

void printPages(QPrinter& printer, QPainter& painter, report::Paginator& pages, bool ejectFirst) {
    const QPageRanges wanted = printer.pageRanges();
    bool sheetIsUsed = ejectFirst;
    while (const auto page = pages.next()) {
        if (!wanted.isEmpty() && !wanted.contains(page->number)) {
            continue;
        }
        if (std::exchange(sheetIsUsed, true) && !printer.newPage()) {
            throw printFailure(printer);
        }
        report::paintPage(painter, *page, fittingResolution(printer, page->orientation));
    }
}

} // namespace

void previewReport(MainWindow& window, const report::Layout& layout, const report::Source& source,
                   const PrintOptions& printing) {
    Preview(window, layout, source, printing).showModal();
}

bool isPrinterReady() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool printReport(MainWindow& window, const report::Layout& layout, const report::Source& source,
                 const PrintOptions& options) {
    const report::Paginator boundBeforeAsking(layout, source);
    if (!isPrinterReady()) {
        throw platform::Error(platform::NoPrinter);
    }
    QPrinter standard(QPrinter::HighResolution);
    report::setUpPaper(standard, layout.orientation());
    QPrinter& printer = options.printer != nullptr ? *options.printer : standard;
    printer.setPageOrientation(standard.pageLayout().orientation());
    printer.setDocName(options.title);
    if (options.askForPrinter && QPrintDialog(&printer, &window).exec() != QDialog::Accepted) {
        return false;
    }
    printOn(printer, layout, source, options.ejectFirst);
    return true;
}

void printOn(QPrinter& printer, const report::Layout& layout, const report::Source& source, bool ejectFirst) {
    report::Paginator pages(layout, source);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw printFailure(printer);
    }
    auto cancelJob = qScopeGuard([&] { printer.abort(); });
    printPages(printer, painter, pages, ejectFirst);
    cancelJob.dismiss();
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        throw printFailure(printer);
    }
}

} // namespace ui
