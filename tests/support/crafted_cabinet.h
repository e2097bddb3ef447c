#pragma once

#include <QByteArray>
#include <QtEndian>

#include <string>

namespace support {

/// A cabinet without a seal, of one-byte blocks that are stored: `streams` streams of `blocks` blocks each, each one's
/// first block `apart` blocks after that of the one before. A member "N<number>" fills each stream, or only the first.
inline QByteArray storedBlocks(int streams, int blocks, int apart, bool memberEach) {
    constexpr int headerSize = 36;
    constexpr int streamHeadSize = 8;
    constexpr int blockSize = 9;
    std::string entries;
    for (int stream = 0; stream < (memberEach ? streams : 1); ++stream) {
        std::string entry(16, '\0');
        qToLittleEndian(quint32(blocks), entry.data());
        qToLittleEndian(quint16(stream), entry.data() + 8);
        entries += entry + 'N' + std::to_string(stream) + '\0';
    }
    const qint64 dataStart = headerSize + qint64(streams) * streamHeadSize + std::ssize(entries);
    const qint64 blockCount = qint64(streams - 1) * apart + blocks;
    std::string bytes = "MSCF" + std::string(headerSize - 4, '\0');
    const auto put = [&](qsizetype at, auto value) { qToLittleEndian(value, bytes.data() + at); };
    put(8, quint32(dataStart + blockCount * blockSize));
    put(16, quint32(headerSize + streams * streamHeadSize));
    put(24, quint16(0x0103));
    put(26, quint16(streams));
    put(28, quint16(memberEach ? streams : 1));
    for (int stream = 0; stream < streams; ++stream) {
        bytes += std::string(streamHeadSize, '\0');
        put(bytes.size() - streamHeadSize, quint32(dataStart + qint64(stream) * apart * blockSize));
        put(bytes.size() - streamHeadSize + 4, quint16(blocks));
    }
    bytes += entries;
    for (qint64 block = 0; block < blockCount; ++block) {
        bytes += std::string("\0\0\0\0\1\0\1\0x", blockSize);
    }
    return QByteArray::fromStdString(bytes);
}

} // namespace support
