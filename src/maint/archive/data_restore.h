#pragma once

#include "maint/archive/archive_folder.h"
#include "maint/rebuild/closed_data.h"

namespace maint {

/// Restores the register's data together with the definition store and the report layouts, or else the configuration,
/// from an archive folder that is only read. Both cabinets are checked whole before anything is replaced, and the data
/// and the store then change as one: wherever it fails or is cut off, they are both the old ones or both the archived
/// ones, the next start seeing to it after a cut. It shows the outcome: done only when everything is the archive's,
/// not done only when nothing changed.
///
/// After the configuration has been restored, the caller must end the program.
bool Obnova(const Register& target, ArchiveType type, const QString& folder);

/// Copies the configuration files that the data folder lacks from `folder`, and says so. False when one is not there,
/// or when another station archives or rebuilds, which the user is told.
[[nodiscard]] bool restoreMissingConfiguration(const Register& target, const QString& folder);

} // namespace maint
