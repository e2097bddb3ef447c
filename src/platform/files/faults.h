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

    /// Runs `work` just before the chosen operation goes wrong, as another station's work that came in between. It must
    /// not go through this folder.
    void meanwhile(std::function<void()> work) { meanwhile_ = std::move(work); }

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
    std::function<void()> meanwhile_;
    std::atomic<int> count_ = 0;
};

/// The same seam stands in for a file system that gives a file no second name, as FAT, exFAT and shares without Unix
/// extensions do. While one exists, every link that this folder asks for is refused as it is there, and with
/// `Also::ExclusiveRenames` so is every rename that must not replace what stands at its target. Child processes that
/// are forked meanwhile keep it.
class SecondNamesRefused {
public:
    enum class Also { Nothing, ExclusiveRenames };

    explicit SecondNamesRefused(Also also = Also::Nothing);
    ~SecondNamesRefused();
    SecondNamesRefused(const SecondNamesRefused&) = delete;
    SecondNamesRefused& operator=(const SecondNamesRefused&) = delete;

    [[nodiscard]] static bool refusesLinks();
    [[nodiscard]] static bool refusesExclusiveRenames();
};

/// The same seam stands in for a file system that gives no figures of its size, as some network mounts do. While one
/// exists, every look at a file system's size finds 0 blocks in all and 0 free.
class SizeFiguresWithheld {
public:
    SizeFiguresWithheld();
    ~SizeFiguresWithheld();
    SizeFiguresWithheld(const SizeFiguresWithheld&) = delete;
    SizeFiguresWithheld& operator=(const SizeFiguresWithheld&) = delete;

    [[nodiscard]] static bool inForce();
};

/// The seam for tests that watch what work reads: each look at the disk is a round trip on a network share, so tests
/// hold work that every user does often, such as checking memo files or entering the definition store, to a number of
/// them. While one exists, each look that this folder takes is counted, and handed first to the watcher with its path:
/// a read of an open file, a query of a file's or a folder's status or size, whether by name or of an open file, and
/// a listing of a folder.
class ReadWatch {
public:
    enum class Look { Read, Status, Listing };

    explicit ReadWatch(std::function<void(Look, const QString&)> watcher = {});
    ~ReadWatch();
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    [[nodiscard]] int reads() const { return reads_; }
    [[nodiscard]] int statusQueries() const { return statusQueries_; }
    [[nodiscard]] int listings() const { return listings_; }

    /// Called by this folder before each look.
    static void before(Look look, const QString& path);

private:
    std::function<void(Look, const QString&)> watcher_;
    std::atomic<int> reads_ = 0;
    std::atomic<int> statusQueries_ = 0;
    std::atomic<int> listings_ = 0;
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
