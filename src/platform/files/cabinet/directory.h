#pragma once

// The start of a cabinet, which lists its members and says where their data lie.
//
// The format guards the data with checksums but not this list, so a damaged name or size would go unnoticed. Our
// cabinets therefore carry a seal, a checksum of the list, in the place that the format leaves to applications.

#include "platform/files/file.h"

#include <QDateTime>
#include <QString>

#include <string>
#include <vector>

namespace files::cabinet {

/// Data are compressed in blocks of this many bytes.
constexpr qint64 blockSize = 32768;

/// The attribute of a member whose name is in UTF-8 rather than in the code page.
constexpr int utf8Attribute = 0x80;

struct Entry {
    QString path;
    QString name;
    qint64 size = 0;
    QDateTime modified;
};

/// Members whose data are compressed as one stream. The format calls it a folder.
struct Stream {
    std::vector<Entry> entries;
    qint64 size = 0;   ///< Unpacked.
    qint64 offset = 0; ///< Of its first block in the cabinet.
};

/// The directory's length does not depend on the offsets or on `cabinetSize`, so it can be patched in at the end.
[[nodiscard]] std::string directoryOf(const std::vector<Stream>& streams, qint64 cabinetSize);

/// False for cabinets without the seal's mark: other programs' ones, and ours where the mark is damaged, which the
/// listing's checks must judge alone.
[[nodiscard]] bool isSealBroken(const File& cabinet);

/// True for the name of a file that stays below the folder into which it is unpacked.
[[nodiscard]] bool isSafeName(const QString& name);

} // namespace files::cabinet
