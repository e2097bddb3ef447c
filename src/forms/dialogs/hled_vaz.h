#pragma once

#include "library/forms/mform2.h"

namespace forms {

/// The dialog that moves a table to the first record whose key in a tag begins with what the user types. When there is
/// none, or the user backs out, the table stays where it was.
class Hled_Vaz : public library::mform2 {
public:
    Hled_Vaz(library::Desktop& desktop, table::Cursor& Alias, const QString& Order);
};

} // namespace forms
