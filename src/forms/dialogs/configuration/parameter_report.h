#pragma once

#include "library/desktop.h"

namespace forms {

/// Asks for a device, and sends the report `KonfVyb` there: what bulk entry remembers for each kind of repair.
void printParameters(library::Desktop& desktop);

} // namespace forms
