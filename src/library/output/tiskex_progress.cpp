/*
 * Relays an export job's page and percentage to the messenger.
 */
#include "library/output/tiskex_progress.h"

namespace library {

void tiskex_progress::attachTo(report::ExportJob& job) {
    job.setProgress([this](int page, double percent) { UpdateProgress(page, percent); });
}

void tiskex_progress::UpdateProgress(int page, double percent) {
    // Page 3 at 41.6 percent shows as "3    (42%)".
    messenger_.notice(QString("Strana #: %1    (%2%)").arg(page).arg(qRound(percent)));
}

} // namespace library
