#pragma once

#include "platform/text/value.h"

#include <QString>
#include <QStringList>

#include <map>

namespace files {

/// Named values. The names are in capitals.
using Variables = std::map<QString, text::Value>;

/// Replaces a memory-variable file (.MEM) atomically with the variables whose names begin with `prefix`.
void saveVariables(const QString& path, const Variables& variables, const QString& prefix = {});

/// The variables of the file, or only those of `names`. Throws `DamagedMemoryFile`.
[[nodiscard]] Variables loadVariables(const QString& path, const QStringList& names = {});

} // namespace files
