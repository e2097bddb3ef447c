#pragma once

// The free tables of the data folder. They are configuration: no rebuild or archive of the data touches them.

#include "host/globals.h"
#include "platform/table/table_writer.h"

#include <optional>

namespace sample {

/// `FORMULAR`, the window settings of each user and form, with the tag `NAME`.
[[nodiscard]] table::TableDefinition windowSettingsDefinition();

/// `PRISTUPY`, the users and their rights, with the tag `JMENO`. Its fields are the name `JMENO` and three rights:
/// `ZMENY` to change the data, `SESTAVY` to use the report generator and `SPRAVCE` to administer the program.
[[nodiscard]] table::TableDefinition rightsDefinition();
/// The key of a user in the tag `JMENO`.
[[nodiscard]] QString SIF2(const QString& user);
/// Users that a new root has. The first holds every right, the second none but reading and reports.
inline constexpr auto administrator = "SPRAVCE";
inline constexpr auto readOnlyUser = "XXX";

/// The key table has one row, with the variant's name in `UNIV` and the version of the data in `VERZE`. A starting
/// program holds the lock on that row. With an extension of its own, no export or restore can take its place.
inline constexpr auto keyTable = "KLIC.KEY";

/// What the key table of a data folder says; nothing when it cannot be read.
[[nodiscard]] std::optional<host::Variant> variantInKeyTable(const QString& folder);

/// Creates or replaces the three tables.
void createConfigurationTables(const QString& folder, host::Variant variant);

} // namespace sample
