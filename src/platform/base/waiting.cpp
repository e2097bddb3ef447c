/*
 * Repeats a try until it succeeds or time runs out, and reports the wait to the watcher of the
 * current thread. `WatchedWaits` and `WaitReason` each swap a thread's value in and put the former
 * one back when they go, so their objects must be destroyed in the reverse order of their
 * creation. `ShownWaits` is a watcher that turns the reports into cursor, notice and repainting.
 */
#include "platform/base/waiting.h"

#include <thread>

namespace platform {
namespace {

thread_local WaitWatcher* watcher = nullptr;
thread_local QString reasonInForce;
thread_local int waitsUnderWay = 0;

} // namespace

WatchedWaits::WatchedWaits(WaitWatcher& watcher) : previous_(std::exchange(platform::watcher, &watcher)) {}

WatchedWaits::~WatchedWaits() {
    watcher = previous_;
}

WaitReason::WaitReason(QString reason) : previous_(std::exchange(reasonInForce, std::move(reason))) {}

WaitReason::~WaitReason() {
    reasonInForce = std::move(previous_);
}

bool waitFor(const QString& reason, std::chrono::milliseconds bound, const std::function<bool()>& attempt,
             std::chrono::milliseconds pause) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    if (attempt()) {
        return true;
    }
    // With a bound of zero this is a single try, of which the watcher hears nothing.
    if (bound <= std::chrono::milliseconds(0)) {
        return false;
    }
    // A wait inside another, such as for a lock that the outer one's try takes, is part of that one to the user.
    WaitWatcher* const told = waitsUnderWay == 0 ? watcher : nullptr;
    ++waitsUnderWay;
    if (told) {
        told->begins(reasonInForce.isEmpty() ? reason : reasonInForce);
    }
    // Must run on each way out below. A count left above zero would make later waits of this
    // thread pass for inner ones, and they would go unreported.
    const auto end = [&] {
        --waitsUnderWay;
        if (told) {
            told->ends();
        }
    };
    try {
        for (;;) {
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            // Checked before the pause, so a last try follows each pause, even one that overruns
            // the bound.
            if (waited >= bound) {
                end();
                return false;
            }
            if (told) {
                told->goesOn(waited);
            }
            std::this_thread::sleep_for(pause);
            if (attempt()) {
                end();
                return true;
            }
        }
    } catch (...) {
        end();
        throw;
    }
}

void ShownWaits::begins(const QString& reason) {
    reason_ = reason;
    said_ = false;
    painted_ = std::chrono::milliseconds(0);
    screen_.showBusy(true);
}

void ShownWaits::goesOn(std::chrono::milliseconds waited) {
    if (!said_ && waited >= silence) {
        messenger_.notice(reason_);
        said_ = true;
    }
    // Often enough that a window which is uncovered meanwhile is painted again before the user wonders.
    if (waited - painted_ >= std::chrono::milliseconds(40)) {
        painted_ = waited;
        screen_.keepPainted();
    }
}

void ShownWaits::ends() {
    screen_.showBusy(false);
    // A wait that ended before the notice was shown must not clear a notice that came from
    // elsewhere.
    if (std::exchange(said_, false)) {
        messenger_.clearNotice();
    }
}

} // namespace platform
