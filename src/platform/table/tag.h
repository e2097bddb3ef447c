#pragma once

#include "platform/text/collation.h"

#include <QString>

namespace table {

/// One order of a table, as its index file defines it.
struct Tag {
    QString name; ///< Kept in capitals.
    QString key;  ///< An expression over the table's own fields.
    text::Collation collation = text::Collation::Czech;
    QString filter; ///< Only the rows for which this holds are in the order; empty for all.
    /// No two rows of the order may have the same key (`DuplicateKey`). Deleted rows and blank keys do not count.
    bool unique = false;

    bool operator==(const Tag&) const = default;
};

} // namespace table
