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

    NameLock(NameLock&& other) noexcept : file_(std::exchange(other.file_, std::nullopt)) {}
    NameLock& operator=(NameLock&& other) noexcept;
    /// Removes the lock's file while it is still held, so that nobody else's lock can be removed in its place.
    ~NameLock() { release(); }

private:
    explicit NameLock(File file) : file_(std::move(file)) {}
    void release() noexcept;

    std::optional<File> file_; ///< Empty once moved from.
};

/// Removes the locks' files that holders which died left in the folder. One that is held stays.
void clearAbandonedNameLocks(const QString& folder) noexcept;

} // namespace files
