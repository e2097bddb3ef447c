#pragma once

// A claim on a folder, for work that keeps files of its own there. It is a file in the folder that listings leave out,
// claimed as any other, so it ends with its holder's process. One that stands unheld was left by work that died, and
// what that work noted in it tells its next holder where else it kept files.

#include "platform/files/file.h"

#include <optional>
#include <utility>

namespace files {

class FolderClaim {
public:
    /// Nothing while somebody else holds it. Makes the folder where it is missing.
    [[nodiscard]] static std::optional<FolderClaim> take(const QString& folder);
    /// Makes a folder whose name is free, for work of its own, and claims it in the same step: it appears under its
    /// name with the claim already held, so that nobody who clears what dead work left can take it meanwhile. Throws
    /// `FolderExists` where the name stands.
    [[nodiscard]] static FolderClaim make(const QString& folder);
    /// Whether a claim stands in the folder that nobody holds.
    [[nodiscard]] static bool isAbandoned(const QString& folder);
    /// Removes what makers of folders in this folder left when they died. A folder that is being made stays.
    static void clearAbandonedMaking(const QString& folder) noexcept;

    FolderClaim(FolderClaim&& other) noexcept
        : file_(std::move(other.file_)), standing_(std::exchange(other.standing_, false)) {}
    FolderClaim& operator=(FolderClaim&& other) noexcept;
    /// Gives the claim up and removes it.
    ~FolderClaim() { giveUp(); }

    /// What was noted last: by the holder before, until this one notes anything. Empty when that one gave the claim up.
    [[nodiscard]] QString noted() const;
    /// Replaces the note durably. A cut at any moment leaves the old note or the new one whole. When it fails, the
    /// claim is left standing on release, so that its next holder still finds what was noted before.
    void note(const QString& text);
    /// Gives the claim up but leaves it standing with its note, as a holder that dies does: for work that could not
    /// clear up after itself, so that whoever claims the folder next does.
    void leave() noexcept { file_.close(); }

private:
    explicit FolderClaim(File file) : file_(std::move(file)) {}
    /// Removes the claim, unless somebody has taken it over meanwhile or a note failed.
    void giveUp() noexcept;

    File file_;
    bool standing_ = false; ///< Left in place on release.
};

} // namespace files
