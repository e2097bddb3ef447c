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

std::optional<struct stat> statusOf(const QString& path, Links links) {
    struct stat status {};
    const int flags = links == Links::Keep ? AT_SYMLINK_NOFOLLOW : 0;
    if (::fstatat(AT_FDCWD, native(path).constData(), &status, flags) != 0) {
        return std::nullopt;
    }
    return status;
}

QStringList entriesOf(const QString& folder) {
    const auto close = [](DIR* stream) { ::closedir(stream); };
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

QString keepAside(const QString& path) {
    const auto status = statusOf(path, Links::Keep);
    if (!status || !S_ISREG(status->st_mode)) {
        return {};
    }
    for (int number = 0;; ++number) {
        const QString aside = join(folderOf(path), temporaryPrefix + QString::number(number));
        FaultInjection::beforeChange(path);
        if (::link(native(path).constData(), native(aside).constData()) == 0) {
            recorded::linked(path, aside);
            return aside;
        }
        if (errno != EEXIST) {
            return {};
        }
    }
}

void renameEntry(const QString& from, const QString& to) {
    FaultInjection::beforeChange(to);
    if (::rename(native(from).constData(), native(to).constData()) != 0) {
        throwSystemError(to, platform::CannotWrite);
    }
    recorded::renamed(from, to);
}

void removeName(const QString& path) {
    FaultInjection::beforeTidyUp(path);
    if (::unlink(native(path).constData()) == 0) {
        recorded::removed(path);
    }
}

void moveDurably(const QString& from, const QString& to) {
    const QString aside = keepAside(to);
    try {
        renameEntry(from, to);
    } catch (const platform::Error&) {
        if (!aside.isEmpty()) {
            platform::tidyUp([&] { removeName(aside); });
        }
        throw;
    }
    try {
        syncFolder(folderOf(to));
        if (folderOf(from) != folderOf(to)) {
            syncFolder(folderOf(from));
        }
    } catch (const platform::Error&) {
        // Should this fail too, the disk is past helping, and the error still says that the change is not sure.
        platform::tidyUp([&] {
            renameEntry(to, from);
            if (!aside.isEmpty()) {
                renameEntry(aside, to);
            }
        });
        throw;
    }
    if (!aside.isEmpty()) {
        // Should it stay, the next clearing of the folder removes it: nobody claims it once this process is gone.
        platform::tidyUp([&] { removeName(aside); });
    }
}

Takeover::Takeover(const QString& path) {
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
            if (!file_.tryLock(claimByte, 1, LockKind::Exclusive)) {
                throw platform::Error(platform::AccessDenied, path);
            }
            return;
        }
        file_.close();
    }
}

} // namespace files
