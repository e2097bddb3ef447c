#include "platform/files/cabinet/listing.h"

#include "platform/base/error.h"
#include "platform/files/bytes.h"
#include "platform/files/cabinet/directory.h"
#include "platform/text/code_page.h"

#include <QSet>

#include <algorithm>
#include <tuple>

namespace files::cabinet {
namespace {

// The fixed start of the header, and where its fields stand.
constexpr std::size_t headerSize = 36;
constexpr std::size_t cabinetSizeAt = 8;
constexpr std::size_t entriesAt = 16;
constexpr std::size_t streamCountAt = 26;
constexpr std::size_t entryCountAt = 28;
constexpr std::size_t flagsAt = 30;
constexpr std::size_t reserveSizesSize = 4;

/// Of the steps that the library takes through the list of streams, for each byte of the cabinet.
constexpr qint64 streamStepsPerByte = 64;

constexpr int partOfASet = 0x0003; // A previous or a next cabinet.
constexpr int hasReservedBytes = 0x0004;

constexpr qint64 streamHeadSize = 8;
constexpr qint64 entryHeadSize = 16;
constexpr qint64 blockHeadSize = 8;
constexpr qint64 longestName = 255;

constexpr int compressionMask = 0x000F;
constexpr int stored = 0;
constexpr int lastCompression = 3;

struct StreamHead {
    qint64 offset = 0;
    int blocks = 0;
    int compression = 0;
    qint64 size = 0; ///< Unpacked, as its blocks give it.
};

class Parser {
public:
    explicit Parser(const File& cabinet) : cabinet_(cabinet), end_(cabinet.size()) {}

    std::vector<Listed> listing() {
        readHeader();
        readStreams();
        readEntries();
        checkStreamsAreFilled();
        checkNames();
        return std::move(entries_);
    }

private:
    void require(bool sound) const {
        if (!sound) {
            throw platform::Error(platform::DamagedCabinet, cabinet_.path());
        }
    }

    [[nodiscard]] std::string bytesAt(qint64 offset, qint64 count) const {
        require(count >= 0 && offset + count <= end_);
        std::string bytes(count, '\0');
        require(cabinet_.read(offset, bytes) == bytes.size());
        return bytes;
    }

    void readHeader() {
        const std::string head = bytesAt(0, headerSize);
        const qint64 cabinetSize = get<quint32>(head, cabinetSizeAt);
        const int flags = get<quint16>(head, flagsAt);
        entriesAt_ = get<quint32>(head, entriesAt);
        streams_.resize(get<quint16>(head, streamCountAt));
        entries_.resize(get<quint16>(head, entryCountAt));
        // One cabinet of a set holds only a part of what was packed.
        require(head.starts_with("MSCF") && cabinetSize <= end_ && (flags & partOfASet) == 0 && !streams_.empty() &&
                !entries_.empty());
        // The library that unpacks the members finds each one's stream by walking the list of streams from its start,
        // so many members in many streams would take a time of the square of their count: 65,535 of each, in 2.6 MB,
        // some seconds. Bounded by the cabinet's size, that time grows with the size, and no cabinet of a sensible
        // layout comes near the bound: ours start a stream every 2 GB.
        require(std::ssize(streams_) * std::ssize(entries_) <= streamStepsPerByte * cabinetSize);
        end_ = cabinetSize;
        streamsAt_ = headerSize;
        if ((flags & hasReservedBytes) != 0) {
            const std::string sizes = bytesAt(headerSize, reserveSizesSize);
            streamsAt_ += reserveSizesSize + get<quint16>(sizes);
            streamReserve_ = static_cast<unsigned char>(sizes[2]);
            blockReserve_ = static_cast<unsigned char>(sizes[3]);
        }
        require(entriesAt_ == streamsAt_ + std::ssize(streams_) * (streamHeadSize + streamReserve_));
    }

    void readStreams() {
        const std::string list = bytesAt(streamsAt_, entriesAt_ - streamsAt_);
        for (std::size_t number = 0; number < streams_.size(); ++number) {
            const std::size_t at = number * (streamHeadSize + streamReserve_);
            StreamHead& stream = streams_[number];
            stream.offset = get<quint32>(list, at);
            stream.blocks = get<quint16>(list, at + 4);
            stream.compression = get<quint16>(list, at + 6) & compressionMask;
            require(stream.compression <= lastCompression);
        }
        measureStreams();
    }

