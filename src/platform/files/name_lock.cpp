#include "platform/files/name_lock.h"

#include "platform/base/tidy_up.h"
#include "platform/files/faults.h"
#include "platform/files/path.h"
#include "platform/files/system.h"

namespace files {
namespace {

const QLatin1String lockPrefix(".~delmaro-lock-");

QString lockOf(const QString& path) {
    const QString resolved = resolve(path);
    return join(folderOf(resolved), lockPrefix + nameOf(resolved).toUpper());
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

NameLock& NameLock::operator=(NameLock&& other) noexcept {
    if (this != &other) {
        release();
        file_ = std::exchange(other.file_, std::nullopt);
    }
    return *this;
}

void NameLock::release() noexcept {
    std::optional<File> held = std::exchange(file_, std::nullopt);
    if (!held) {
        return;
    }
    // Removed while it is still held: let go of first, the name could be made anew by the next holder and then be
    // removed under it. Behind the gate nobody can open the file between the look and the removal.
    platform::tidyUp([&] {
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
