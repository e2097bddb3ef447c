#include "maint/store/q_index.h"

#include "maint/store/store_reindex.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace maint {
namespace {

platform::Progress drive(teplomer* bar, const QString& heading) {
    bar->Update(0, heading, 1);
    return [bar, heading](qint64 done, qint64 total) { bar->Update(done, heading, total); };
}

} // namespace

Q_INDEX::Q_INDEX(library::Desktop& desktop)
    : WorkWindow(desktop, "REINDEX", "Reindex - generátor sestav"), clearing_(new teplomer), refilling_(new teplomer) {
    auto* frame = new QGroupBox(" Průběh zpracování souborů sestav ");
    auto* bars = new QVBoxLayout(frame);
    bars->addWidget(clearing_);
    bars->addWidget(refilling_);
    (new QVBoxLayout(this))->addWidget(frame);
}

bool Q_INDEX::work() {
    return reindexStore(desktop().context, {drive(clearing_, "Mazání souborů"), drive(refilling_, "Obnova souborů")});
}

} // namespace maint
