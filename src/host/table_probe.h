#pragma once

#include "platform/base/error.h"
#include "platform/table/data_session.h"

namespace host {

/// Why a table does not open; nothing when it does. The error hook is not told.
[[nodiscard]] std::optional<platform::Error> errorOnOpening(const QString& path,
                                                            const table::OpenOptions& options = {});

/// Whether a table and its memo file open, whatever the state of its index and container. Nothing is written,
/// except that a transaction which was cut off is taken back.
[[nodiscard]] bool isSoundTable(const QString& path);

/// Whether a table opens, as `isSoundTable` says, and holds every field of `schema`, each with values of the same kind.
/// Rows are restored by field name, so another table under this one's name would come back as blank rows, or as rows
/// that mean something else.
[[nodiscard]] bool holdsFieldsOf(const QString& path, const table::Schema& schema);

} // namespace host
