#pragma once

#include "platform/base/error.h"

namespace table {

/// Runs a step after the outcome of an operation is settled. Its failure must not change that outcome, and what it
/// leaves undone is harmless or is done by the next user of the table.
template <typename Step>
void tidyUp(Step&& step) {
    try {
        step();
    } catch (const platform::Error&) {
        return;
    }
}

} // namespace table
