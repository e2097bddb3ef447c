#pragma once

// The host's file services, which work on a folder and a group of its files. Subfolders belong to no group.

#include "host/context.h"
#include "platform/base/progress.h"

namespace host {

enum class FileGroup {
    All,
    Register,      ///< The register's tables with their memo and index files, and its container.
    Tables,        ///< Any table and memo files.
    Layouts,       ///< Report and label layouts.
    Configuration, ///< The files of `SouCfg`.
    Indexes,
    Backups, ///< The .BAK and .TBK files that other programs leave.
};

/// The masks that the names of a group match.
[[nodiscard]] QStringList masksOf(FileGroup group, const Globals& globals);
/// The sorted names of the group's files in a folder.
[[nodiscard]] QStringList filesOf(const Globals& globals, const QString& folder, FileGroup group);

/// Copies the group's files over those of the same name. False when one failed, which the error hook has been told.
[[nodiscard]] bool CopyFile(Context& context, const QString& from, const QString& to, FileGroup group);
/// Deletes the group's files.
void SmazFile(const Globals& globals, const QString& folder, FileGroup group);
/// The size of the group's files in bytes.
[[nodiscard]] qint64 VelFile(const Globals& globals, const QString& folder, FileGroup group);
/// False, after showing `refusal`, when the disk of `folder` has fewer than `bytes` free.
[[nodiscard]] bool VolneMisto(Context& context, const QString& folder, qint64 bytes, const QString& refusal);

// The same for files that are picked one by one. Failures throw.

[[nodiscard]] QStringList filesMatching(const QString& folder, const QStringList& masks);
/// Creates `to` when there is something to copy.
void copyFiles(const QString& from, const QString& to, const QStringList& names,
               const platform::Progress& progress = {});
/// `copyFiles`, after which `to` holds no other files that match `masks`, but for those of `kept`.
void mirrorFiles(const QString& from, const QString& to, const QStringList& names, const QStringList& masks,
                 const QStringList& kept = {});
/// Leaves an empty folder, whether there was one or not.
void emptyFolder(const QString& folder);

} // namespace host
