#pragma once

#include "maint/upgrade/field_list.h"

#include <vector>

namespace maint {

class Upgrade;

/// A version of the register that asks something of the store.
struct Gate {
    QString version;
    void (*step)(Upgrade&) = nullptr;
    FieldList finalFields; ///< What the final pass adds where it is missing.
};

/// The gates that data of this version have still to pass, oldest first. Versions are compared as text, so "8.03"
/// comes before "8.03d".
[[nodiscard]] std::vector<Gate> gatesAbove(const QString& i_verze);

} // namespace maint
