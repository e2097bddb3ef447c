/*
 * Keeps a running count of the work and sends it, with the stage's title, to the panel if there is
 * one.
 */
#include "maint/progress/stages.h"

namespace maint {

Stages::Stages(platform::Messenger& messenger, ProgressPanel panel, QString heading)
    : messenger_(messenger), panel_(std::move(panel)), heading_(std::move(heading)) {}

void Stages::start(qint64 ncelkem) {
    npoc_ = weight;
    ncelkem_ = ncelkem;
}

void Stages::enter(const QString& notice, const QString& stage) {
    messenger_.notice(notice);
    show(stage);
}

void Stages::show(const QString& stage, int advance) {
    if (panel_) {
        panel_(npoc_, heading_ + "   ... " + stage + " ...", ncelkem_);
    }
    // Raised after the panel is told: with the default advance, the calls after start show 10, 20,
    // 30.
    npoc_ += advance;
}

void Stages::finish() {
    messenger_.clearNotice();
    show("Konec");
}

} // namespace maint
