#pragma once

// The layouts that a report owns in the layout folder. Each is a table with its memo file. Their names keep only the
// end of the id, so two reports of a store can name one layout alike; such a layout is never written or removed for
// one of them, as it may be the other's.

#include "sestavy/store/ids.h"

#include <span>

namespace forms {

/// Copies those of which both files exist, but none to a name that one of `others` has too.
void copyLayouts(const QString& folder, const sestavy::QueryId& source, const sestavy::QueryId& target,
                 std::span<const sestavy::QueryId> others);
/// A memo file without its table stays, and so does a layout whose name one of `others` has too.
void removeLayouts(const QString& folder, const sestavy::QueryId& report, std::span<const sestavy::QueryId> others);

} // namespace forms
