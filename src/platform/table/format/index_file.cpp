/*
 * Reads tag definitions out of an index file and keeps, behind them, a log of the rows that have
 * changed. The log has a fixed size: a count of changes, then a ring of 1024 row ids. A reader
 * remembers the count it has seen and later passes it to `changesSince`; a writer reports a row
 * through `logChange`.
 */
#include "platform/table/format/index_file.h"

#include "platform/base/error.h"
#include "platform/table/format/sealed.h"

#include <QList>
#include <QtEndian>

#include <array>

namespace table {
namespace {

constexpr QByteArrayView signature = "DELMARO index 1\x1A";
constexpr qint64 largestFile = 1 << 20;
constexpr std::uint64_t ringSlots = 1024;
constexpr qint64 counterSize = sizeof(quint64);
constexpr qint64 logSize = counterSize + ringSlots * sizeof(RowId);

qint64 slotOffset(std::uint64_t change) {
    // Change 1025 falls in slot 1 again, over change 1.
    return counterSize + static_cast<qint64>(change % ringSlots * sizeof(RowId));
}

template <typename Integer>
void writeInteger(files::File& file, qint64 offset, Integer value) {
    std::array<char, sizeof(Integer)> bytes{};
    qToLittleEndian(value, bytes.data());
    file.write(offset, {bytes.data(), bytes.size()});
}

void readWhole(const files::File& file, qint64 offset, std::span<char> bytes) {
    if (file.read(offset, bytes) != bytes.size()) {
        throw platform::Error(platform::DamagedIndex, file.path());
    }
}

} // namespace

static QDataStream& operator<<(QDataStream& out, const Tag& tag) {
    return out << tag.name << tag.key << (tag.collation == text::Collation::Czech) << tag.filter << tag.unique;
}

static QDataStream& operator>>(QDataStream& in, Tag& tag) {
    bool czech = false;
    in >> tag.name >> tag.key >> czech >> tag.filter >> tag.unique;
    tag.collation = czech ? text::Collation::Czech : text::Collation::Machine;
    return in;
}

IndexFile::IndexFile(const QString& path, files::Access access)
    : file_(path, access, files::Claim::Shared), logOffset_(file_.size() - logSize) {
    std::optional<QList<Tag>> tags;
    // A file no longer than its log gives 0 or less, so this also bounds the size of the buffer
    // below.
    if (logOffset_ > 0 && logOffset_ < largestFile) {
        QByteArray definitions(logOffset_, '\0');
        readWhole(file_, 0, {definitions.data(), static_cast<std::size_t>(logOffset_)});
        tags = unseal<QList<Tag>>(signature, definitions);
    }
    if (!tags) {
        throw platform::Error(platform::DamagedIndex, path);
    }
    tags_.assign(tags->cbegin(), tags->cend());
}

QByteArray IndexFile::bytesFor(const std::vector<Tag>& tags) {
    QList<Tag> stored(tags.begin(), tags.end());
    for (Tag& tag : stored) {
        tag.name = tag.name.toUpper();
    }
    return seal(signature, stored) + QByteArray(logSize, '\0');
}

std::uint64_t IndexFile::changeCount() const {
    std::array<char, counterSize> counter{};
    readWhole(file_, logOffset_, counter);
    return qFromLittleEndian<quint64>(counter.data());
}

std::optional<std::vector<RowId>> IndexFile::changesSince(std::uint64_t count) const {
    std::array<char, logSize> log;
    readWhole(file_, logOffset_, log);
    const auto now = qFromLittleEndian<quint64>(log.data());
    // Not the whole ring: a writer that died may have filled the next slot without counting it.
    if (now - count >= ringSlots) {
        // Nothing means too far behind to tell, unlike an empty list, which means no change. The
        // counts are unsigned, so one ahead of the file's wraps round and ends here too.
        return std::nullopt;
    }
    std::vector<RowId> rows;
    // With 5 seen and 8 counted, slots 5, 6 and 7 are read. A row changed twice comes twice.
    for (; count != now; ++count) {
        rows.push_back(qFromLittleEndian<RowId>(log.data() + slotOffset(count)));
    }
    return rows;
}

void IndexFile::logChange(RowId row) {
    const std::uint64_t count = changeCount();
    // The row goes in before the count, so that no slot is counted before it is filled. The count
    // is read and raised in separate steps, so writers have to take turns.
    writeInteger(file_, logOffset_ + slotOffset(count), row);
    writeInteger<quint64>(file_, logOffset_, count + 1);
}

} // namespace table
