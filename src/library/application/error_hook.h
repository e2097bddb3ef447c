#pragma once

#include "host/context.h"

namespace library {

// The names under which a data form guards two steps of setting a filter. Any error in them sets `lChyba`.
inline constexpr const char* filterCondition = "Filter.condition"; ///< Trying the condition; the user is told.
inline constexpr const char* filterPosition = "Filter.position";   ///< Going back to the remembered record.

/// The application's answer to an error that nothing else has caught: a message, the host's flags, and what follows.
///
/// `repairAtStart` deals with a damaged index or container. It is empty unless the start-up checks are running.
[[nodiscard]] platform::Recovery answerError(host::Context& context, const platform::ErrorReport& report,
                                             const std::function<void()>& repairAtStart = {});

} // namespace library
