#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace host {

/// One choice of a menu. In a prompt, "&" stands before the hot key. A bar without a prompt is a separator.
struct MenuBar {
    QString prompt;
    std::function<void()> command;
    std::function<bool()> available; ///< Asked whenever the menu is shown. Empty for always.
    QString picture;                 ///< The name of an icon.
};

/// One menu of the host's menu bar.
struct MenuPad {
    QString prompt;
    std::vector<MenuBar> bars;
    std::function<bool()> available;
    QString statusText;
};

} // namespace host
