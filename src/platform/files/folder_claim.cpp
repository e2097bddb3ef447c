#include "platform/files/folder_claim.h"

#include "platform/base/tidy_up.h"
#include "platform/files/claims.h"
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/files/path.h"
#include "platform/files/system.h"

#include <QUuid>

#include <algorithm>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace files {
namespace {

QString claimIn(const QString& folder) {
    return join(resolve(folder), temporaryPrefix + QString("claim"));
}

// The note is kept twice over, in two slots: a new one goes into the slot that does not hold the newest, so that a
// cut while it is written leaves the other whole. A slot is [mark, number, length, checksum] and the text; the
// checksum covers number, length and text, so that a slot that landed in part is seen as such.
constexpr char slotMark[4] = {'N', 'O', 'T', 'E'};
constexpr qint64 headerSize = 16;
constexpr qint64 longestNote = 64 * 1024;
constexpr qint64 slotSize = headerSize + longestNote;

struct Slot {
    quint32 number = 0;
    QByteArray text;
};

quint32 checksumOf(quint32 number, const QByteArray& text) {
    const auto count = static_cast<quint32>(text.size());
    uLong sum = crc32(0L, reinterpret_cast<const Bytef*>(&number), sizeof number);
    sum = crc32(sum, reinterpret_cast<const Bytef*>(&count), sizeof count);
    return static_cast<quint32>(crc32(sum, reinterpret_cast<const Bytef*>(text.constData()), count));
}

std::optional<Slot> slotAt(const File& file, int index) {
    char header[headerSize];
    if (file.read(index * slotSize, header) != sizeof header || std::memcmp(header, slotMark, sizeof slotMark) != 0) {
        return std::nullopt;
    }
    quint32 fields[3];
    std::memcpy(fields, header + sizeof slotMark, sizeof fields);
    const auto [number, length, checksum] = fields;
    if (length > longestNote) {
        return std::nullopt;
    }
    QByteArray text(length, Qt::Uninitialized);
    if (file.read(index * slotSize + headerSize, {text.data(), length}) != length ||
        checksumOf(number, text) != checksum) {
        return std::nullopt;
    }
    return Slot{number, text};
}

/// The index of the slot that holds the newest note, if one does.
std::optional<int> newestSlot(const File& file) {
    const auto first = slotAt(file, 0);
    const auto second = slotAt(file, 1);
    if (!first && !second) {
        return std::nullopt;
    }
    // Numbers go on past the largest one, so the newer is ahead of the other by less than half the range.
    if (!first || (second && second->number - first->number < 0x80000000u)) {
        return 1;
    }
    return 0;
}

// A folder is made under a name of its own that listings leave out, claimed there, and only then given its name.
const QLatin1String makingPrefix(".~delmaro-new-");

QString makingIn(const QString& parent) {
    return join(parent, makingPrefix + QUuid::createUuid().toString(QUuid::Id128));
}

/// Removes a folder only where it is empty, as a folder that somebody has begun to fill is not.
void removeEmptyFolder(const QString& folder) {
    FaultInjection::beforeTidyUp(folder);
    if (::rmdir(native(folder).constData()) == 0) {
        recorded::removed(folder);
    }
}

} // namespace

FolderClaim FolderClaim::make(const QString& folder) {
    const QString target = resolve(folder);
    if (statusOf(target, Links::Keep)) {
        throw platform::Error(platform::FolderExists, target);
    }
    // Others who clear the folder again and again may take one folder after another, so only a refusal that keeps
    // coming is one of rights.
    constexpr int attempts = 100;
    for (int attempt = 1;; ++attempt) {
        const QString making = makingIn(folderOf(target));
        makeFolder(making);
        std::optional<FolderClaim> claim;
        try {
            claim = FolderClaim(File(claimIn(making), Access::Create, Claim::Exclusive));
        } catch (const platform::Error& error) {
            // Until it is claimed, whoever clears the folder may take it for one that a maker which died left: that
            // one then holds the claim or has removed the folder, and another folder is made.
            const bool taken = error.number() == platform::AccessDenied || !isFolder(making);
            if (!taken || attempt == attempts) {
                platform::tidyUp([&] { removeEmptyFolder(making); });
                throw;
            }
            continue;
        }
        try {
            rename(making, target);
        } catch (const platform::Error&) {
            claim.reset();
            platform::tidyUp([&] { removeEmptyFolder(making); });
            throw;
        }
        claim->file_.path_ = claimIn(target);
        return std::move(*claim);
    }
}

