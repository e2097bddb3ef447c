#pragma once

// What the sources of this folder share about the operating system. Nothing outside the folder includes it.

#include "platform/base/error.h"
#include "platform/files/file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace files {

/// The byte whose lock is a file's claim.
constexpr qint64 claimByte = File::lockLimit;
/// Held while a file is being removed or replaced. Whoever wants to claim the file waits here instead of being refused.
constexpr qint64 gateByte = File::lockLimit + 2;

/// Listings leave out the names that begin with this: those of unfinished replacements, which go on with a number, and
/// that of a folder's claim.
constexpr QLatin1String temporaryPrefix(".~delmaro-");

/// A resolved path as the system takes it.
[[nodiscard]] QByteArray native(const QString& path);

enum class Links { Follow, Keep };
[[nodiscard]] std::optional<struct stat> statusOf(const QString& path, Links links = Links::Follow);
/// All that a folder holds, sorted. Nothing when it cannot be read.
[[nodiscard]] QStringList entriesOf(const QString& folder);

/// Throws the error that stands for `errno`, or `otherwise`.
[[noreturn]] void throwSystemError(const QString& path, platform::ErrorNumber otherwise);

/// Makes a change of names durable. A file system that cannot sync a folder at all is taken at its word; any other
/// failure throws `CannotWrite`, since the change may then be lost and must not be reported as done.
void syncFolder(const QString& folder);

/// A second name for the file that `path` names, under a temporary name that the next clearing of the folder removes
/// should this process die. Empty where the file system has no such names, or there is no such file.
[[nodiscard]] QString keepAside(const QString& path);
void renameEntry(const QString& from, const QString& to);
/// Removes a name that has served its turn, such as one kept aside. Does nothing when it is missing.
void removeName(const QString& path);

/// Renames `from` over `to` durably. Should a sync fail, the names are put back as they were before it throws, so that
/// the failure leaves the old state in sight as any failing step does; the file that `to` named is kept under a
/// temporary name meanwhile. The caller keeps both files from being claimed or replaced by others.
void moveDurably(const QString& from, const QString& to);

/// Tell the power-cut recorder in force, if there is one, of a change that has just been made.
namespace recorded {
void written(int descriptor, qint64 offset, std::string_view bytes);
void truncated(int descriptor, qint64 size);
void synced(int descriptor);
/// A file or folder made at `path`.
void created(const QString& path);
void renamed(const QString& from, const QString& to);
/// A second name for a file.
void linked(const QString& existing, const QString& path);
/// A file or an empty folder.
void removed(const QString& path);
void syncedFolder(const QString& folder);
} // namespace recorded

/// Keeps everybody away from a file, if there is one, for the moment that it takes to remove or replace it.
class Takeover {
public:
    /// `path` is resolved. Throws `AccessDenied` while the file is in use.
    explicit Takeover(const QString& path);

    /// False when there was no file by the time that it was looked at. Its name may stand for another file then, which
    /// must not be removed in its place.
    [[nodiscard]] bool holdsFile() const { return file_.descriptor_ >= 0; }

private:
    File file_;
};

} // namespace files
