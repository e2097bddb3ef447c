#pragma once

#include "platform/base/error.h"

#include <QString>

#include <atomic>
#include <functional>

namespace files {

/// The seam for crash tests. While one exists, the operations that change the disk (create, write, truncate, sync,
/// rename, remove, make a folder) are counted from 1, and the chosen one goes wrong.
class FaultInjection {
public:
    enum class Kind {
        Fail,   ///< That one operation throws; later ones work.
        CutOff, ///< That one and every later one throw and change nothing, clean-ups included: the process "died".
    };

    FaultInjection(int operation, Kind kind, platform::ErrorNumber error = platform::CannotWrite);
    ~FaultInjection();
    FaultInjection(const FaultInjection&) = delete;
    FaultInjection& operator=(const FaultInjection&) = delete;

    /// False when the work ended before the chosen operation, which is where a test's loop stops.
    [[nodiscard]] bool struck() const { return count_ >= operation_; }

    /// Called by this folder before each operation that changes the disk.
    static void beforeChange(const QString& path);
    /// Called instead before a change whose failure leaves nothing that anyone relies on, such as removing a second
    /// name that has served its turn. It is not counted, but a process that died makes it too no more.
    static void beforeTidyUp(const QString& path);

private:
    int operation_;
    Kind kind_;
    platform::ErrorNumber error_;
    std::atomic<int> count_ = 0;
};

/// The seam for tests of two stations' steps in between each other's. While one exists, `step` runs before each
/// operation that changes the disk, with the path concerned, as another station might at that moment. What `step`
/// itself changes on the disk does not call it again.
class ChangeHook {
public:
    explicit ChangeHook(std::function<void(const QString&)> step);
    ~ChangeHook();
    ChangeHook(const ChangeHook&) = delete;
    ChangeHook& operator=(const ChangeHook&) = delete;

    /// Called by `FaultInjection::beforeChange`.
    static void run(const QString& path);

private:
    std::function<void(const QString&)> step_;
};

} // namespace files