void FolderClaim::clearAbandonedMaking(const QString& folder) noexcept {
    platform::tidyUp([&] {
        const QString resolved = resolve(folder);
        for (const QString& name : entriesOf(resolved)) {
            if (!name.startsWith(makingPrefix)) {
                continue;
            }
            // A claim that is held is its maker's at work; one that nobody holds, or none at all, is what a maker left
            // that died. Should the maker claim it meanwhile, the folder is not empty and stays.
            const QString making = join(resolved, name);
            platform::tidyUp([&] {
                Takeover::clearAbandoned(claimIn(making));
                removeEmptyFolder(making);
            });
        }
    });
}

std::optional<FolderClaim> FolderClaim::take(const QString& folder) {
    makeFolder(folder);
    const QString path = claimIn(folder);
    // A claim that was just made stands unclaimed for a moment. Whoever takes it for one that work which died left
    // then holds it, with nothing noted, and its maker is refused as by any holder: nobody else's files are at stake,
    // since the maker keeps none there before it holds the claim.
    std::optional<File> claimed = claimWhenFree(path, Access::Create, Claim::Exclusive);
    if (!claimed) {
        return std::nullopt;
    }
    return FolderClaim(std::move(*claimed));
}

bool FolderClaim::isAbandoned(const QString& folder) {
    const QString path = claimIn(folder);
    return isFile(path) && !isInUse(path);
}

FolderClaim& FolderClaim::operator=(FolderClaim&& other) noexcept {
    if (this != &other) {
        giveUp();
        file_ = std::move(other.file_);
        standing_ = std::exchange(other.standing_, false);
    }
    return *this;
}

void FolderClaim::giveUp() noexcept {
    if (file_.descriptor_ < 0) {
        return;
    }
    if (std::exchange(standing_, false)) {
        file_.close();
        return;
    }
    // Removed while it is still held: given up first, it could be taken by the next holder, who would find this note as
    // one that work which died left, or it could be made anew by that one and then be removed. One that a crash brings
    // back stands unheld, and its next holder clears what it noted, which nobody writes then.
    platform::tidyUp([&] {
        file_.lock(gateByte, 1, LockKind::Exclusive);
        FaultInjection::beforeChange(file_.path());
        removeHeldName(file_.path(), file_);
    });
    file_.close();
}

QString FolderClaim::noted() const {
    const auto newest = newestSlot(file_);
    return newest ? QString::fromUtf8(slotAt(file_, *newest)->text) : QString();
}

void FolderClaim::note(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > longestNote) {
        throw platform::Error(platform::CannotWrite, file_.path());
    }
    const auto newest = newestSlot(file_);
    const int index = newest ? 1 - *newest : 0;
    const quint32 number = newest ? slotAt(file_, *newest)->number + 1 : 1;
    const quint32 fields[3] = {number, static_cast<quint32>(bytes.size()), checksumOf(number, bytes)};
    QByteArray slot(slotMark, sizeof slotMark);
    slot.append(reinterpret_cast<const char*>(fields), sizeof fields);
    slot.append(bytes);
    try {
        file_.write(index * slotSize, {slot.constData(), static_cast<std::size_t>(slot.size())});
        file_.sync();
    } catch (const platform::Error&) {
        // What did land must not pass for the newest note: the caller goes on as though the old one stood.
        platform::tidyUp([&] { file_.write(index * slotSize, std::string(headerSize, '\0')); });
        standing_ = true;
        throw;
    }
}

} // namespace files
