#pragma once

#include "host/menu.h"
#include "platform/ui/main_window.h"

namespace app {

/// Adds a pad at the end of the menu bar. Its bars are asked whether they are available each time that it opens.
void addPad(ui::MainWindow& window, const host::MenuPad& pad);

} // namespace app
