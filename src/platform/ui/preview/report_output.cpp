/*
 * Brings a report to the preview window or to a printer. `printReport` settles which printer is
 * used and how it is set up, then `printOn` runs the job: a paginator makes the pages and hands
 * them band by band to `PrintedPages`, which draws them straight onto the printer. When the
 * printer refuses the start, a new sheet or the end of the job, that is thrown as `CannotWrite`.
 */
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
    // The 1.0 prevents enlarging. At 600 dots per inch a page 8 inches wide on paper 6 inches wide
    // is drawn at 600 * 0.75 = 450.
    return printer.resolution() * std::min({1.0, paper.width() / page.width(), paper.height() / page.height()});
}

/// Draws the pages in the printer's range as they are made.
class PrintedPages : public report::PageSink {
public:
    PrintedPages(QPrinter& printer, QPainter& painter, bool ejectFirst)
        : printer_(printer), painter_(painter), wanted_(printer.pageRanges()), sheetIsUsed_(ejectFirst) {}

    void beginPage(int number, report::Orientation orientation) override {
        // An empty range means all pages. For a page outside the range `page_` stays empty, and
        // `add` drops its bands.
        if (!wanted_.isEmpty() && !wanted_.contains(number)) {
            return;
        }
        // The painter's start has already opened the first sheet, so a new one is asked for only
        // once that is used. With the range 3-4, page 3 takes the first sheet and page 4 a new
        // one. `ejectFirst` declares the first sheet used, which leaves it blank.
        if (std::exchange(sheetIsUsed_, true) && !printer_.newPage()) {
            throw printFailure(printer_);
        }
        page_.emplace(painter_, fittingResolution(printer_, orientation));
    }
    void add(report::PlacedBand band) override {
        if (page_) {
            page_->paint(band);
        }
    }
    void endPage() override { page_.reset(); }

private:
    QPrinter& printer_;
    QPainter& painter_;
    QPageRanges wanted_;
    bool sheetIsUsed_;
    std::optional<report::PagePainter> page_;
};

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
    // Made only for what its constructor throws, so that a faulty layout shows up before the
    // printer dialog; `printOn` makes its own.
    const report::Paginator boundBeforeAsking(layout, source);
    if (!isPrinterReady()) {
        throw platform::Error(platform::NoPrinter);
    }
    QPrinter standard(QPrinter::HighResolution);
    report::setUpPaper(standard, layout.orientation());
    QPrinter& printer = options.printer != nullptr ? *options.printer : standard;
    // A printer passed in by the caller takes over just the orientation from `standard`, not its
    // paper size.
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
    // Puts the origin at the corner of the paper, not of the printable area, to match the
    // `paperRect` used for the scale.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw printFailure(printer);
    }
    // An exception while the pages are made aborts the job; only after the last page is the guard
    // dismissed.
    auto cancelJob = qScopeGuard([&] { printer.abort(); });
    PrintedPages printed(printer, painter, ejectFirst);
    // The body is empty because `next` itself draws, through `printed`.
    while (pages.next(printed)) {
    }
    cancelJob.dismiss();
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        throw printFailure(printer);
    }
}

} // namespace ui
