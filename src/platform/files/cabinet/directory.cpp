/*
 * Builds the bytes of a cabinet's directory and checks them again when a cabinet is read.
 * directoryOf() puts a head with the seal first, then a record for each stream, then the entries
 * of all streams, and fills in the checksum last because it covers all of these. isSealBroken()
 * computes the checksum anew from the file, relying on the same positions. isSafeName() judges a
 * name by its text alone.
 */
#include "platform/files/cabinet/directory.h"

#include "platform/files/bytes.h"

#include <QStringList>
#include <zlib.h>

#include <algorithm>

namespace files::cabinet {
namespace {

constexpr std::string_view sealMark = "DLM1";
// The fixed header takes 36 bytes and the sizes of the reserved areas 4 more. The seal ends at 52,
// where the streams begin.
constexpr std::size_t sealAt = 40;
constexpr std::size_t sealedLengthAt = sealAt + 4;
constexpr std::size_t checksumAt = sealAt + 8;
constexpr std::size_t headSize = sealAt + 12;
constexpr std::size_t longestDirectory = 20'000'000; // 65,535 members with the longest names need less.

constexpr int version = 0x0103;
constexpr int hasReservedBytes = 0x0004;
constexpr int mszip = 1;
constexpr int changedAttribute = 0x20;

quint32 checksumOf(std::string directory) {
    // The checksum cannot cover itself, so its four bytes count as zero both when it is made and
    // when it is checked.
    directory.replace(checksumAt, 4, 4, '\0');
    return crc32_z(0, reinterpret_cast<const Bytef*>(directory.data()), directory.size());
}

void putMoment(std::string& bytes, const QDateTime& moment) {
    // Seven bits hold the year, counted from 1980, so 2107 is the last. 15 March 2024 becomes 44
    // << 9 | 3 << 5 | 15, which is 22639.
    const QDate date = std::clamp(moment.date(), QDate(1980, 1, 1), QDate(2107, 12, 31));
    const QTime time = moment.time();
    put<quint16>(bytes, (date.year() - 1980) << 9 | date.month() << 5 | date.day());
    put<quint16>(bytes, time.hour() << 11 | time.minute() << 5 | time.second() / 2);
}

void putEntries(std::string& bytes, const Stream& stream, std::size_t streamNumber) {
    qint64 offset = 0;
    for (const Entry& entry : stream.entries) {
        const std::string name = QString(entry.name).replace('/', '\\').toStdString();
        put<quint32>(bytes, entry.size);
        put<quint32>(bytes, offset);
        put<quint16>(bytes, streamNumber);
        putMoment(bytes, entry.modified);
        // Only a name in plain ASCII has as many UTF-8 bytes as UTF-16 units. "č.txt" has 5 units
        // but 6 bytes, so it gets the attribute.
        put<quint16>(bytes, changedAttribute | (std::ssize(name) == entry.name.size() ? 0 : utf8Attribute));
        bytes += name + '\0';
        offset += entry.size;
    }
}

} // namespace

std::string directoryOf(const std::vector<Stream>& streams, qint64 cabinetSize) {
    std::string streamList;
    std::string entryList;
    std::size_t entryCount = 0;
    for (std::size_t number = 0; number < streams.size(); ++number) {
        put<quint32>(streamList, streams[number].offset);
        // Rounded up: 32,769 bytes take 2 blocks, an empty stream none.
        put<quint16>(streamList, (streams[number].size + blockSize - 1) / blockSize);
        put<quint16>(streamList, mszip);
        putEntries(entryList, streams[number], number);
        entryCount += streams[number].entries.size();
    }
    std::string bytes("MSCF\0\0\0\0", 8);
    // These two have 32 bits, each followed by as many unused ones.
    put<quint64>(bytes, cabinetSize);
    put<quint64>(bytes, headSize + streamList.size());
    put<quint16>(bytes, version);
    put<quint16>(bytes, streams.size());
    put<quint16>(bytes, entryCount);
    put<quint16>(bytes, hasReservedBytes);
    put<quint32>(bytes, 0); // The first cabinet of no set.
    // The low 16 bits give the seal's 12 bytes. The two bytes above them, the reserves of each
    // stream and each block, are zero.
    put<quint32>(bytes, headSize - sealAt);
    bytes += sealMark;
    put<quint32>(bytes, headSize + streamList.size() + entryList.size());
    bytes.resize(headSize);
    bytes += streamList + entryList;
    qToLittleEndian(checksumOf(bytes), &bytes[checksumAt]);
    return bytes;
}

bool isSealBroken(const File& cabinet) {
    std::string bytes(headSize, '\0');
    if (cabinet.read(0, bytes) < headSize || bytes.compare(sealAt, sealMark.size(), sealMark) != 0) {
        return false;
    }
    const std::size_t length = get<quint32>(bytes, sealedLengthAt);
    // The length may be damaged itself, so it is bounded before it sizes the buffer, and it must
    // take in the checksum field.
    if (length < headSize || length > longestDirectory) {
        return true;
    }
    bytes.resize(length);
    return cabinet.read(0, bytes) < length || checksumOf(bytes) != get<quint32>(bytes, checksumAt);
}

bool isSafeName(const QString& name) {
    // A ".." is refused wherever it stands, even in "a/../b", which would stay inside the folder.
    const QStringList steps = QString(name).replace('\\', '/').split('/');
    const bool hasDrive = name.mid(1, 1) == ":";
    return !hasDrive && !steps.contains("") && !steps.contains("..") && steps.last() != ".";
}

} // namespace files::cabinet
