#pragma once

#include "maint/progress/teplomer.h"
#include "maint/rebuild/rebuild.h"

namespace maint {

/// A title over the progress panel.
class RebuildWindow : public WorkWindow {
protected:
    RebuildWindow(library::Desktop& desktop, host::RegisterData& data, const QString& name, const QString& title);

    const Register target_;
    teplomer* const Teplo;
    const StepReport report_;
};

/// The data rebuild.
class reindex : public RebuildWindow {
public:
    reindex(library::Desktop& desktop, host::RegisterData& data);

protected:
    bool work() override;
};

/// The index rebuild.
class index : public RebuildWindow {
public:
    index(library::Desktop& desktop, host::RegisterData& data);

protected:
    bool work() override;
};

} // namespace maint
