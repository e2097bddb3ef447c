#pragma once

// The report layouts are part of the store: a report row of VX_LIST owns the layouts that are named after its id. A
// store whose layouts are gone still opens, so nothing but these rules keeps an archive or an install from losing them.

#include "host/globals.h"

namespace maint {

/// The layout files in `layouts` that a report row of the store in `tables` owns. None when its VX_LIST is missing or
/// cannot be read.
[[nodiscard]] QStringList ownedLayouts(const host::Globals& globals, const QString& tables, const QString& layouts);

/// The files of `names` that `to` lacks, or holds with a size other than in `from`: what a copy did not bring whole.
[[nodiscard]] QStringList filesNotCopied(const QString& from, const QString& to, const QStringList& names);

} // namespace maint
