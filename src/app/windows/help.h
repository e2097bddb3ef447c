#pragma once

#include "platform/ui/main_window.h"

#include <optional>

namespace app {

/// Shows the help until the user closes it. It works over a modal dialog too.
void showHelp(ui::MainWindow& window, std::optional<int> topic);

} // namespace app