    /// Walks the block heads of each stream, in the order in which the streams lie, up to where the next one begins.
    /// So streams that share or overlap blocks are refused before any head is read twice: otherwise one chain of
    /// blocks that every stream points at would be walked once for each, and a small cabinet could take hours.
    void measureStreams() {
        std::vector<StreamHead*> order;
        for (StreamHead& stream : streams_) {
            if (stream.blocks > 0) {
                order.push_back(&stream);
            }
        }
        std::ranges::sort(order, {}, &StreamHead::offset);
        for (std::size_t next = 1; next <= order.size(); ++next) {
            order[next - 1]->size = unpackedSizeOf(*order[next - 1], next < order.size() ? order[next]->offset : end_);
        }
    }

    /// Also shows that every block lies within the cabinet, before `limit`.
    qint64 unpackedSizeOf(const StreamHead& stream, qint64 limit) const {
        qint64 at = stream.offset;
        qint64 size = 0;
        for (int block = 0; block < stream.blocks; ++block) {
            require(at + blockHeadSize <= limit);
            const std::string head = bytesAt(at, blockHeadSize);
            const int packed = get<quint16>(head, 4);
            const int plain = get<quint16>(head, 6);
            // A block without unpacked bytes goes on in the next cabinet of a set.
            require(plain > 0 && plain <= blockSize && packed > 0 && (stream.compression != stored || packed == plain));
            at += static_cast<qint64>(blockHeadSize + blockReserve_ + packed);
            require(at <= limit);
            size += plain;
        }
        return size;
    }

    /// The directory ends where the first data block begins. Were it to end sooner, a count that damage had lowered
    /// would drop an empty member unnoticed.
    [[nodiscard]] qint64 dataStart() const {
        qint64 start = end_;
        for (const StreamHead& stream : streams_) {
            if (stream.blocks > 0) {
                start = std::min(start, stream.offset);
            }
        }
        return start;
    }

    void readEntries() {
        const qint64 length = dataStart() - entriesAt_;
        require(length <= std::ssize(entries_) * static_cast<qint64>(entryHeadSize + longestName + 1));
        const std::string list = bytesAt(entriesAt_, length);
        std::size_t at = 0;
        for (Listed& entry : entries_) {
            const std::size_t nameAt = at + entryHeadSize;
            const std::size_t nameEnd = list.find('\0', nameAt);
            require(nameEnd != std::string::npos && nameEnd > nameAt && nameEnd - nameAt <= longestName);
            entry.size = get<quint32>(list, at);
            entry.offset = get<quint32>(list, at + 4);
            entry.stream = get<quint16>(list, at + 8);
            entry.utf8 = (get<quint16>(list, at + 14) & utf8Attribute) != 0;
            entry.storedName = list.substr(nameAt, nameEnd - nameAt);
            entry.name = nameOf(entry);
            require(entry.stream < std::ssize(streams_));
            at = nameEnd + 1;
        }
        require(at == list.size());
    }

    [[nodiscard]] QString nameOf(const Listed& entry) const {
        QString name = entry.utf8 ? QString::fromUtf8(entry.storedName) : text::decode(entry.storedName);
        require(!entry.utf8 || name.toUtf8().toStdString() == entry.storedName);
        return name.replace('\\', '/');
    }

    /// Each stream's members, in the order of their offsets, follow each other from its start to its end.
    void checkStreamsAreFilled() const {
        std::vector<const Listed*> order(entries_.size());
        std::ranges::transform(entries_, order.begin(), [](const Listed& entry) { return &entry; });
        std::ranges::sort(order, {},
                          [](const Listed* entry) { return std::tuple(entry->stream, entry->offset, entry->size); });
        std::vector<qint64> filled(streams_.size(), 0);
        for (const Listed* entry : order) {
            require(entry->offset == filled[entry->stream]);
            filled[entry->stream] += entry->size;
        }
        for (std::size_t number = 0; number < streams_.size(); ++number) {
            require(filled[number] == streams_[number].size);
        }
    }

    /// Paths are found whatever their letter case, so two members that differ only in it would be one file, and a
    /// member that is another's folder could not be unpacked beside it.
    void checkNames() const {
        QSet<QString> names;
        QSet<QString> folders;
        for (const Listed& entry : entries_) {
            const QString name = entry.name.toCaseFolded();
            require(!names.contains(name));
            names.insert(name);
            for (qsizetype slash = name.indexOf('/'); slash >= 0; slash = name.indexOf('/', slash + 1)) {
                folders.insert(name.left(slash));
            }
        }
        require(!names.intersects(folders));
    }

    const File& cabinet_;
    qint64 end_; ///< Of what the cabinet may use.
    qint64 streamsAt_ = 0;
    qint64 entriesAt_ = 0;
    int streamReserve_ = 0;
    int blockReserve_ = 0;
    std::vector<StreamHead> streams_;
    std::vector<Listed> entries_;
};

} // namespace

std::vector<Listed> listingOf(const File& cabinet) {
    return Parser(cabinet).listing();
}

} // namespace files::cabinet
