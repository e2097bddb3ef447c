#include "platform/files/system.h"

#include "platform/base/tidy_up.h"
#include "platform/files/faults.h"
#include "platform/files/path.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace files {

QByteArray native(const QString& path) {
    // The system would stop reading at a zero and so act on another file. The empty path names none.
    return path.contains(QChar(0)) ? QByteArray("") : QFile::encodeName(path);
}

namespace {

std::atomic<int> listings = 0;
std::atomic<int> statuses = 0;

} // namespace

Looks looksSoFar() {
    return {listings.load(), statuses.load()};
}

std::optional<struct stat> statusOf(const QString& path, Links links) {
    ++statuses;
    struct stat status {};
    const int flags = links == Links::Keep ? AT_SYMLINK_NOFOLLOW : 0;
    if (::fstatat(AT_FDCWD, native(path).constData(), &status, flags) != 0) {
        return std::nullopt;
    }
    return status;
}

QStringList entriesOf(const QString& folder) {
    const auto close = [](DIR* stream) { ::closedir(stream); };
    ++listings;
    const std::unique_ptr<DIR, decltype(close)> stream(::opendir(native(folder).constData()));
    QStringList names;
    while (const dirent* entry = stream ? ::readdir(stream.get()) : nullptr) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.append(QFile::decodeName(entry->d_name));
        }
    }
    names.sort();
    return names;
}

void throwSystemError(const QString& path, platform::ErrorNumber otherwise) {
    switch (errno) {
    case ENOENT: throw platform::Error(statusOf(folderOf(path)) ? platform::FileNotFound : platform::BadPath, path);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: throw platform::Error(platform::BadPath, path);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
    case EBADF: throw platform::Error(platform::AccessDenied, path);
    case ENOSPC:
    case EDQUOT: throw platform::Error(platform::DiskFull, path);
    default: throw platform::Error(otherwise, path);
    }
}

void syncFolder(const QString& folder) {
    FaultInjection::beforeChange(folder);
    const int descriptor = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throwSystemError(folder, platform::CannotWrite);
    }
    const int result = ::fsync(descriptor);
    const int error = errno;
    ::close(descriptor);
    // EINVAL: this file system keeps no folders that a sync could reach.
    if (result != 0 && error != EINVAL) {
        errno = error;
        throwSystemError(folder, platform::CannotWrite);
    }
    recorded::syncedFolder(folder);
}

void renameEntry(const QString& from, const QString& to) {
    FaultInjection::beforeChange(to);
    if (::rename(native(from).constData(), native(to).constData()) != 0) {
        throwSystemError(to, platform::CannotWrite);
    }
    recorded::renamed(from, to);
}

bool names(const QString& path, const File& file) {
    const auto named = statusOf(path, Links::Keep);
    return named && FileId{named->st_dev, named->st_ino} == file.id();
}

bool removeHeldName(const QString& path, const File& held) {
    if (!names(path, held)) {
        return false;
    }
    if (::unlink(native(path).constData()) != 0) {
        throwSystemError(path, platform::CannotWrite);
    }
    recorded::removed(path);
    return true;
}

Aside::Aside(const File& held, const QString& path) : held_(held) {
    if (!names(path, held)) {
        return;
    }
    for (int number = 0;; ++number) {
        const QString aside = join(folderOf(path), temporaryPrefix + QString::number(number));
        FaultInjection::beforeChange(path);
        if (::link(native(path).constData(), native(aside).constData()) == 0) {
            recorded::linked(path, aside);
            path_ = aside;
            return;
        }
        if (errno != EEXIST) {
            return;
        }
    }
}

Aside::~Aside() {
    if (exists()) {
        // Should it stay, the next clearing of the folder removes it.
        platform::tidyUp([&] {
            FaultInjection::beforeTidyUp(path_);
            removeHeldName(path_, held_);
        });
    }
}

void Aside::moveOver(const QString& to) {
    renameEntry(path_, to);
    path_.clear();
}

void Aside::linkAt(const QString& to) const {
    FaultInjection::beforeChange(to);
    if (::link(native(path_).constData(), native(to).constData()) == 0) {
        recorded::linked(path_, to);
    } else if (errno != EEXIST) {
        throwSystemError(to, platform::CannotWrite);
    }
}

namespace {

/// Takes a move back whose sync failed. The name that the moved file left may have been made anew since, so it is
/// given back only where it is still free.
void moveBack(const QString& from, const QString& to, std::optional<Aside>& aside, Moved whenTakenBack) {
    if (whenTakenBack == Moved::Back) {
        FaultInjection::beforeChange(from);
        if (::link(native(to).constData(), native(from).constData()) != 0) {
            if (errno == EEXIST) {
                return; // Somebody else's now: the moved file stays where it went, and the error says that.
            }
            // A folder, or a file system without second names.
            renameEntry(to, from);
            if (aside && aside->exists()) {
                aside->moveOver(to);
            }
            return;
        }
        recorded::linked(to, from);
    }
    if (aside && aside->exists()) {
        aside->moveOver(to);
        return;
    }
    FaultInjection::beforeChange(to);
    if (::unlink(native(to).constData()) != 0) {
        throwSystemError(to, platform::CannotWrite);
    }
    recorded::removed(to);
}

} // namespace

void moveDurably(const QString& from, const QString& to, const File* old, Moved whenTakenBack) {
    std::optional<Aside> aside;
    if (old != nullptr) {
        aside.emplace(*old, to);
    }
    renameEntry(from, to);
    try {
        syncFolder(folderOf(to));
        if (folderOf(from) != folderOf(to)) {
            syncFolder(folderOf(from));
        }
    } catch (const platform::Error&) {
        // Should this fail too, the disk is past helping, and the error still says that the change is not sure.
        platform::tidyUp([&] { moveBack(from, to, aside, whenTakenBack); });
        throw;
    }
}

Takeover::Takeover(const QString& path) {
    if (seize(path) == Found::InUse) {
        throw platform::Error(platform::AccessDenied, path);
    }
}

Takeover::Found Takeover::seize(const QString& path) {
    file_.path_ = path;
    while (statusOf(path)) {
        try {
            file_.open(Access::Write, true);
        } catch (const platform::Error& error) {
            if (error.number() != platform::FileNotFound) {
                throw;
            }
            continue;
        }
        file_.lock(gateByte, 1, LockKind::Exclusive);
        if (file_.isAtItsPath()) {
            return file_.tryLock(claimByte, 1, LockKind::Exclusive) ? Found::Held : Found::InUse;
        }
        file_.close();
    }
    return Found::Nothing;
}

bool Takeover::clearAbandoned(const QString& path) {
    if (!statusOf(path, Links::Keep)) {
        return false;
    }
    // The claim is refused while the file is still being written, or when it is another user's. Behind the gate the
    // name stays with the file that was claimed. With the claim alone, another clearer could remove that file and a
    // writer take the number anew in the meantime, and the unlink would take its live temporary away.
    platform::tidyUp([&] {
        Takeover abandoned;
        const Found found = abandoned.seize(path);
        // A second name is kept only behind its file's gate, so one that is found behind it was left by a process
        // that died, though others may still use the file under its first name.
        struct stat status {};
        const bool secondName =
            found == Found::InUse && ::fstat(abandoned.file_.descriptor_, &status) == 0 && status.st_nlink > 1;
        if (found == Found::Held || secondName) {
            removeHeldName(path, abandoned.file_);
        }
    });
    return true;
}

} // namespace files
