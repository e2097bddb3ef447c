#pragma once

#include "platform/base/error.h"
#include "platform/files/faults.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace support {

/// One round of `atEveryFault`.
class Fault {
public:
    Fault(int operation, files::FaultInjection::Kind kind, platform::ErrorNumber error)
        : operation_(operation), kind_(kind), error_(error) {}

    /// Runs `work` with the fault in force and returns the platform error that ended it, if any. What `work` creates
    /// inside itself is also destroyed under the fault, as it would be in a process that dies.
    /// `meanwhile` runs where the chosen operation goes wrong, as another station's work that came in between.
    std::optional<platform::Error> during(const std::function<void()>& work, std::function<void()> meanwhile = {});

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

/// What the file system under the work gives a file besides its one name.
enum class SecondNames {
    Links,
    None,                    ///< As on FAT and shares without Unix extensions.
    NoneNorExclusiveRenames, ///< Nor a rename that refuses to replace, as on older shares.
};
constexpr SecondNames everyKindOfSecondNames[] = {SecondNames::Links, SecondNames::None,
                                                  SecondNames::NoneNorExclusiveRenames};

/// Makes the seam stand in for that file system for as long as what is returned lives.
[[nodiscard]] std::unique_ptr<files::SecondNamesRefused> inForce(SecondNames names);
/// For the names of cases: nothing for links, else what is missing.
[[nodiscard]] std::string nameOf(SecondNames names);

} // namespace support
