/*
 * Builds a progress callback that shows a percentage through the messenger, at most once in 400
 * ms.
 */
#include "sestavy/run/progress_notice.h"

#include <QDeadlineTimer>

namespace sestavy {

platform::Progress progressNotice(platform::Messenger& messenger, const QString& text) {
    static constexpr std::chrono::milliseconds pause{400};
    // The callback holds the messenger by reference, so the messenger must outlive it. The first
    // deadline starts here, which keeps quick work silent.
    return [&messenger, text, next = QDeadlineTimer(pause)](qint64 done, qint64 total) mutable {
        // An unknown total of 0 is skipped, as the percentage divides by it.
        if (total > 0 && next.hasExpired()) {
            messenger.notice(text + QString("  %1 %").arg(100 * done / total));
            next = QDeadlineTimer(pause);
        }
    };
}

} // namespace sestavy
