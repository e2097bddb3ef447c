#pragma once

#include "platform/text/value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace files {

/// Named values. The names are in capitals.
using Variables = std::map<QString, text::Value>;

/// Replaces a memory-variable file (.MEM) atomically with the variables whose names begin with `prefix`. A file that
/// is there already is replaced under the lock of `changeVariables`, so that the replacement falls between no other
/// station's reading and writing of it. A new one needs no lock. Either way nothing but the file stays in its folder.
void saveVariables(const QString& path, const Variables& variables, const QString& prefix = {});

/// Reads a memory-variable file that several stations write, lets `change` change its variables and replaces the
/// file with those whose names begin with `prefix`, all under one lock, so that no other station's change comes in
/// between to be undone. Waits for the lock for a few seconds at most, and then throws `AccessDenied`; throws as
/// `loadVariables` does. `change` must not save the file itself: it would wait for its own lock.
void changeVariables(const QString& path, const std::function<void(Variables&)>& change, const QString& prefix = {});

/// The variables of the file, or only those of `names`. Throws `DamagedMemoryFile`.
[[nodiscard]] Variables loadVariables(const QString& path, const QStringList& names = {});

} // namespace files
