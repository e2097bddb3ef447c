#pragma once

namespace library {
class mgrid;
}

namespace forms {

/// Runs the column chooser for a grid that has a layout manager, and applies what the user chose.
void GridZmena(library::mgrid& grid);

} // namespace forms
