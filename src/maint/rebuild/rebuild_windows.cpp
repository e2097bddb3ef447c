/*
 * Gives the database rebuild and the index rebuild a modal window each, with a title over the
 * progress panel. The base class starts the work once the window is shown, and the steps come back
 * through report_ to the panel.
 */
#include "maint/rebuild/rebuild_windows.h"

#include "library/controls/controls.h"
#include "maint/store/q_index.h"

#include <QVBoxLayout>

namespace maint {

// A step is reported as it begins, so the first of seven shows 14 % and the last 100 % while it
// still runs.
RebuildWindow::RebuildWindow(library::Desktop& desktop, host::RegisterData& data, const QString& name,
                             const QString& title)
    : WorkWindow(desktop, name, desktop.context.globals.cPrgNaz), target_{desktop.context, data}, Teplo(new teplomer),
      report_([this](int step, const QString& stepTitle, int total) { Teplo->Update(step, stepTitle, total); }) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addWidget(new library::mlblnapis(title), 0, Qt::AlignHCenter);
    layout->addWidget(Teplo);
}

reindex::reindex(library::Desktop& desktop, host::RegisterData& data)
    : RebuildWindow(desktop, data, "reindex", " O B N O V A   D A T A B Á Z E  ") {}

bool reindex::work() {
    return rebuildData(target_, report_);
}

index::index(library::Desktop& desktop, host::RegisterData& data)
    : RebuildWindow(desktop, data, "index", " R E I N D E X A C E    D A T  ") {}

bool index::work() {
    // The store's reindex opens a second modal window over this one, and its failure makes this
    // result false too.
    return rebuildIndexes(
        target_, [this] { return Q_INDEX(desktop()).run(); }, report_);
}

} // namespace maint
