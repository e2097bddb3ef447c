#pragma once

#include <span>

namespace sample {

/// A table of the register and its tags.
struct TableEntry {
    const char* name;
    /// With blanks between. A tag is written as its key, and is named after the key's first field unless "NAME=" goes
    /// before. A link to a code list need not be listed: it always gets a tag.
    const char* tags;
    bool keyed = false;           ///< The first tag is unique.
    const char* firstFilter = ""; ///< The condition of the first tag.
};

/// In the order of DELMARO's list.
[[nodiscard]] std::span<const TableEntry> tableEntries();

} // namespace sample
