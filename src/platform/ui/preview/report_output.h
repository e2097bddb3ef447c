#pragma once

// A report on the screen and on paper. Both throw what binding the layout throws (`UnknownName` for a missing field)
// before any window opens.

#include "platform/report/layout.h"
#include "platform/report/source.h"

class QPrinter;

namespace ui {

class MainWindow;

struct PrintOptions {
    /// Opens the system's printer dialog first. Without it the default printer is used.
    bool askForPrinter = true;
    bool ejectFirst = false;     ///< A blank sheet goes before the report.
    QString title;               ///< The name of the print job.
    QPrinter* printer = nullptr; ///< One whose paper the user has set up.
};

/// Shows the pages in a modal window and waits until it is closed. Its print button prints with `printing`, whose
/// title also names the window.
void previewReport(MainWindow& window, const report::Layout& layout, const report::Source& source,
                   const PrintOptions& printing = {});

/// Whether a printer is installed.
[[nodiscard]] bool isPrinterReady();

/// False when the user cancelled. Throws `NoPrinter` when there is nothing to print on, `CannotWrite` when the job
/// fails.
bool printReport(MainWindow& window, const report::Layout& layout, const report::Source& source,
                 const PrintOptions& options = {});

/// One job on a printer that is already chosen, with its page range.
void printOn(QPrinter& printer, const report::Layout& layout, const report::Source& source, bool ejectFirst);

} // namespace ui
