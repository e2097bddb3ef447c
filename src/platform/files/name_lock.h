#pragma once

// A lock among stations on one name in a folder, for work that changes what goes by that name in more than one step:
// a table and its memo file, a document and its parts, a memory file read and written anew. It is a file of its own
// beside that name, which stands only while somebody holds it, so that no lock stays in a user's folder once the work
// is done. A holder that dies leaves it unheld, and the next holder or the next clearing of the folder removes it.

#include "platform/base/waiting.h"
#include "platform/files/file.h"

#include <chrono>
#include <optional>
#include <utility>

namespace files {

class NameLock {
public:
    /// Waits for another holder up to `wait`, telling the user that he waits for `reason`; nothing when it still holds
    /// the lock then.
    [[nodiscard]] static std::optional<NameLock> take(const QString& path, std::chrono::milliseconds wait,
                                                      const QString& reason = platform::waits::folder);
    /// `take`, throwing `AccessDenied` for `path` where the lock is not granted in time.
    [[nodiscard]] static NameLock hold(const QString& path, std::chrono::milliseconds wait,
                                       const QString& reason = platform::waits::folder);
    /// The lock on all that a folder holds, rather than on one name in it, for work that reads several of its files
    /// and must find them of one piece (`Claim::Shared`), or that writes them (`Claim::Exclusive`). Its file stands in
    /// the folder. A reader who may not write there holds the lock where its file stands, and goes without where none
    /// does: he could not make it.
    [[nodiscard]] static std::optional<NameLock> takeFolder(const QString& folder, Claim claim,
                                                            std::chrono::milliseconds wait,
                                                            const QString& reason = platform::waits::folder);

    NameLock(NameLock&& other) noexcept
        : file_(std::exchange(other.file_, std::nullopt)), mayRemove_(std::exchange(other.mayRemove_, false)) {}
    NameLock& operator=(NameLock&& other) noexcept;
    /// Removes the lock's file while it is still held, so that nobody else's lock can be removed in its place. A shared
    /// holder removes it only where nobody else holds it any more.
    ~NameLock() { release(); }

private:
    explicit NameLock(std::optional<File> file, bool mayRemove = true)
        : file_(std::move(file)), mayRemove_(file_ && mayRemove) {}
    void release() noexcept;

    std::optional<File> file_; ///< Empty once moved from, and for a reader who goes without.
    bool mayRemove_ = false;   ///< The file is open for writing, as its removal needs.
};

/// Removes the locks' files that holders which died left in the folder. One that is held stays.
void clearAbandonedNameLocks(const QString& folder) noexcept;

} // namespace files
