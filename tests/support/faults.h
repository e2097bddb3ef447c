#pragma once

#include "platform/base/error.h"
#include "platform/files/faults.h"

#include <functional>
#include <optional>

namespace support {

/// One round of `atEveryFault`.
class Fault {
public:
    Fault(int operation, files::FaultInjection::Kind kind, platform::ErrorNumber error)
        : operation_(operation), kind_(kind), error_(error) {}

    /// Runs `work` with the fault in force and returns the platform error that ended it, if any. What `work` creates
    /// inside itself is also destroyed under the fault, as it would be in a process that dies.
    std::optional<platform::Error> during(const std::function<void()>& work);

    /// False in the last round, in which the work ended before the chosen operation.
    [[nodiscard]] bool struck() const { return struck_; }
    /// True when the process "died", so that nothing could be cleaned up.
    [[nodiscard]] bool cutOff() const { return struck_ && kind_ == files::FaultInjection::Kind::CutOff; }

private:
    int operation_;
    files::FaultInjection::Kind kind_;
    platform::ErrorNumber error_;
    bool struck_ = false;
};

/// Makes every file operation of some work fail in turn, and then be cut off in turn. Each round sets the scene, calls
/// `during` once and checks what is left:
///
///     support::atEveryFault([](support::Fault& fault) {
///         const support::TempFolder folder;
///         folder.write("A", "old");
///         const auto error = fault.during([&] { files::writeAll(folder.path("A"), "new"); });
///         EXPECT_EQ(folder.read("A"), error ? "old" : "new");
///     });
///
/// Stops at the first round that fails, and names it.
void atEveryFault(const std::function<void(Fault&)>& round, platform::ErrorNumber error = platform::CannotWrite);

} // namespace support
