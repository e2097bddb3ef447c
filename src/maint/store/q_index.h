#pragma once

#include "maint/progress/teplomer.h"

namespace maint {

/// The window that reindexes the definition store.
class Q_INDEX : public WorkWindow {
public:
    explicit Q_INDEX(library::Desktop& desktop);

protected:
    bool work() override;

private:
    teplomer* clearing_;
    teplomer* refilling_;
};

} // namespace maint
