#pragma once

#include "platform/ui/main_window.h"

#include <vector>

namespace library {

struct MenuEntry {
    QString prompt;
    QString message; ///< Stands in the status bar while the entry is highlighted.
};

/// Shows a shortcut menu at the mouse pointer and waits. The number of the chosen entry, from 1; 0 for none.
[[nodiscard]] int ShowMenu(ui::MainWindow& window, const std::vector<MenuEntry>& entries);

} // namespace library
