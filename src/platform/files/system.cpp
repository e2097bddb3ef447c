#include "platform/files/system.h"

#include "platform/base/tidy_up.h"
#include "platform/files/faults.h"
#include "platform/files/path.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace files {

QByteArray native(const QString& path) {
    // The system would stop reading at a zero and so act on another file. The empty path names none.
    return path.contains(QChar(0)) ? QByteArray("") : QFile::encodeName(path);
}

std::optional<struct stat> statusOf(const QString& path, Links links) {
    ReadWatch::before(ReadWatch::Look::Status, path);
    struct stat status {};
    const int flags = links == Links::Keep ? AT_SYMLINK_NOFOLLOW : 0;
    if (::fstatat(AT_FDCWD, native(path).constData(), &status, flags) != 0) {
        return std::nullopt;
    }
    return status;
}

QStringList entriesOf(const QString& folder) {
    const auto close = [](DIR* stream) { ::closedir(stream); };
    ReadWatch::before(ReadWatch::Look::Listing, folder);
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

namespace {

/// `link`, unless the seam stands in for a file system that has no second names.
int linkEntry(const QString& existing, const QString& path) {
    if (SecondNamesRefused::refusesLinks()) {
        errno = EPERM;
        return -1;
    }
    return ::link(native(existing).constData(), native(path).constData());
}

} // namespace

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

namespace {

constexpr std::size_t copyBufferSize = 256 * 1024;

/// Removes a name that this process made and still holds, where a step after it failed.
void removeOwnName(const QString& path, File& file) {
    platform::tidyUp([&] {
        FaultInjection::beforeTidyUp(path);
        removeHeldName(path, file);
    });
}

/// `rename` with RENAME_NOREPLACE: 1 when done, 0 when a name stands at `to`, -1 when the file system cannot.
int renameWithoutReplacing(const QString& from, const QString& to) {
    if (!SecondNamesRefused::refusesExclusiveRenames()) {
        if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(), RENAME_NOREPLACE) == 0) {
            recorded::renamed(from, to);
            return 1;
        }
        if (errno == EEXIST) {
            return 0;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            throwSystemError(to, platform::CannotWrite);
        }
    }
    return -1;
}

/// Renames a folder over an empty one that this process has just made where no name stood.
bool renameFolderOverOwn(const QString& from, const QString& to) {
    if (::mkdir(native(to).constData(), 0700) != 0) {
        if (errno == EEXIST) {
            return false;
        }
        throwSystemError(to, platform::CannotWrite);
    }
    recorded::created(to);
    if (::rename(native(from).constData(), native(to).constData()) == 0) {
        recorded::renamed(from, to);
        return true;
    }
    // Somebody has put something into it meanwhile, and it is theirs now.
    const int error = errno;
    if (::rmdir(native(to).constData()) == 0) {
        recorded::removed(to);
    }
    errno = error;
    if (error == ENOTEMPTY || error == EEXIST) {
        return false;
    }
    throwSystemError(to, platform::CannotWrite);
}

/// Renames a file over one that this process has just made where no name stood, once that is known to be still
/// there behind its gate, so that nobody else's file that came meanwhile is replaced.
bool renameFileOverOwn(const QString& from, const QString& to) {
    std::optional<File> own = createWhereFree(to, to);
    if (!own) {
        return false;
    }
    own->lock(gateByte, 1, LockKind::Exclusive);
    if (!names(to, *own)) {
        return false;
    }
    try {
        renameEntry(from, to);
    } catch (const platform::Error&) {
        removeOwnName(to, *own);
        throw;
    }
    return true;
}

} // namespace

