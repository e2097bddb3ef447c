/*
 * Sends a printout to the preview or the printer and leaves file devices to the caller.
 */
#include "library/output/device.h"

#include "platform/ui/preview/report_output.h"

namespace library {

bool showOrPrint(ui::MainWindow& window, Device device, const Printout& printout, QPrinter* printer) {
    if (device == Device::Screen) {
        ui::previewReport(window, printout.layout, printout.source, {.title = printout.title, .printer = printer});
    } else if (device == Device::Printer) {
        ui::printReport(window, printout.layout, printout.source,
                        {.askForPrinter = false, .title = printout.title, .printer = printer});
    }
    // Only Screen and Printer have no `exportType`; for Pdf it is "PDF", so false comes back with
    // nothing output.
    return describe(device).exportType == nullptr;
}

} // namespace library
