#pragma once

// An application root: the folder that holds one register with its definition store, layouts and output.
//
//     DATA      the register's tables, their container and the configuration; also the central code lists
//     GEN_SEST  the definition store
//     SESTAVY   report layouts
//     TISK      output files
//     PRAC      the work folder
//     POM       the unpack folder
//     ARCHIV    the archive folder that is offered
//     ZALOHA    the configuration files as they were delivered

#include "host/globals.h"

#include <QDate>

#include <optional>

namespace sample {

/// What a new root is filled with. The same recipe always gives the same rows.
struct Recipe {
    host::Variant variant = host::Variant::Delmaro;
    int computers = 300;                ///< The other registers grow with this number.
    QDate today = QDate::currentDate(); ///< The purchases, repairs and requests lie in the years before it.
};

/// True for a folder that is missing or empty, or in which creating a root was cut off.
[[nodiscard]] bool isVacant(const QString& root);

/// Creates the folders, the sample register and the delivered definition store. Throws `FolderExists` unless the
/// folder is vacant.
void createRoot(const QString& root, const Recipe& recipe);

/// The variant for which a root was created; nothing when that cannot be told.
[[nodiscard]] std::optional<host::Variant> variantOf(const QString& root);

/// Sets the folders, the variant, the program's title and the lists of tables.
void describeRoot(const QString& root, host::Variant variant, host::Globals& globals);

} // namespace sample
