#pragma once

#include "sestavy/generator.h"

namespace sestavy {

/// Writes a result as a WordPerfect secondary merge file and tells the user how it went. Esc ends the writing, and the
/// file then holds the records so far.
void VX_WP_EX(const Generator& generator, table::Cursor& result, const QString& cMergeFileName);

} // namespace sestavy
