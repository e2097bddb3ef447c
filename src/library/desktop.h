#pragma once

#include "host/context.h"
#include "host/records.h"
#include "library/toolbar.h"
#include "platform/ui/main_window.h"

namespace library {

class FormHost;

/// What every form of the framework needs. The host owns it, and it outlives them all.
struct Desktop {
    host::Context& context;
    ui::MainWindow& window;
    Toolbar* toolbar = nullptr; ///< Null while there is no application object.
    // These two are set before the first data form opens.
    FormHost* host = nullptr;
    host::Records* records = nullptr;

    /// The number of open forms, the toolbar and a form that is closing included.
    [[nodiscard]] int m_FormCount() const { return static_cast<int>(window.forms().size()) + (toolbar ? 1 : 0); }
};

} // namespace library
