#pragma once

#include "library/forms/mform2.h"
#include "library/output/tiskvystup.h"

namespace library {

/// The dialog that asks where a report goes. Only OK closes it, unless the caller allows more.
class tiskzar : public mform2 {
public:
    /// `cSestava` is the report's name, without an extension.
    tiskzar(Desktop& desktop, const QString& cSestava);

    /// Lets the user leave without a choice, by the close box or Esc.
    void allowClosing();

    /// The short export: writes the report into the chosen file of the output folder, and does not open it.
    void tiskex(const Printout& printout) const;

    std::optional<Device> Zarizeni; ///< The chosen device; nothing when the dialog was closed without OK.
    QString TxtSoubor;              ///< The chosen file's name, without a folder.

private:
    tiskvystup* Tiskvystup_;
};

} // namespace library
