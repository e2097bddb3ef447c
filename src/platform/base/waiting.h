#pragma once

// Every wait for another station's work goes through `waitFor`, so that the user who waits is shown that he waits, and
// what for, by whoever watches this thread's waits: a window that stood still for seconds without a word would pass
// for one that hangs.

#include "platform/base/messenger.h"

#include <QString>

#include <chrono>
#include <functional>

namespace platform {

/// Told of the waits of the thread that put it in force.
class WaitWatcher {
public:
    virtual ~WaitWatcher() = default;

    /// The first try was refused. `reason` says what is waited for.
    virtual void begins(const QString& reason) = 0;
    /// Between two tries, each few milliseconds.
    virtual void goesOn(std::chrono::milliseconds waited) = 0;
    /// Granted, or given up.
    virtual void ends() = 0;
};

/// Puts `watcher` in force for this thread for as long as it lives. Waits within waits are one wait to it.
class WatchedWaits {
public:
    explicit WatchedWaits(WaitWatcher& watcher);
    ~WatchedWaits();
    WatchedWaits(const WatchedWaits&) = delete;
    WatchedWaits& operator=(const WatchedWaits&) = delete;

private:
    WaitWatcher* previous_;
};

/// Says what the waits within its scope are for, in place of their own words: for work that knows better than the
/// lock that it waits at what the user waits for.
class WaitReason {
public:
    explicit WaitReason(QString reason);
    ~WaitReason();
    WaitReason(const WaitReason&) = delete;
    WaitReason& operator=(const WaitReason&) = delete;

private:
    QString previous_;
};

/// Tries `attempt` until it is granted or `bound` has passed since the first try, pausing for `pause` between two.
/// True when it was granted. `attempt` may throw; the wait then ends as given up.
[[nodiscard]] bool waitFor(const QString& reason, std::chrono::milliseconds bound, const std::function<bool()>& attempt,
                           std::chrono::milliseconds pause = std::chrono::milliseconds(2));

/// The words of the waits that the runtime's own locks know of.
namespace waits {
inline constexpr auto settings = "Moment, nastavení právě ukládá jiný uživatel ...";
inline constexpr auto record = "Moment, záznam používá jiný uživatel ...";
inline constexpr auto folder = "Moment, v adresáři právě pracuje jiný uživatel ...";
} // namespace waits

/// What the window does for a user who waits, apart from words.
class WaitScreen {
public:
    virtual ~WaitScreen() = default;
    /// At the start of a wait and at its end. Nothing else of the program's own may run meanwhile.
    virtual void showBusy(bool busy) = 0;
    /// Paints what tells of the wait again, as a window that is uncovered meanwhile needs, and lets nothing else
    /// happen.
    virtual void keepPainted() = 0;
};

/// Shows a wait as the user should see it: the busy cursor at once and, after a second, what is waited for in the
/// wait window, which is painted all along.
class ShownWaits : public WaitWatcher {
public:
    static constexpr std::chrono::seconds silence{1};

    ShownWaits(Messenger& messenger, WaitScreen& screen) : messenger_(messenger), screen_(screen) {}

    void begins(const QString& reason) override;
    void goesOn(std::chrono::milliseconds waited) override;
    void ends() override;

private:
    Messenger& messenger_;
    WaitScreen& screen_;
    QString reason_;
    bool said_ = false;
    std::chrono::milliseconds painted_{0};
};

} // namespace platform