std::optional<File> createWhereFree(const QString& path, const QString& known) {
    File file;
    file.path_ = path;
    file.descriptor_ = ::open(native(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file.descriptor_ < 0) {
        if (errno != EEXIST) {
            throwSystemError(known, platform::CannotWrite);
        }
        return std::nullopt;
    }
    recorded::created(path);
    // Until it is claimed, somebody else may take it for abandoned.
    if (file.tryLock(claimByte, 1, LockKind::Exclusive) && file.isAtItsPath()) {
        return file;
    }
    return std::nullopt;
}

File copyBeside(const File& source, const QString& target) {
    File copy = createTemporary(target);
    // The gate is shut only once the copy is written: its claim alone keeps those who clear the folder from taking it
    // for one left behind, and a gate shut meanwhile would keep them waiting for as long as a whole table takes.
    try {
        // The old file's users keep the rights that they had.
        struct stat status {};
        if (::fstat(source.descriptor_, &status) == 0) {
            [[maybe_unused]] const int refused = ::fchown(copy.descriptor_, static_cast<uid_t>(-1), status.st_gid);
            ::fchmod(copy.descriptor_, status.st_mode & 0777);
        }
        std::vector<char> buffer(copyBufferSize);
        qint64 offset = 0;
        while (const std::size_t count = source.read(offset, buffer)) {
            copy.write(offset, {buffer.data(), count});
            offset += static_cast<qint64>(count);
        }
        copy.sync();
        copy.lock(gateByte, 1, LockKind::Exclusive);
    } catch (const platform::Error&) {
        // Behind the gate, as every removal of a name; should that fail, the next clearing of the folder removes it.
        platform::tidyUp([&] {
            copy.lock(gateByte, 1, LockKind::Exclusive);
            removeOwnName(copy.path_, copy);
        });
        throw;
    }
    return copy;
}

bool renameWhereFree(const QString& from, const QString& to) {
    FaultInjection::beforeChange(to);
    if (const int done = renameWithoutReplacing(from, to); done >= 0) {
        return done == 1;
    }
    const auto status = statusOf(from, Links::Keep);
    return status && S_ISDIR(status->st_mode) ? renameFolderOverOwn(from, to) : renameFileOverOwn(from, to);
}

Aside::Aside(File& held, const QString& path) : held_(held) {
    if (!names(path, held)) {
        return;
    }
    keeps_ = true;
    for (int number = 0;; ++number) {
        const QString aside = join(folderOf(path), temporaryPrefix + QString::number(number));
        FaultInjection::beforeChange(path);
        if (linkEntry(path, aside) == 0) {
            recorded::linked(path, aside);
            path_ = aside;
            return;
        }
        if (errno != EEXIST) {
            return; // No second name here: the open file keeps the old version.
        }
    }
}

Aside::~Aside() {
    if (!path_.isEmpty()) {
        // Should it stay, the next clearing of the folder removes it.
        platform::tidyUp([&] {
            FaultInjection::beforeTidyUp(path_);
            removeHeldName(path_, held_);
        });
    }
}

void Aside::moveOver(const QString& to) {
    if (path_.isEmpty()) {
        putCopyAt(to, Placing::Over);
        return;
    }
    renameEntry(path_, to);
    path_.clear();
}

void Aside::putBackAt(const QString& to) {
    if (path_.isEmpty()) {
        putCopyAt(to, Placing::WhereFree);
        return;
    }
    FaultInjection::beforeChange(to);
    if (linkEntry(path_, to) == 0) {
        recorded::linked(path_, to);
    } else if (errno != EEXIST) {
        throwSystemError(to, platform::CannotWrite);
    }
}

void Aside::putCopyAt(const QString& to, Placing placing) {
    File copy = copyBeside(held_, to);
    const QString temporary = copy.path_;
    bool placed = false;
    try {
        if (placing == Placing::Over) {
            renameEntry(temporary, to);
            placed = true;
        } else {
            placed = renameWhereFree(temporary, to);
        }
    } catch (const platform::Error&) {
        removeOwnName(temporary, copy);
        throw;
    }
    if (!placed) {
        removeOwnName(temporary, copy); // Somebody else's name now.
        return;
    }
    copy.path_ = held_.path_;
    held_ = std::move(copy);
}

namespace {

/// Gives the moved file its old name `from` again while it keeps `to`, unless somebody has made a file there since:
/// false then. Without second names, that name gets a copy.
bool giveOldNameBack(const QString& from, const QString& to) {
    FaultInjection::beforeChange(from);
    if (linkEntry(to, from) == 0) {
        recorded::linked(to, from);
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    const File moved(to, Access::Read);
    File copy = copyBeside(moved, from);
    try {
        if (renameWhereFree(copy.path(), from)) {
            return true;
        }
    } catch (const platform::Error&) {
        removeOwnName(copy.path(), copy);
        throw;
    }
    removeOwnName(copy.path(), copy);
    return false;
}

/// Takes a move back whose sync failed. The name that the moved file left may have been made anew since, so it is
/// given back only where it is still free; somebody else's file there stays, the moved file stays where it went, and
/// the error says that. No step takes away the only copy of anything: the old file of `to`, if any, is put back over
/// the moved file only once that has its old name again.
void moveBack(const QString& from, const QString& to, std::optional<Aside>& aside, Moved whenTakenBack) {
    const bool keptOld = aside && aside->exists();
    if (whenTakenBack == Moved::Back) {
        if (!keptOld) {
            renameWhereFree(to, from);
            return;
        }
        if (!giveOldNameBack(from, to)) {
            return;
        }
    } else if (!keptOld) {
        // A new version where there was no file before: nobody else knows of it.
        FaultInjection::beforeChange(to);
        if (::unlink(native(to).constData()) != 0) {
            throwSystemError(to, platform::CannotWrite);
        }
        recorded::removed(to);
        return;
    }
    aside->moveOver(to);
}

} // namespace

void moveDurably(const QString& from, const QString& to, File* old, Moved whenTakenBack) {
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
