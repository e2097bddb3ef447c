#pragma once

// Taking claims of files that other stations hold. A claim is taken at once rather than after a look, which another
// station could pass between the two, and a refusal is looked into only then.

#include "platform/base/waiting.h"
#include "platform/files/file.h"

#include <chrono>
#include <optional>

namespace files {

/// The claim, waiting for as long as `bound` while another station holds the file; nothing when it still does then.
/// A refusal while nobody holds the file is worth another try, since its holder may have let go in between, and others
/// may take and leave it again and again; one that keeps coming with nobody holding the file is one of rights, and
/// throws.
[[nodiscard]] std::optional<File> claimWhenFree(const QString& path, Access access, Claim claim,
                                                std::chrono::milliseconds bound = {},
                                                const QString& reason = platform::waits::folder);

// A file that users hold claimed as shared while they work, and that a keeper claims exclusively for work that no user
// may meet. Users who come and go would hold it shared for good between them, so a keeper that waits for it keeps new
// users out, and those who are in finish: then the keeper goes in, or gives up after its bound. Keepers in turn let the
// users who waited for one of them go first, or users would wait for good while keepers come and go.

/// A user on the way in.
class UserEntry {
public:
    /// The file is claimed for reading where it is there, and made where it is not.
    explicit UserEntry(QString path) : path_(std::move(path)) {}

    /// The shared claim, or nothing while a keeper holds the file or waits for it. The user then waits in line, until
    /// a claim is granted or the entry goes.
    [[nodiscard]] std::optional<File> tryEnter();

private:
    QString path_;
    std::optional<File> waiting_; ///< Holds `waitingByte` while the user waits for a keeper.
};

/// What a keeper holds: the exclusive claim, and the turn, which keeps other keepers out at once and users waiting.
struct KeeperHold {
    File turn;
    File claim;
};

/// Who asks for a keeper's claim.
enum class Keeping {
    Work,     ///< A keeper's own work: another keeper that works or waits refuses it at once.
    Recovery, ///< A user's entry that puts right what a keeper broke off: a keeper waits for it as it waits for users.
};

/// A keeper's exclusive claim, for which it waits up to `bound`: nothing when users or a recovery stayed in that long,
/// and at once when another keeper holds the file or waits for it. A recovery waits for keepers too.
[[nodiscard]] std::optional<KeeperHold> claimAsKeeper(const QString& path, std::chrono::milliseconds bound,
                                                      const QString& reason, Keeping keeping = Keeping::Work);

} // namespace files
