#pragma once

#include "maint/archive/archive_folder.h"
#include "maint/rebuild/closed_data.h"

namespace maint {

/// Restores the register's data and then the definition store, or else the configuration, from an archive folder that
/// is only read. It shows the outcome. Wherever it fails, the data are whole: the old ones or the archived ones.
///
/// After the configuration has been restored, the caller must end the program.
bool Obnova(const Register& target, ArchiveType type, const QString& folder);

/// Copies the configuration files that the data folder lacks from `folder`, and says so. False when one is not there.
[[nodiscard]] bool restoreMissingConfiguration(const Register& target, const QString& folder);

} // namespace maint
