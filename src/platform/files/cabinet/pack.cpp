/*
 * Works in two passes: plan() looks up the size of every member and shares the members out among
 * streams, then pack() reads and compresses them stream by stream. The directory stands first in
 * the file but needs offsets that are known only at the end, so it is written once to hold its
 * place and patched before commit(). The sizes found by the first pass go into the directory, so
 * compress() refuses a file that yields another number of bytes.
 */
#include "platform/files/cabinet.h"
#include "platform/files/cabinet/compressor.h"
#include "platform/files/cabinet/directory.h"
#include "platform/files/path.h"
#include "platform/files/system.h"

namespace files {
namespace {

using cabinet::Entry;
using cabinet::Stream;

constexpr std::size_t mostMembers = 0xFFFF;
constexpr qint64 longestName = 255;
// The directory counts a stream's blocks in 16 bits, and 65,535 blocks of 32,768 bytes make
// 2,147,450,880 bytes.
constexpr qint64 longestStream = 0xFFFF * cabinet::blockSize;
constexpr std::size_t readSize = 256 * 1024;

void requireWithin(qint64 amount, qint64 limit, const QString& things, const QString& cabinetPath) {
    if (amount > limit) {
        const QString text = "Archiv '%1' pojme nejvýše %2 %3.";
        // One arg() call fills in all three, so a "%2" inside the path is not taken for a
        // placeholder.
        throw platform::Error(platform::FormatLimit, cabinetPath,
                              text.arg(cabinetPath, QString::number(limit), things));
    }
}

Entry entryFor(const CabinetMember& member) {
    if (!cabinet::isSafeName(member.name) || member.name.toUtf8().size() > longestName) {
        throw platform::Error(platform::BadPath, member.name);
    }
    const QString path = resolve(member.path);
    const auto status = statusOf(path);
    if (!status) {
        throwSystemError(path, platform::CannotRead);
    }
    return {path, member.name, status->st_size, QDateTime::fromSecsSinceEpoch(status->st_mtime)};
}

class Packer {
public:
    Packer(const QString& path, const CabinetProgress& progress) : file_(path), progress_(progress) {}

    void pack(const std::vector<CabinetMember>& members) {
        plan(members);
        file_.append(cabinet::directoryOf(streams_, 0));
        for (Stream& stream : streams_) {
            // This is where the first block will lie only because finish() has written all of the
            // previous stream by now.
            stream.offset = file_.size();
            for (const Entry& entry : stream.entries) {
                compress(entry);
            }
            compressor_.finish();
        }
        // finish() may have written runs that were still under way at the last check in
        // compress().
        checkSize();
        file_.patch(0, cabinet::directoryOf(streams_, file_.size()));
        file_.commit();
    }

private:
    void plan(const std::vector<CabinetMember>& members) {
        requireWithin(std::ssize(members), mostMembers, "souborů", file_.path());
        for (const CabinetMember& member : members) {
            const Entry entry = entryFor(member);
            requireWithin(entry.size, longestStream, "bajtů z jednoho souboru", file_.path());
            // A member is never split between streams. Two files of 1,500,000,000 bytes get a
            // stream each, as together they pass the limit, while one alone has been checked to
            // fit.
            if (streams_.empty() || streams_.back().size + entry.size > longestStream) {
                streams_.emplace_back();
            }
            streams_.back().entries.push_back(entry);
            streams_.back().size += entry.size;
            total_ += entry.size;
        }
    }

    void compress(const Entry& entry) {
        const File source(entry.path, Access::Read, Claim::Shared);
        qint64 offset = 0;
        // A short read marks the end. A file of exactly 262,144 bytes therefore takes a second
        // read, which returns 0.
        for (std::size_t count = readSize; count == readSize;) {
            if (progress_) {
                // A file that grows while it is read cannot push the progress past the total.
                progress_(entry.name, std::min(done_ + offset, total_), total_);
            }
            // A table that somebody has open may be half-way through a change.
            if (source.isLocked(claimByte, 1)) {
                throw platform::Error(platform::AccessDenied, entry.path);
            }
            count = source.read(offset, buffer_);
            compressor_.add({buffer_.data(), count});
            offset += static_cast<qint64>(count);
            checkSize();
        }
        if (offset != entry.size) {
            throw platform::Error(platform::AccessDenied, entry.path);
        }
        done_ += offset;
    }

    void checkSize() const { requireWithin(file_.size(), largestCabinet, "bajtů", file_.path()); }

    Replacement file_;
    const CabinetProgress& progress_;
    // Keeps a reference to file_, which must therefore be declared before it and so is destroyed
    // after it.
    cabinet::Compressor compressor_{file_};
    std::vector<Stream> streams_;
    std::vector<char> buffer_ = std::vector<char>(readSize);
    qint64 done_ = 0;
    qint64 total_ = 0;
};

} // namespace

void packCabinet(const QString& cabinet, const std::vector<CabinetMember>& members, const CabinetProgress& progress) {
    if (members.empty()) {
        // The format has no empty archive.
        throw platform::Error(platform::FileNotFound, cabinet);
    }
    Packer(cabinet, progress).pack(members);
}

} // namespace files
