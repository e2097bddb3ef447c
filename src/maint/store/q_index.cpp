/*
 * Reindexes the definition store in a modal window with two bars, one for the deleting and one for
 * the rebuilding, and refuses to start when there is no room.
 */
#include "maint/store/q_index.h"

#include "maint/store/store_reindex.h"
#include "maint/store/store_swap.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace maint {
namespace {

/// Returns what moves the new bar.
platform::Progress addBar(QLayout& layout, const QString& heading) {
    auto* bar = new teplomer(heading);
    layout.addWidget(bar);
    // The heading is captured because each update sets the bar's title again.
    return [bar, heading](qint64 done, qint64 total) { bar->Update(done, heading, total); };
}

} // namespace

Q_INDEX::Q_INDEX(library::Desktop& desktop) : WorkWindow(desktop, "REINDEX", "Reindex - generátor sestav") {
    // The base class locks the window, but canStart may refuse here. The lock returns when the
    // work begins.
    setClosable(true);
    auto* frame = new QGroupBox(" Průběh zpracování souborů sestav ");
    auto* bars = new QVBoxLayout(frame);
    progress_ = {addBar(*bars, "Mazání souborů"), addBar(*bars, "Obnova souborů")};
    (new QVBoxLayout(this))->addWidget(frame);
}

bool Q_INDEX::canStart() {
    return hasRoomForStore(context());
}

bool Q_INDEX::work() {
    return reindexStore(context(), progress_);
}

} // namespace maint
