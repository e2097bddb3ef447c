/*
 * Shows the dialog for choosing an output device and writes the short export to a chosen file. OK
 * copies the panel's device and file name into the public fields before it releases the window, so
 * the caller reads them after the dialog has closed, and tiskex() relies on them.
 */
#include "library/output/tiskzar.h"

#include "library/output/export_file.h"
#include "library/output/full_export.h"

#include <QBoxLayout>
#include <QShortcut>

namespace library {

tiskzar::tiskzar(Desktop& desktop, const QString& cSestava)
    : mform2(desktop, "tiskzar", "Výstup"), Tiskvystup_(new tiskvystup(*this, cSestava)) {
    auto* Cmdok1 = new cmdok;
    onClick(Cmdok1, [this] {
        if (Tiskvystup_->isComplete()) {
            Zarizeni = Tiskvystup_->device();
            TxtSoubor = Tiskvystup_->fileName();
            release();
        }
    });
    setDefaultButton(Cmdok1);
    setClosable(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new mlblnapis("**  VYBER ZAŘÍZENÍ PRO VÝSTUP  **"), 0, Qt::AlignHCenter);
    layout->addWidget(Tiskvystup_);
    layout->addStretch();
    layout->addWidget(Cmdok1, 0, Qt::AlignRight);
}

void tiskzar::allowClosing() {
    setClosable(true);
    auto* escape = new QShortcut(Qt::Key_Escape, this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    // Esc does not touch Zarizeni, so the caller finds it empty and can tell leaving from
    // choosing.
    on(escape, &QShortcut::activated, [this] { release(); });
}

// Needs a choice made with OK: value() throws when Zarizeni is empty.
void tiskzar::tiskex(const Printout& printout) const {
    if (!library::tiskex(context().messenger, printout.source, printout.layout,
                         outputPath(context().globals, TxtSoubor), describe(Zarizeni.value()).exportType)) {
        context().warn(exportRefused);
    }
}

} // namespace library
