#pragma once

#include <QChar>

namespace table {
class Cursor;
}

namespace report {

/// What a report runs over: the rows that a cursor visits, in its order, with every name that its scope knows (related
/// cursors and the session's variables). The cursor stands where it stood when the report is done.
struct Source {
    table::Cursor& rows;
    QChar point = u'.'; ///< The decimal separator of printed numbers.
};

} // namespace report
