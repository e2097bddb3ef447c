#pragma once

// The road from the host's active data form into the generator and back.

#include "sestavy/generator.h"

#include <QString>

namespace sestavy {

/// The data-dictionary id that a host form stands for; "" for a form that has none.
[[nodiscard]] QString dataDicIdOf(const QString& formName);

/// The one entry, for the menu and the toolbar: runs `vx_demo` under the host's error hook.
void GenSes(host::Context& context, ManagerWindows& managerWindows, SetupWindows& setupWindows);

/// Runs the generator for the form `cLastForm`, which stays minimised meanwhile.
void vx_demo(host::Context& context, ManagerWindows& managerWindows, SetupWindows& setupWindows);

/// Checks the id and that the definition tables exist, and shows the manager window until the user closes it.
void VX_MAN(Generator& generator);

} // namespace sestavy
