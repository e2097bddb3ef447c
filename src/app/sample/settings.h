#pragma once

// The sample's configuration files, all in the data folder:
//
//     PRAVA.INI     rights, module flags and other values that the keeper edits, as plain text
//     NASTAV.MEM    the `i_*` settings
//     KONFIG.MEM    the `dlm_*` settings
//     AUTOMAT.MEM   the `aut_*` settings
//     PRISTUPY.DBF  the users
//     FORMULAR.DBF  their window settings

#include "host/globals.h"
#include "host/settings.h"

namespace sample {

inline constexpr auto rightsFile = "PRAVA.INI";

/// Sets `SouCfg` and the paths of the memory-variable files. The data folder must be set.
void describeSettings(host::Globals& globals);

/// Writes the files of a new root beside its configuration tables, keeps a copy of them all in the folder ZALOHA, and
/// makes the archive folder.
void createSettings(const host::Globals& globals);

/// Reads the memory-variable files and then the text file, over what `settings` holds.
void loadSettings(const host::Globals& globals, host::Settings& settings);

/// Records in `i_verze` that the data are of this program's version.
void saveVersion(const host::Globals& globals, host::Settings& settings);

/// Sets the rights as the text file grants them, less those that PRISTUPY denies to `user` or to the signed-in user.
/// A user without a row may change data and run reports.
void loadRights(const host::Globals& globals, const QString& user, host::Settings& settings);

} // namespace sample
