#pragma once

#include "host/context.h"
#include "host/register_data.h"

namespace maint {

/// What the operations on the register's data work with.
struct Register {
    host::Context& context;
    host::RegisterData& data;
};

/// Runs `work` with the data whole, closed at every station, and safe from stations that start meanwhile. Data that
/// were open are open again afterwards. False when `work` returned that, or when the user was told why it cannot run.
[[nodiscard]] bool withDataClosed(const Register& target, const std::function<bool()>& work);

/// Tells the user that the data are left for the next start to mend, and abandons the program: whatever were written
/// to them now would be lost then.
[[noreturn]] void leaveToNextStart(host::Context& context, const QString& failure);

} // namespace maint
