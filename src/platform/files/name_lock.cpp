#include "platform/files/name_lock.h"

#include "platform/base/tidy_up.h"
#include "platform/files/claims.h"
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/files/path.h"
#include "platform/files/system.h"

#include <unistd.h>

namespace files {
namespace {

const QLatin1String lockPrefix(".~delmaro-lock-");

QString lockOf(const QString& path) {
    const QString resolved = resolve(path);
    return join(folderOf(resolved), lockPrefix + nameOf(resolved).toUpper());
}

/// The lock of a folder's own entry, which no file's name can stand for.
QString folderLockOf(const QString& folder) {
    return join(resolve(folder), lockPrefix);
}

/// Nothing while somebody else holds it.
std::optional<File> tryToHold(const QString& lock) {
    try {
        // Made and claimed by the one call: whoever opens it first, before it is claimed, and claims it, holds it,
        // and this one is refused as by any holder.
        return File(lock, Access::Create, Claim::Exclusive, AtShutGate::Refuse);
    } catch (const platform::Error& error) {
        if (error.number() != platform::AccessDenied) {
            throw;
        }
        return std::nullopt;
    }
}

} // namespace

std::optional<NameLock> NameLock::take(const QString& path, std::chrono::milliseconds wait, const QString& reason) {
    const QString lock = lockOf(path);
    // Other stations hold it for one short change, so it is waited for; one that takes this long is not coming to an
    // end. A holder that dies takes its claim with it.
    std::optional<File> held;
    if (!platform::waitFor(reason, wait, [&] { return (held = tryToHold(lock)).has_value(); })) {
        return std::nullopt;
    }
    return NameLock(std::move(*held));
}

NameLock NameLock::hold(const QString& path, std::chrono::milliseconds wait, const QString& reason) {
    std::optional<NameLock> lock = take(path, wait, reason);
    if (!lock) {
        throw platform::Error(platform::AccessDenied, path);
    }
    return std::move(*lock);
}

std::optional<NameLock> NameLock::takeFolder(const QString& folder, Claim claim, std::chrono::milliseconds wait,
                                             const QString& reason) {
    const QString lock = folderLockOf(folder);
    // Nothing can be read of a folder that is not there.
    if (claim == Claim::Shared && !isFolder(folder)) {
        return NameLock(std::nullopt);
    }
    const bool mayWrite = claim == Claim::Exclusive || ::access(native(resolve(folder)).constData(), W_OK) == 0;
    if (!mayWrite && !isFile(lock)) {
        return NameLock(std::nullopt);
    }
    // Held for long work, so a refusal with nobody holding it is looked into, as for any claim of long work.
    std::optional<File> held = claimWhenFree(lock, mayWrite ? Access::Create : Access::Read, claim, wait, reason);
    if (!held) {
        return std::nullopt;
    }
    return NameLock(std::move(*held), mayWrite);
}

NameLock& NameLock::operator=(NameLock&& other) noexcept {
    if (this != &other) {
        release();
        file_ = std::exchange(other.file_, std::nullopt);
        mayRemove_ = std::exchange(other.mayRemove_, false);
    }
    return *this;
}

void NameLock::release() noexcept {
    std::optional<File> held = std::exchange(file_, std::nullopt);
    if (!held || !std::exchange(mayRemove_, false)) {
        return;
    }
    // Removed while it is still held: let go of first, the name could be made anew by the next holder and then be
    // removed under it. Behind the gate nobody can open the file between the look and the removal.
    platform::tidyUp([&] {
        // A shared holder's claim becomes exclusive only where no other holder is left, who would still need it.
        if (!held->tryLock(claimByte, 1, LockKind::Exclusive)) {
            return;
        }
        held->lock(gateByte, 1, LockKind::Exclusive);
        FaultInjection::beforeTidyUp(held->path());
        removeHeldName(held->path(), *held);
    });
}

void clearAbandonedNameLocks(const QString& folder) noexcept {
    platform::tidyUp([&] {
        const QString resolved = resolve(folder);
        for (const QString& name : entriesOf(resolved)) {
            if (name.startsWith(lockPrefix)) {
                // Each on its own: one that goes meanwhile is no failure of the others.
                platform::tidyUp([&] { Takeover::clearAbandoned(join(resolved, name)); });
            }
        }
    });
}

} // namespace files
