#pragma once

#include "maint/progress/teplomer.h"
#include "maint/store/store_reindex.h"

namespace maint {

/// The window that reindexes the definition store.
class Q_INDEX : public WorkWindow {
public:
    explicit Q_INDEX(library::Desktop& desktop);

protected:
    bool canStart() override;
    bool work() override;

private:
    ReindexProgress progress_;
};

} // namespace maint
