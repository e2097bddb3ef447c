#pragma once

// Paths may use "\" or "/". Every function of this folder finds an existing file or folder whatever its letter case
// (an exact match wins), so callers need not resolve a path first.

#include <QString>

namespace files {

/// The path as it stands on the disk, with "/", each name spelled as its folder lists it. Names that do not exist yet
/// stay as they are written. A relative path
/// starts at `base`, or at the current folder without one. No path and no base name nothing: the result is empty.
[[nodiscard]] QString resolve(const QString& path, const QString& base = {});
/// `resolve` with links followed, to tell whether two paths are one place.
[[nodiscard]] QString canonical(const QString& path);
/// Whether two paths name one file or folder, as the file system tells: whatever their spelling, with links followed,
/// and second names of a file too. Paths that do not exist yet are one place where they are spelled alike. No path
/// names nothing.
[[nodiscard]] bool isSamePlace(const QString& one, const QString& other);
/// Whether `path` is `folder` or lies anywhere under it, in the same sense.
[[nodiscard]] bool liesWithin(const QString& path, const QString& folder);

// These only look at the text.
[[nodiscard]] QString join(const QString& folder, const QString& name);
[[nodiscard]] QString folderOf(const QString& path);
[[nodiscard]] QString nameOf(const QString& path);      ///< "A.DBF"
[[nodiscard]] QString stemOf(const QString& path);      ///< "A"
[[nodiscard]] QString extensionOf(const QString& path); ///< "DBF"
[[nodiscard]] QString withExtension(const QString& path, const QString& extension);
/// "*" and "?" as usual, whatever the letter case.
[[nodiscard]] bool matchesMask(const QString& name, const QString& mask);

} // namespace files
