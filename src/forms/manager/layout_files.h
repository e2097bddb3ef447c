#pragma once

// The layouts that a report owns in the layout folder. Each is a table with its memo file.

#include "sestavy/store/ids.h"

namespace forms {

/// Copies those of which both files exist.
void copyLayouts(const QString& folder, const sestavy::QueryId& source, const sestavy::QueryId& target);
/// A memo file without its table stays.
void removeLayouts(const QString& folder, const sestavy::QueryId& report);

} // namespace forms
