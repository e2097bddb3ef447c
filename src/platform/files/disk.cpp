#include "platform/files/disk.h"

#include "platform/base/tidy_up.h"
#include "platform/base/waiting.h"

#include "platform/files/faults.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/files/system.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace files {
namespace {

constexpr std::size_t copyBufferSize = 256 * 1024;

bool hasKind(const QString& resolved, mode_t kind, Links links = Links::Follow) {
    const auto status = statusOf(resolved, links);
    return status && (status->st_mode & S_IFMT) == kind;
}

struct stat requiredStatus(const QString& resolved, Links links) {
    const auto status = statusOf(resolved, links);
    if (!status) {
        throwSystemError(resolved, platform::CannotRead);
    }
    return *status;
}

QStringList listKind(const QString& folder, mode_t kind, const QString& mask) {
    const Found found = find(folder);
    const QString& resolved = found.path;
    QStringList names = entriesOf(resolved);
    if (found.status) {
        keepListing(*found.status, names);
    }
    names.removeIf([&](const QString& name) {
        return name.startsWith(temporaryPrefix) || !matchesMask(name, mask) || !hasKind(join(resolved, name), kind);
    });
    return names;
}

/// Removes one name that is no folder.
void removeEntry(const QString& path) {
    if (hasKind(path, S_IFREG, Links::Keep)) {
        // A file that has its name after it was removed meanwhile is somebody else's.
        const Takeover takeover(path);
        if (takeover.holdsFile()) {
            FaultInjection::beforeChange(path);
            removeHeldName(path, takeover.file());
        }
        return;
    }
    FaultInjection::beforeChange(path);
    if (::unlink(native(path).constData()) != 0) {
        if (errno != ENOENT) {
            throwSystemError(path, platform::CannotWrite);
        }
        return;
    }
    recorded::removed(path);
}

void removeTree(const QString& path) {
    if (!hasKind(path, S_IFDIR, Links::Keep)) {
        removeEntry(path);
        return;
    }
    // A file system in user space keeps a removed file that was still open under a hidden name of its own until the
    // close reaches its daemon, a moment after the close itself: until then the folder is not empty. So what the folder
    // still lists is removed again and the folder tried again, for as long as a folder's wait lasts.
    int refusal = 0;
    const auto removed = [&] {
        for (const QString& name : entriesOf(path)) {
            removeTree(join(path, name));
        }
        FaultInjection::beforeChange(path);
        refusal = ::rmdir(native(path).constData()) == 0 ? 0 : errno;
        return refusal != ENOTEMPTY && refusal != EEXIST;
    };
    if (!removed() && !platform::waitFor(platform::waits::folder, std::chrono::seconds(5), removed)) {
        errno = refusal;
        throwSystemError(path, platform::CannotWrite);
    }
    if (refusal == 0) {
        recorded::removed(path);
    } else if (refusal != ENOENT) {
        errno = refusal;
        throwSystemError(path, platform::CannotWrite);
    }
}

/// Forgets the spellings kept of paths once a name has changed or gone, however that ends.
struct SpellingsForgotten {
    SpellingsForgotten() = default;
    ~SpellingsForgotten() { forgetSpellings(); }
    SpellingsForgotten(const SpellingsForgotten&) = delete;
    SpellingsForgotten& operator=(const SpellingsForgotten&) = delete;
};

/// Gives a file or folder another spelling of its name. A file system that ignores letter case may take the two
/// spellings for two files and lose the file in a rename from one to the other, so it goes by a name of its own in
/// between, synced at each step. A file is held meanwhile; should the process die there, the next clearing of the
/// folder gives it the new spelling.
void respell(const QString& source, const QString& target) {
    const QString folder = folderOf(source);
    const QString between = join(folder, respellingPrefix + nameOf(target));
    std::optional<File> held;
    if (!S_ISDIR(requiredStatus(source, Links::Keep).st_mode)) {
        held.emplace(source, Access::Write, Claim::Exclusive);
        held->lock(gateByte, 1, LockKind::Exclusive);
    }
    if (!renameWhereFree(source, between)) {
        throw platform::Error(platform::AccessDenied, target); // Another process respells it at this moment.
    }
    QString at = between;
    try {
        syncFolder(folder);
        if (!renameWhereFree(between, target)) {
            throw platform::Error(platform::AccessDenied, target); // Somebody made a file of that spelling meanwhile.
        }
        at = target;
        syncFolder(folder);
    } catch (const platform::Error&) {
        // The old spelling stays in sight, as after any failing step.
        platform::tidyUp([&] {
            if (at == target && renameWhereFree(target, between)) {
                at = between;
            }
            if (at == between) {
                renameWhereFree(between, source);
            }
        });
        throw;
    }
}

} // namespace

bool isFile(const QString& path) {
    return hasKind(resolve(path), S_IFREG);
}

bool isFolder(const QString& path) {
    return hasKind(resolve(path), S_IFDIR);
}

qint64 sizeOf(const QString& path) {
    return requiredStatus(resolve(path), Links::Follow).st_size;
}

std::optional<qint64> freeSpace(const QString& folder) {
    const QString resolved = resolve(folder);
    struct statvfs disk {};
    if (::statvfs(native(resolved).constData(), &disk) != 0) {
        throw platform::Error(platform::BadPath, resolved);
    }
    if (SizeFiguresWithheld::inForce()) {
        disk.f_blocks = disk.f_bfree = disk.f_bavail = 0;
    }
    if (disk.f_blocks == 0) {
        return std::nullopt;
    }
    return static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
}

