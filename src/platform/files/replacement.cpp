// Temporary files take the lowest free number in their folder and stay claimed while they are written. One that nobody
// claims belongs to a process that died, and the next replacement comes across it without having to search.

#include "platform/base/tidy_up.h"
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/files/file.h"
#include "platform/files/name_lock.h"
#include "platform/files/path.h"
#include "platform/files/system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace files {
namespace {

constexpr std::size_t bufferSize = 256 * 1024;

QString temporaryPath(const QString& target, int number) {
    return join(folderOf(target), temporaryPrefix + QString::number(number));
}

/// The name in `folder` that is `name` whatever its letter case, other than a temporary one.
std::optional<QString> spellingOf(const QString& folder, const QString& name) {
    for (const QString& entry : entriesOf(folder)) {
        if (!entry.startsWith(temporaryPrefix) && entry.compare(name, Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return std::nullopt;
}

/// Gives what a process left on its way to another spelling of its name that spelling, where nobody holds it. Where
/// the file system cannot rename without replacing, each step first makes an empty file of its own at the name that
/// it goes to: one that stands beside the file, and that nobody holds, is such a file, which the step never filled.
/// Anything else stays as it is, since it may be the only copy of the file: false then.
bool takeBackRespelling(const QString& folder, const QString& name) {
    const QString path = join(folder, name);
    const QString target = join(folder, name.mid(respellingPrefix.size()));
    const auto status = statusOf(path, Links::Keep);
    if (!status) {
        return true; // Its respelling came to its end meanwhile.
    }
    const std::optional<QString> standing = spellingOf(folder, nameOf(target));
    const auto placeAtTarget = [&] {
        if (!renameWhereFree(path, target)) {
            return false;
        }
        syncFolder(folder);
        return true;
    };
    if (S_ISDIR(status->st_mode)) {
        return !standing && placeAtTarget();
    }
    const Takeover held(path); // Throws while its respelling goes on.
    if (!held.holdsFile()) {
        return true;
    }
    if (!standing) {
        return placeAtTarget();
    }
    if (held.file().size() == 0) {
        removeHeldName(path, held.file());
        syncFolder(folder);
        return true;
    }
    const QString other = join(folder, *standing);
    const Takeover made(other);
    if (!made.holdsFile() || made.file().size() != 0) {
        return false;
    }
    moveDurably(path, other, nullptr, Moved::Back);
    return true;
}

} // namespace

bool clearAbandonedReplacements(const QString& folder) {
    const QString resolved = resolve(folder);
    bool cleared = true;
    for (const QString& name : entriesOf(resolved)) {
        if (name.startsWith(respellingPrefix)) {
            bool taken = false;
            platform::tidyUp([&] { taken = takeBackRespelling(resolved, name); });
            cleared = cleared && taken;
            continue;
        }
        const QStringView number = QStringView(name).mid(temporaryPrefix.size());
        if (!name.startsWith(temporaryPrefix) || number.isEmpty() ||
            !std::ranges::all_of(number, [](QChar c) { return c >= u'0' && c <= u'9'; })) {
            continue;
        }
        const QString path = join(resolved, name);
        Takeover::clearAbandoned(path);
        // One that is gone meanwhile throws here, and counts as removed.
        platform::tidyUp([&] { cleared = cleared && (!statusOf(path, Links::Keep) || isInUse(path)); });
    }
    // A change that held the lock of a name and died took its lock with it, but left the lock's file.
    clearAbandonedNameLocks(resolved);
    return cleared;
}

File createTemporary(const QString& target) {
    FaultInjection::beforeChange(target);
    if (target.isEmpty() || native(target).isEmpty()) {
        throw platform::Error(platform::BadPath, target);
    }
    for (int number = 0;; ++number) {
        const QString path = temporaryPath(target, number);
        Takeover::clearAbandoned(path);
        if (std::optional<File> file = createWhereFree(path, target)) {
            for (int later = number + 1; Takeover::clearAbandoned(temporaryPath(target, later)); ++later) {
            }
            return std::move(*file);
        }
    }
}

// A link is written through, not replaced.
Replacement::Replacement(const QString& path) : path_(canonical(path)), file_(createTemporary(path_)) {
    temporary_ = std::exchange(file_.path_, path_); // Errors name the file that the user knows.
    // Other users of a shared folder must keep the rights that they had.
    if (const auto old = statusOf(path_); old && S_ISREG(old->st_mode)) {
        [[maybe_unused]] const int refused = ::fchown(file_.descriptor_, static_cast<uid_t>(-1), old->st_gid);
        ::fchmod(file_.descriptor_, old->st_mode & 0777);
    }
}

Replacement::~Replacement() {
    if (committed_) {
        return;
    }
    // Should this fail, the next replacement clears it. After a move that was taken back, the number may be
    // somebody else's.
    platform::tidyUp([&] {
        FaultInjection::beforeChange(path_);
        file_.lock(gateByte, 1, LockKind::Exclusive);
        removeHeldName(temporary_, file_);
    });
}

void Replacement::append(std::string_view bytes) {
    synced_ = false;
    buffer_.append(bytes);
    if (buffer_.size() >= bufferSize) {
        flush();
    }
}

void Replacement::patch(qint64 offset, std::string_view bytes) {
    Q_ASSERT(offset >= 0 && offset + std::ssize(bytes) <= size());
    synced_ = false;
    if (offset >= written_) {
        buffer_.replace(offset - written_, bytes.size(), bytes);
        return;
    }
    flush();
    file_.write(offset, bytes);
}

qint64 Replacement::size() const {
    return written_ + std::ssize(buffer_);
}

void Replacement::flush() {
    if (!buffer_.empty()) {
        file_.write(written_, buffer_);
        written_ += std::ssize(buffer_);
        buffer_.clear();
    }
}

void Replacement::prepare() {
    if (!synced_) {
        flush();
        file_.sync();
        buffer_.shrink_to_fit();
        synced_ = true;
    }
}

void Replacement::moveIntoPlace(File* old) {
    Q_ASSERT(!committed_);
    moveDurably(temporary_, path_, old, Moved::Away);
    committed_ = true;
}

void Replacement::replaceUnderGate() {
    prepare();
    Takeover old(path_);
    file_.lock(gateByte, 1, LockKind::Exclusive);
    try {
        moveIntoPlace(old.holdsFile() ? &old.file() : nullptr);
    } catch (const platform::Error&) {
        file_.unlock(gateByte, 1);
        throw;
    }
}

void Replacement::commit() {
    replaceUnderGate();
    // Gate and claim go together, so whoever waited at the gate finds the file free.
    file_.close();
}

File Replacement::commitClaimed() {
    replaceUnderGate();
    file_.unlock(gateByte, 1);
    return std::move(file_);
}

void Replacement::commitOver(File& open) {
    prepare();
    // Behind both gates, as a commit: the old file is kept aside meanwhile.
    open.lock(gateByte, 1, LockKind::Exclusive);
    file_.lock(gateByte, 1, LockKind::Exclusive);
    try {
        moveIntoPlace(&open);
    } catch (const platform::Error&) {
        file_.unlock(gateByte, 1);
        open.unlock(gateByte, 1);
        throw;
    }
    file_.unlock(gateByte, 1);
    file_.path_ = open.path_; // The old file closes, and its gate with it.
    open = std::move(file_);
}

} // namespace files
