#pragma once

#include "library/forms/mform2.h"

namespace maint {

/// The dialog that advises an archive and then maintains the definition store. Its result says whether OK ran.
class Q_UDRZBA : public library::mform2 {
public:
    /// `showArchive` opens the archive window and returns when that has closed.
    Q_UDRZBA(library::Desktop& desktop, std::function<void()> showArchive);

private:
    void maintain();
};

} // namespace maint
