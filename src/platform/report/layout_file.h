#pragma once

// A layout on the disk is a table (.FRX) with its memo file (.FRT). A path may leave the extension out.

#include "platform/report/layout.h"

namespace report {

[[nodiscard]] QString layoutPath(const QString& path);

/// Reads the whole layout and closes it again. Throws as opening a table does, and `DamagedTable` for a table that is
/// no layout or whose records make no sense.
[[nodiscard]] Layout loadLayout(const QString& path);

/// Creates or replaces the layout. When this fails, the earlier one is still there.
void saveLayout(const Layout& layout, const QString& path);

} // namespace report
