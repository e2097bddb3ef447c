#pragma once

#include "maint/archive/archive_folder.h"
#include "maint/rebuild/closed_data.h"

namespace maint {

/// Archives the register's data with the definition store, or else the configuration, and shows the outcome. Wherever
/// it fails, the folder holds one whole archive: the old one or the new one.
bool Archivace(const Register& source, ArchiveType type, const QString& folder);

} // namespace maint
