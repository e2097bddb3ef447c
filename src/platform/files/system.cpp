#include "platform/files/system.h"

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
    const int descriptor = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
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
