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

/// An entry that opens a submenu, if it has entries of its own.
struct NestedMenuEntry {
    QString prompt;
    QString message;
    std::vector<MenuEntry> submenu;
};

/// `ShowMenu` with one level of submenus. The choice is "3" for the third entry, "3,2" for the second of its submenu,
/// and empty for none.
[[nodiscard]] QString showmenu_vnorene(ui::MainWindow& window, const std::vector<NestedMenuEntry>& entries);

} // namespace library
