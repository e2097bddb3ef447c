/*
 * Reads texts from a memo file and appends new ones, with all numbers in the file big-endian. A
 * text is known by the number of its first block, and that number times the block size from the
 * header gives its offset. `add` writes past the end and marks the file unsynced; `sync` flushes
 * the texts and only then moves the free block in the header. `recoverMemoFile` compares
 * generations to tell whether a set-aside file still belongs to its table.
 */
#include "platform/table/format/memo_file.h"

#include "platform/base/error.h"
#include "platform/files/disk.h"
#include "platform/table/table_files.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <utility>

namespace table {
namespace {

using platform::Error;

enum : std::size_t { NextFreeAt = 0, BlockSizeAt = 6, GenerationAt = 8, UsedHeaderSize = 12 };
enum : std::size_t { KindAt = 0, LengthAt = 4, TextAt = 8 };
constexpr quint32 textKind = 1;
/// Block numbers stay below those that `Row` gives to texts in memory.
constexpr qint64 mostBlocks = 0x7FFF'FFFF;

files::File openExisting(const QString& path, files::Access access) {
    // A missing file is reported as a damaged one here, before `File` is asked to open it.
    if (!files::isFile(path)) {
        throw Error(platform::DamagedMemoFile, path);
    }
    return {path, access, files::Claim::Shared};
}

std::string nextFreeBytes(qint64 block) {
    std::string bytes(4, '\0');
    qToBigEndian(static_cast<quint32>(block), bytes.data());
    return bytes;
}

} // namespace

MemoFile::MemoFile(const QString& path, files::Access access) : file_(openExisting(path, access)) {
    std::array<char, UsedHeaderSize> header{};
    const bool whole = file_.read(0, header) == header.size();
    // A block size of 0 has to be refused before `blockCount()` is called, since that divides by
    // it.
    blockSize_ = qFromBigEndian<quint16>(&header[BlockSizeAt]);
    generation_ = qFromBigEndian<quint32>(&header[GenerationAt]);
    nextFree_ = qFromBigEndian<quint32>(&header[NextFreeAt]);
    // In a file that was cut short, new texts would take blocks to which old rows still point.
    if (!whole || blockSize_ == 0 || nextFree_ > blockCount() + 1) {
        throw Error(platform::DamagedMemoFile, path);
    }
}

qint64 MemoFile::blockCount() const {
    // Rounds up, so a partly filled last block counts as taken: 600 bytes in blocks of 64 give 10.
    // A file shorter than the header counts as 512 bytes, so a new text never lands in the header.
    return (std::max<qint64>(file_.size(), headerSize) + blockSize_ - 1) / blockSize_;
}

void MemoFile::read(std::uint32_t block, std::string& text) const {
    const qint64 offset = qint64{block} * blockSize_;
    // Most memos are short enough to come with their length in one read.
    std::array<char, 512> start;
    // A block number that falls inside the header counts as nothing read, and ends in the error
    // below.
    const std::size_t got = offset >= headerSize ? file_.read(offset, start) : 0;
    if (got < TextAt) {
        throw Error(platform::DamagedMemoFile, file_.path());
    }
    const std::size_t length = qFromBigEndian<quint32>(&start[LengthAt]);
    // The first read holds 8 bytes of block header, so texts of up to 504 bytes are done here.
    if (TextAt + length <= got) {
        text.assign(&start[TextAt], length);
        return;
    }
    const qint64 textOffset = offset + qint64{TextAt};
    // Checked before the resize, so that a damaged length cannot ask for up to 4 GB of memory.
    if (textOffset + static_cast<qint64>(length) > file_.size()) {
        throw Error(platform::DamagedMemoFile, file_.path());
    }
    text.resize(length);
    text.resize(file_.read(textOffset, text));
}

bool MemoFile::holdsSeparateTexts(std::vector<std::uint32_t>& blocks) const {
    // Sorting puts each block next to the one that limits its text, and equal numbers side by
    // side.
    std::ranges::sort(blocks);
    const qint64 fileSize = file_.size();
    const qint64 freeOffset = qint64{nextFree_} * blockSize_;
    // A window of the file that each block's header is taken from: the blocks come in the file's order, so each window
    // is read once.
    constexpr qint64 windowSize = 256 * 1024;
    std::string window;
    qint64 windowStart = 0;
    for (std::size_t at = 0; at < blocks.size(); ++at) {
        const qint64 offset = qint64{blocks[at]} * blockSize_;
        if (offset < headerSize || offset + qint64{TextAt} > fileSize) {
            return false;
        }
        // The window moves on as soon as a block's 8 header bytes do not lie wholly inside it.
        if (offset < windowStart || offset + qint64{TextAt} > windowStart + qint64(window.size())) {
            windowStart = offset;
            window.resize(static_cast<std::size_t>(std::min(windowSize, fileSize - offset)));
            window.resize(file_.read(offset, window));
            if (window.size() < TextAt) {
                return false;
            }
        }
        const char* start = window.data() + (offset - windowStart);
        // With blocks of 64 bytes, 8 and 10 give the text at 512 a bound of 640, so it may have
        // 120 bytes. A block listed twice has its own offset as its bound and fails even with an
        // empty text.
        qint64 bound = at + 1 < blocks.size() ? qint64{blocks[at + 1]} * blockSize_ : fileSize;
        // A text at or past the free block was added after the count that was read on opening, so
        // that count does not limit it.
        if (offset < freeOffset) {
            bound = std::min(bound, freeOffset);
        }
        if (qFromBigEndian<quint32>(start + KindAt) != textKind ||
            offset + qint64{TextAt} + qFromBigEndian<quint32>(start + LengthAt) > std::min(bound, fileSize)) {
            return false;
        }
    }
    return true;
}

std::uint32_t MemoFile::add(std::string_view text) {
    const qint64 block = blockCount();
    const std::string bytes = blockBytes(text, blockSize_);
    const qint64 nextFree = block + static_cast<qint64>(bytes.size()) / blockSize_;
    // Tested before the write, so a refused text leaves the file as it was. A text of 100 bytes
    // fills 128 with its header and padding; added at block 8, it makes 10 the next free block.
    if (nextFree > mostBlocks) {
        throw Error(platform::CannotWrite, file_.path());
    }
    file_.write(block * blockSize_, bytes);
    unsynced_ = true;
    return static_cast<std::uint32_t>(block);
}

void MemoFile::sync() {
    if (!unsynced_) {
        return;
    }
    file_.sync();
    // Cleared only after the flush, so if that throws, the next call tries again.
    unsynced_ = false;
    file_.write(NextFreeAt, nextFreeBytes(blockCount()));
}

std::string MemoFile::headerBytes(qint64 fileSize, std::uint32_t generation) {
    // `fileSize` is the size of the finished file, a whole number of blocks: 576 bytes make block
    // 9 the next free one.
    std::string header = nextFreeBytes(fileSize / ownBlockSize);
    header.resize(headerSize);
    qToBigEndian<quint16>(ownBlockSize, &header[BlockSizeAt]);
    qToBigEndian<quint32>(generation, &header[GenerationAt]);
    return header;
}

std::string MemoFile::blockBytes(std::string_view text, int blockSize) {
    std::string bytes(TextAt, '\0');
    qToBigEndian(textKind, &bytes[KindAt]);
    qToBigEndian(static_cast<quint32>(text.size()), &bytes[LengthAt]);
    bytes += text;
    // Pads with NULs to whole blocks: 56 bytes of text fill one block of 64, 57 take two.
    bytes.resize((bytes.size() + blockSize - 1) / blockSize * blockSize);
    return bytes;
}

QString setAsideMemoPath(const QString& tablePath) {
    return memoPath(tablePath) + ".OLD";
}

void recoverMemoFile(const QString& tablePath, std::uint32_t generation) {
    const QString setAside = setAsideMemoPath(tablePath);
    if (!files::isFile(setAside)) {
        return;
    }
    // The temporary `MemoFile` is gone by the end of this statement, so it no longer holds the
    // file open during the rename. A file of another generation stays where it is.
    const bool belongsToTable = MemoFile(setAside, files::Access::Read).generation() == generation;
    if (belongsToTable) {
        files::rename(setAside, memoPath(tablePath));
    }
}

} // namespace table
