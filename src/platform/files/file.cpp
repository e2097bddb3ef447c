#include "platform/files/file.h"

#include "platform/files/faults.h"
#include "platform/files/path.h"
#include "platform/files/system.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace files {
namespace {

/// Repeats a system call that a signal interrupted.
template <typename Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

struct flock region(qint64 offset, qint64 length, short type) {
    Q_ASSERT(offset >= 0 && length > 0);
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = offset, .l_len = length};
}

struct flock region(qint64 offset, qint64 length, LockKind kind) {
    return region(offset, length, kind == LockKind::Shared ? F_RDLCK : F_WRLCK);
}

struct stat statusOfOpen(int descriptor, const QString& path) {
    ReadWatch::before(ReadWatch::Look::Status, path);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        throwSystemError(path, platform::CannotRead);
    }
    return status;
}

} // namespace

// Delegating makes the destructor close the file when the claim throws.
File::File(const QString& path, Access access, Claim claim, AtShutGate atShutGate) : File() {
    path_ = resolve(path);
    while (true) {
        open(access, access != Access::Read || claim == Claim::Exclusive);
        if (claim == Claim::None) {
            return;
        }
        // Names change only under the gate, so behind it the file cannot move away between the look and the claim.
        // Claimed first and looked at after, a file that was just renamed would be claimed under its new name for a
        // moment, and whoever replaced it there then would be refused.
        if (atShutGate == AtShutGate::Refuse && !tryLock(gateByte, 1, LockKind::Shared)) {
            throw platform::Error(platform::AccessDenied, path_);
        }
        if (atShutGate == AtShutGate::Wait) {
            lock(gateByte, 1, LockKind::Shared);
        }
        const bool atItsPath = isAtItsPath();
        const bool granted =
            atItsPath && tryLock(claimByte, 1, claim == Claim::Shared ? LockKind::Shared : LockKind::Exclusive);
        unlock(gateByte, 1);
        if (atItsPath) {
            if (!granted) {
                throw platform::Error(platform::AccessDenied, path_);
            }
            return;
        }
        close();
    }
}

File::~File() {
    close();
}

File::File(File&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)), created_(other.created_) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        close();
        path_ = std::move(other.path_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        created_ = other.created_;
    }
    return *this;
}

void File::open(Access access, bool writable) {
    // Without O_NONBLOCK, a pipe that stands where a file should would be waited for without end.
    const int flags = (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    const QByteArray name = native(path_);
    descriptor_ = uninterrupted([&] { return ::open(name.constData(), flags); });
    bool made = false;
    // Somebody else may make the file meanwhile, and remove it again before it is opened as theirs. Where the folder
    // is missing, the making fails as the opening did.
    for (bool again = access == Access::Create; descriptor_ < 0 && errno == ENOENT && again;) {
        FaultInjection::beforeChange(path_);
        descriptor_ = uninterrupted([&] { return ::open(name.constData(), flags | O_CREAT | O_EXCL, 0666); });
        made = descriptor_ >= 0;
        again = !made && errno == EEXIST;
        if (made) {
            created_ = true;
            recorded::created(path_);
        } else if (again) {
            descriptor_ = uninterrupted([&] { return ::open(name.constData(), flags); });
        }
    }
    if (descriptor_ < 0) {
        throwSystemError(path_, writable ? platform::CannotWrite : platform::CannotRead);
    }
    const struct stat status = statusOfOpen(descriptor_, path_);
    if (!S_ISREG(status.st_mode)) {
        throw platform::Error(platform::AccessDenied, path_);
    }
    if (made) {
        keepMadeName(path_, status); // Its spelling is the one that this process gave it.
    }
}

void File::close() noexcept {
    if (descriptor_ >= 0) {
        ::close(std::exchange(descriptor_, -1));
    }
}

bool File::isAtItsPath() const {
    const auto named = statusOf(path_);
    return named && FileId{named->st_dev, named->st_ino} == id();
}

FileId File::id() const {
    const struct stat status = statusOfOpen(descriptor_, path_);
    return {status.st_dev, status.st_ino};
}

qint64 File::size() const {
    return statusOfOpen(descriptor_, path_).st_size;
}

std::size_t File::read(qint64 offset, std::span<char> buffer) const {
    ReadWatch::before(ReadWatch::Look::Read, path_);
    std::span<char> rest = buffer;
    while (!rest.empty()) {
        const ssize_t count = uninterrupted([&] { return ::pread(descriptor_, rest.data(), rest.size(), offset); });
        if (count < 0) {
            throwSystemError(path_, platform::CannotRead);
        }
        if (count == 0) {
            break;
        }
        offset += count;
        rest = rest.subspan(count);
    }
    return buffer.size() - rest.size();
}

void File::write(qint64 offset, std::string_view bytes) {
    FaultInjection::beforeChange(path_);
    while (!bytes.empty()) {
        const ssize_t count = uninterrupted([&] { return ::pwrite(descriptor_, bytes.data(), bytes.size(), offset); });
        if (count < 0) {
            throwSystemError(path_, platform::CannotWrite);
        }
        recorded::written(descriptor_, offset, bytes.substr(0, static_cast<std::size_t>(count)));
        offset += count;
        bytes.remove_prefix(count);
    }
}

void File::truncate(qint64 size) {
    FaultInjection::beforeChange(path_);
    if (uninterrupted([&] { return ::ftruncate(descriptor_, size); }) != 0) {
        throwSystemError(path_, platform::CannotWrite);
    }
    recorded::truncated(descriptor_, size);
}

void File::sync() {
    FaultInjection::beforeChange(path_);
    if (uninterrupted([&] { return ::fdatasync(descriptor_); }) != 0) {
        throwSystemError(path_, platform::CannotWrite);
    }
    recorded::synced(descriptor_);
    if (std::exchange(created_, false)) {
        syncFolder(folderOf(path_));
    }
}

void File::startWritingOut() noexcept {
    // Only a hint: whatever it does not do, the next sync does.
    std::ignore = ::sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool File::tryLock(qint64 offset, qint64 length, LockKind kind) {
    struct flock request = region(offset, length, kind);
    if (uninterrupted([&] { return ::fcntl(descriptor_, F_OFD_SETLK, &request); }) == 0) {
        return true;
    }
    if (errno != EAGAIN && errno != EACCES) {
        throwSystemError(path_, platform::AccessDenied);
    }
    return false;
}

void File::lock(qint64 offset, qint64 length, LockKind kind, const QString& reason) {
    // Tried rather than waited for in the system, which would keep the thread for as long as the holder pleases, with
    // nothing shown meanwhile.
    if (!platform::waitFor(reason, lockWait, [&] { return tryLock(offset, length, kind); })) {
        throw platform::Error(platform::AccessDenied, path_);
    }
}

void File::unlock(qint64 offset, qint64 length) noexcept {
    struct flock request = region(offset, length, F_UNLCK);
    ::fcntl(descriptor_, F_OFD_SETLK, &request);
}

bool File::isLocked(qint64 offset, qint64 length) const {
    struct flock request = region(offset, length, F_WRLCK);
    if (::fcntl(descriptor_, F_OFD_GETLK, &request) != 0) {
        throwSystemError(path_, platform::AccessDenied);
    }
    return request.l_type != F_UNLCK;
}

} // namespace files
