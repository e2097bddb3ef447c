#pragma once

#include <QString>

#include <vector>

namespace library {

struct GridColumn {
    QString source; ///< "ALIAS.FIELD".
    QString caption;
    QString tag;          ///< The tag by which the column sorts; empty when it does not.
    int width = 0;        ///< 0 fits the column to its content.
    bool readOnly = true; ///< False for a check box that the user may tick.
    QString name;
    QString picture; ///< The name of an icon for the header.

    bool operator==(const GridColumn&) const = default;
};

/// Columns in the order in which they are shown.
using GridLayout = std::vector<GridColumn>;

} // namespace library
