#include "platform/files/claims.h"

#include "platform/base/tidy_up.h"
#include "platform/files/disk.h"
#include "platform/files/system.h"

namespace files {
namespace {

/// Refusals on end with nobody holding the file, after which they are taken for refusals of rights.
constexpr int refusalsOfRights = 100;

} // namespace

std::optional<File> claimWhenFree(const QString& path, Access access, Claim claim, std::chrono::milliseconds bound,
                                  const QString& reason) {
    std::optional<File> claimed;
    int unheld = 0;
    std::ignore = platform::waitFor(reason, bound, [&] {
        for (;;) {
            try {
                // A shut gate is waited for here, within this wait's bound.
                claimed.emplace(path, access, claim, AtShutGate::Refuse);
                return true;
            } catch (const platform::Error& error) {
                bool held = false;
                platform::tidyUp([&] { held = error.number() == platform::AccessDenied && isInUse(path); });
                if (held) {
                    return false;
                }
                if (error.number() != platform::AccessDenied || ++unheld == refusalsOfRights) {
                    throw;
                }
            }
        }
    });
    return claimed;
}

std::optional<File> UserEntry::tryEnter() {
    std::optional<File> claimed =
        claimWhenFree(path_, isFile(path_) ? Access::Read : Access::Create, Claim::Shared, {}, platform::waits::folder);
    // Claimed before the turn is looked at: a keeper that takes the turn in between then waits for this user, who is
    // in, rather than finding nobody while this one comes in behind it.
    if (claimed && claimed->tryLock(turnByte, 1, LockKind::Shared)) {
        claimed->unlock(turnByte, 1);
        waiting_.reset();
        return claimed;
    }
    claimed.reset();
    if (!waiting_) {
        waiting_.emplace(path_, Access::Read);
        std::ignore = waiting_->tryLock(waitingByte, 1, LockKind::Shared);
    }
    return std::nullopt;
}

std::optional<KeeperHold> claimAsKeeper(const QString& path, std::chrono::milliseconds bound, const QString& reason,
                                        Keeping keeping) {
    File turn(path, Access::Create);
    // Held by a keeper from its first try to its end, and by nobody else: a recovery, which holds the turn too, is
    // waited for, where another keeper refuses at once.
    if (keeping == Keeping::Work && !turn.tryLock(keeperByte, 1, LockKind::Exclusive)) {
        return std::nullopt;
    }
    bool hasTurn = false;
    std::optional<File> claimed;
    std::ignore = platform::waitFor(
        reason, bound,
        [&] {
            // Users hold the turn shared for a moment on their way in, and those who waited go first.
            hasTurn = hasTurn || (!turn.isLocked(waitingByte, 1) && turn.tryLock(turnByte, 1, LockKind::Exclusive));
            if (!hasTurn) {
                return false;
            }
            claimed = claimWhenFree(path, Access::Create, Claim::Exclusive);
            return claimed.has_value();
        },
        std::chrono::milliseconds(5));
    if (!claimed) {
        return std::nullopt;
    }
    return KeeperHold{std::move(turn), std::move(*claimed)};
}

} // namespace files
