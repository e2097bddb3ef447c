#pragma once

#include "platform/ui/form.h"

#include <vector>

namespace forms {

/// A button, step or operator and what it means. Without a `term` it is a paragraph; without a `text`, a heading.
struct HelpEntry {
    QString term;
    QString text;
};

using HelpText = std::vector<HelpEntry>;

struct HelpTab {
    QString caption;
    HelpText text;
};

/// What one of the generator's help windows shows.
struct Help {
    QString name; ///< Of the window.
    QString caption = "HELP";
    QString button = "\\<OK"; ///< The caption of the button that closes it.
    HelpText text;
    std::vector<HelpTab> tabs; ///< Below the text.
};

/// Shows a help window until the user closes it with its button or Esc.
void showHelp(ui::MainWindow& window, const Help& help);

/// A button of `form`, still to be put into a layout, that shows the help picture and opens the help.
QPushButton* helpButton(ui::Form& form, Help help);

} // namespace forms