bool isInUse(const QString& path) {
    if (!isFile(path)) {
        return false;
    }
    try {
        return File(path, Access::Read).isLocked(claimByte, 1);
    } catch (const platform::Error& error) {
        // Its holder may remove it between the look and the opening, and then it is no longer in use.
        if (error.number() != platform::FileNotFound) {
            throw;
        }
        return false;
    }
}

QStringList listFiles(const QString& folder, const QString& mask) {
    return listKind(folder, S_IFREG, mask);
}

QStringList listFolders(const QString& folder) {
    return listKind(folder, S_IFDIR, "*");
}

QStringList listNames(const QString& folder) {
    const Found found = find(folder);
    QStringList names = entriesOf(found.path);
    if (found.status) {
        keepListing(*found.status, names);
    }
    names.removeIf([](const QString& name) { return name.startsWith(temporaryPrefix); });
    return names;
}

QByteArray readAll(const QString& path) {
    const File file(path, Access::Read);
    QByteArray bytes(file.size(), Qt::Uninitialized);
    bytes.truncate(static_cast<qsizetype>(file.read(0, {bytes.data(), static_cast<std::size_t>(bytes.size())})));
    return bytes;
}

void writeAll(const QString& path, const QByteArray& bytes) {
    Replacement file(path);
    file.append({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    file.commit();
}

void copyFile(const QString& from, const QString& to) {
    const File source(from, Access::Read);
    Replacement copy(to);
    std::vector<char> buffer(copyBufferSize);
    while (const std::size_t count = source.read(copy.size(), buffer)) {
        copy.append({buffer.data(), count});
    }
    copy.commit();
}

void rename(const QString& from, const QString& to) {
    const SpellingsForgotten forgotten;
    const QString source = resolve(from);
    const QString target = resolve(to);
    if (source == target) {
        // The same name, found whatever its letter case: what may change is only its spelling.
        const QString respelled = join(folderOf(source), nameOf(to));
        if (respelled == source) {
            requiredStatus(source, Links::Keep); // Nothing changes, but a missing file is still missing.
            return;
        }
        respell(source, respelled);
        return;
    }
    if (S_ISDIR(requiredStatus(source, Links::Keep).st_mode)) {
        if (statusOf(target, Links::Keep)) {
            throw platform::Error(platform::FolderExists, target);
        }
        moveDurably(source, target, nullptr, Moved::Back);
        return;
    }
    File moved(source, Access::Write, Claim::Exclusive);
    Takeover old(target);
    moved.lock(gateByte, 1, LockKind::Exclusive);
    moveDurably(source, target, old.holdsFile() ? &old.file() : nullptr, Moved::Back);
}

void removeFile(const QString& path, Durability durability) {
    const QString resolved = resolve(path);
    if (!statusOf(resolved, Links::Keep)) {
        return;
    }
    if (durability == Durability::MayBeUndone) {
        removeEntry(resolved);
        return;
    }
    if (!hasKind(resolved, S_IFREG, Links::Keep)) {
        removeEntry(resolved);
        syncFolder(folderOf(resolved));
        return;
    }
    // Should the sync fail, the file comes back under its name: the removal is not known to be durable. It is held from
    // before its second name is made until that is removed again, so that nobody else can take that name for one left
    // behind, nor make it anew before it is removed.
    Takeover held(resolved);
    if (!held.holdsFile()) {
        return; // Removed meanwhile. A file that has its name now is somebody else's.
    }
    Aside aside(held.file(), resolved);
    FaultInjection::beforeChange(resolved);
    removeHeldName(resolved, held.file());
    try {
        syncFolder(folderOf(resolved));
    } catch (const platform::Error&) {
        if (aside.exists()) {
            platform::tidyUp([&] { aside.putBackAt(resolved); });
        }
        throw;
    }
}

void makeFolder(const QString& path) {
    const QString resolved = resolve(path);
    if (resolved.isEmpty() || statusOf(resolved, Links::Keep)) {
        if (!hasKind(resolved, S_IFDIR)) {
            throw platform::Error(platform::BadPath, resolved);
        }
        return;
    }
    makeFolder(folderOf(resolved));
    FaultInjection::beforeChange(resolved);
    if (::mkdir(native(resolved).constData(), 0777) != 0) {
        if (errno != EEXIST) {
            throwSystemError(resolved, platform::CannotWrite);
        }
        return;
    }
    recorded::created(resolved);
    try {
        syncFolder(folderOf(resolved));
    } catch (const platform::Error&) {
        // A folder that may not outlast a crash is not reported as made. One that somebody filled meanwhile stays.
        platform::tidyUp([&] {
            FaultInjection::beforeChange(resolved);
            if (::rmdir(native(resolved).constData()) == 0) {
                recorded::removed(resolved);
            }
        });
        throw;
    }
}

void removeFolder(const QString& path) {
    const SpellingsForgotten forgotten;
    const QString resolved = resolve(path);
    if (hasKind(resolved, S_IFREG, Links::Keep)) {
        throw platform::Error(platform::BadPath, resolved);
    }
    if (statusOf(resolved, Links::Keep)) {
        removeTree(resolved);
        syncFolder(folderOf(resolved));
    }
}

} // namespace files
