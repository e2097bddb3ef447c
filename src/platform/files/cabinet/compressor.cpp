/*
 * Bytes passed to add() are gathered into runs, and each full run goes to a task of its own that
 * turns it into finished blocks, with their heads and checksums. The queue of futures keeps the
 * runs in stream order, whichever task ends first. Each task owns its run and its zlib state, so
 * the tasks share nothing. A stream is complete in the file only after finish(), and then add()
 * may begin another.
 */
#include "platform/files/cabinet/compressor.h"

#include "platform/files/bytes.h"
#include "platform/files/cabinet/directory.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace files::cabinet {
namespace {

// A whole number of blocks, 524,288 bytes, so that only the last block of a stream can be short.
constexpr std::size_t runSize = 16 * blockSize;
constexpr unsigned mostThreads = 8;
constexpr std::string_view blockMark = "CK";

/// The format's own checksum: words combined by exclusive or, the last bytes in reverse order.
quint32 checksumOf(std::string_view bytes) {
    quint32 sum = 0;
    for (; bytes.size() >= 4; bytes.remove_prefix(4)) {
        sum ^= get<quint32>(bytes);
    }
    // Trailing bytes 01 02 03 give 0x010203 here, whereas a little-endian read would give
    // 0x030201.
    quint32 rest = 0;
    for (const unsigned char byte : bytes) {
        rest = rest << 8 | byte;
    }
    return sum ^ rest;
}

class Deflater {
public:
    Deflater() {
        constexpr int memoryLevel = 8;
        if (deflateInit2(&zlib_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, memoryLevel, Z_DEFAULT_STRATEGY) !=
            Z_OK) {
            throw std::bad_alloc();
        }
    }
    ~Deflater() { deflateEnd(&zlib_); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    /// Blocks do not refer to earlier ones, although the format lets them: not every unpacker follows that.
    void appendBlock(std::string& blocks, std::string_view plain) {
        deflateReset(&zlib_);
        packed_ = blockMark;
        // deflateBound gives the most that the block can need, so a single deflate call with
        // Z_FINISH completes it.
        packed_.resize(blockMark.size() + deflateBound(&zlib_, plain.size()));
        zlib_.next_in = reinterpret_cast<const Bytef*>(plain.data());
        zlib_.avail_in = plain.size();
        zlib_.next_out = reinterpret_cast<Bytef*>(&packed_[blockMark.size()]);
        zlib_.avail_out = packed_.size() - blockMark.size();
        [[maybe_unused]] const int result = deflate(&zlib_, Z_FINISH);
        Q_ASSERT(result == Z_STREAM_END);
        packed_.erase(packed_.size() - zlib_.avail_out);

        // The low half is the packed size with the mark, the high half the plain size: 32,768
        // bytes packed into 1,000 give 0x800003E8.
        const quint32 sizes = plain.size() << 16 | packed_.size();
        put<quint32>(blocks, checksumOf(packed_) ^ sizes);
        put<quint32>(blocks, sizes);
        blocks += packed_;
    }

private:
    z_stream zlib_{};
    std::string packed_;
};

std::string compressRun(const std::string& run) {
    Deflater deflater;
    std::string blocks;
    for (std::size_t start = 0; start < run.size(); start += blockSize) {
        deflater.appendBlock(blocks, std::string_view(run).substr(start, blockSize));
    }
    return blocks;
}

} // namespace

void Compressor::add(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::string_view fitting = bytes.substr(0, runSize - run_.size());
        run_ += fitting;
        bytes.remove_prefix(fitting.size());
        if (run_.size() == runSize) {
            startRun();
        }
    }
}

void Compressor::finish() {
    // The run may be empty here, which adds no blocks.
    startRun();
    while (!underWay_.empty()) {
        writeOldestRun();
    }
}

void Compressor::startRun() {
    // hardware_concurrency() may return 0, hence the lower bound. Waiting for the oldest run keeps
    // the number of runs in memory small.
    if (underWay_.size() >= std::clamp(std::thread::hardware_concurrency(), 1U, mostThreads)) {
        writeOldestRun();
    }
    underWay_.push_back(std::async(std::launch::async, compressRun, std::exchange(run_, {})));
}

void Compressor::writeOldestRun() {
    // Waits for the task and rethrows whatever it threw.
    const std::string blocks = underWay_.front().get();
    underWay_.pop_front();
    file_.append(blocks);
}

} // namespace files::cabinet
