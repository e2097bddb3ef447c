#pragma once

// Whole files and folders. Failures throw `platform::Error`: `FileNotFound`, `BadPath` (a folder on the way is
// missing), `AccessDenied` (no right, or someone has the file open), `DiskFull`, `CannotRead`, `CannotWrite`.
// A write-protected file is neither removed, renamed nor replaced.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace files {

[[nodiscard]] bool isFile(const QString& path);
[[nodiscard]] bool isFolder(const QString& path);
[[nodiscard]] qint64 sizeOf(const QString& path);
/// The room that is left for writing, or nothing where the file system gives no figures of its size (0 blocks in all,
/// as some network mounts do): such a one is not full, and a write is what meets a full disk there.
[[nodiscard]] std::optional<qint64> freeSpace(const QString& folder);
/// True while any process, this one included, has the file open as a `File` that claims it.
[[nodiscard]] bool isInUse(const QString& path);

/// The sorted names of the files that match `mask`; none when the folder is missing.
[[nodiscard]] QStringList listFiles(const QString& folder, const QString& mask = "*");
[[nodiscard]] QStringList listFolders(const QString& folder);
/// The sorted names of all that the folder holds, of any kind, from one look at it and none at each; none when the
/// folder is missing. For asking cheaply whether names are there, in any letter case.
[[nodiscard]] QStringList listNames(const QString& folder);

[[nodiscard]] QByteArray readAll(const QString& path);
/// Creates or replaces the file atomically.
void writeAll(const QString& path, const QByteArray& bytes);
/// Creates or replaces `to` atomically, without holding the file in memory.
void copyFile(const QString& from, const QString& to);
/// Moves a file over `to`, or a folder to a name that is free, durably. Neither file may be in use.
void rename(const QString& from, const QString& to);
/// Whether a change has to outlast a crash from the moment that the call returns.
enum class Durability {
    Durable,
    /// For a file that, should it come back, is found to be of no use and removed again.
    MayBeUndone,
};

/// Does nothing when the file is missing. The file must not be in use.
void removeFile(const QString& path, Durability durability = Durability::Durable);

/// Creates the folder and those that lead to it, where they are missing.
void makeFolder(const QString& path);
/// Removes the folder with all that it holds. Does nothing when it is missing. Links are removed, never followed.
void removeFolder(const QString& path);

} // namespace files
