#pragma once

#include "host/globals.h"
#include "host/settings.h"

namespace host {

/// Writes these `i_*` settings into the file `cSouMem`, atomically. Every other value that the file holds stays as it
/// is stored, whatever has become of it in memory; one that exists only in memory is added. Other stations' saves wait
/// meanwhile, so that none of them is lost.
void saveSettings(const Globals& globals, const Settings& settings, const QStringList& names);

} // namespace host
