#pragma once

// What the sources of this folder share about the operating system. Nothing outside the folder includes it.

#include "platform/base/error.h"
#include "platform/files/file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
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

/// Makes a change of names durable. Not every file system can, and the change itself has happened, so it never fails.
void syncFolder(const QString& folder);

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
