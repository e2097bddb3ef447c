#pragma once

#include "platform/base/messenger.h"
#include "platform/base/progress.h"

namespace sestavy {

/// Repeats a notice with the percentage done, a few times a second. Work that is quick shows nothing.
[[nodiscard]] platform::Progress progressNotice(platform::Messenger& messenger, const QString& text);

} // namespace sestavy
