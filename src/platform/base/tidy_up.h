#pragma once

#include "platform/base/error.h"

namespace platform {

/// Runs a step whose failure must not change the outcome of the work around it, because what it leaves undone is
/// harmless or is done by whoever comes next.
template <typename Step>
void tidyUp(Step&& step) noexcept {
    try {
        step();
    } catch (const Error&) {
        return;
    }
}

} // namespace platform
