#pragma once

#include "platform/base/messenger.h"

#include <QString>

namespace sestavy {

/// A repair entry for the host or an operator: sorts the five keyed definition tables of a folder by their first field
/// and builds their tags anew, and that of `VX_CODES`. Nobody else may have them open. A missing table stops it with
/// a notice and false, and so does one that cannot be read, with a notice that names it and the error. An id counter
/// that is missing or cannot be read is made anew from the ids that the rows hold.
bool VX_FIX(const QString& PathGenS, platform::Messenger& messenger);

} // namespace sestavy
