#pragma once

// The pad "Okno" of the menu bar. It has a bar for each open data form, and stands there only while there is one.

#include "platform/ui/form.h"

namespace library {

/// Choosing the bar brings the form to the front.
void AddToMenu(ui::Form& form, const QString& prompt);
void RemoveFromMenu(ui::Form& form);

} // namespace library
