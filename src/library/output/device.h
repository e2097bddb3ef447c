#pragma once

#include "platform/report/layout.h"
#include "platform/report/source.h"

#include <array>

class QPrinter;

namespace ui {
class MainWindow;
}

namespace library {

/// Where a report goes. The values are those of the option group.
enum class Device { Screen = 1, Printer, Doc, Htm, Pdf, Rtf, Xml };

struct DeviceDescription {
    Device device;
    const char* caption;
    // These three are null for a device that is no file.
    const char* box = nullptr;
    const char* extension = nullptr;
    const char* exportType = nullptr;
};

inline constexpr std::array devices{
    DeviceDescription{Device::Screen, "O\\<brazovka"},
    DeviceDescription{Device::Printer, "\\<Tiskárna"},
    DeviceDescription{Device::Doc, "Soubor (d\\<oc)", "Txt1", ".DOC", "DOC"},
    DeviceDescription{Device::Htm, "Soubor (ht\\<m)", "TxtHtm", ".HTM", "HTML"},
    DeviceDescription{Device::Pdf, "Soubor (\\<pdf)", "TxtPdf", ".PDF", "PDF"},
    DeviceDescription{Device::Rtf, "Soubor (rtf)", "TxtRtf", ".RTF", "RTF"},
    DeviceDescription{Device::Xml, "Soubor (xml)", "TxtXML", ".XML", "XML"},
};

[[nodiscard]] constexpr const DeviceDescription& describe(Device device) {
    return devices.at(static_cast<std::size_t>(device) - 1);
}

/// A report that is ready to go to any device.
struct Printout {
    QString title;
    report::Layout layout;
    report::Source source;
};

/// Previews the report, or prints it without asking, on `printer` or else on the current one. False for a device that
/// is a file.
[[nodiscard]] bool showOrPrint(ui::MainWindow& window, Device device, const Printout& printout,
                               QPrinter* printer = nullptr);

} // namespace library
