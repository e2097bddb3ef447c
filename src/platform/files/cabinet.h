#pragma once

// Cabinet (.CAB) archives, compressed with MSZIP. An archive is always one file. Neither direction holds the data in
// memory, and progress is reported on the caller's thread.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace files {

struct CabinetMember {
    QString path; ///< Of the file to pack.
    /// In the archive: a relative path with "\" or "/", under 256 bytes of UTF-8, that never goes up a folder.
    QString name;
};

/// Told at the start of each member and now and then within it. The numbers are of the whole archive.
using CabinetProgress = std::function<void(const QString& member, qint64 done, qint64 total)>;

/// The largest archive that is written.
constexpr qint64 largestCabinet = 999'000'000;

/// Creates or replaces the archive atomically. Throws `AccessDenied` for a file that is in use or changes meanwhile,
/// `BadPath` for a name that could not be unpacked, `FormatLimit` for more than one archive holds, and `FileNotFound`
/// without any member.
void packCabinet(const QString& cabinet, const std::vector<CabinetMember>& members,
                 const CabinetProgress& progress = {});

/// Unpacks every member into `folder`, making it and its subfolders as needed and replacing files of the same names.
/// Returns the members' names, with "/". The archive is only read.
///
/// The whole archive is tried out first, so nothing has been written when it throws `DamagedCabinet`, or `BadPath` for
/// a name that is absolute or leads out of the folder. After that, each file is replaced atomically, one by one; a name
/// that the file system refuses is `DamagedCabinet` too. A folder that the unpack made goes again when it fails.
QStringList unpackCabinet(const QString& cabinet, const QString& folder, const CabinetProgress& progress = {});

} // namespace files
