#pragma once

// The members that a cabinet's directory lists, checked against each other and against the data blocks that they lie
// in. A seal is no help for other programs' cabinets, nor for ours once its mark is damaged, so every cabinet is read
// this way: a damaged size or offset would otherwise hand a member the bytes of its neighbour.

#include "platform/files/file.h"

#include <QString>

#include <string>
#include <vector>

namespace files::cabinet {

struct Listed {
    std::string storedName; ///< As the directory holds it.
    QString name;           ///< Decoded, with "/". Unique whatever the letter case, and never another one's folder.
    bool utf8 = false;
    qint64 size = 0;
    qint64 offset = 0; ///< In the unpacked data of its stream.
    int stream = 0;
};

/// Throws `DamagedCabinet` unless the directory is whole, describes a cabinet that is not part of a set, and gives the
/// members of each stream that stream's unpacked data exactly, each byte to one member.
[[nodiscard]] std::vector<Listed> listingOf(const File& cabinet);

} // namespace files::cabinet
