#pragma once

#include "library/desktop.h"

namespace forms {

/// Runs the configuration dialog: a few of the register's switches, and what bulk entry of repairs remembers. Its
/// toolbar button is always on, so a call while it is open does nothing.
void KonfVyb(library::Desktop& desktop);

} // namespace forms
