#pragma once

#include "platform/files/file.h"

#include <deque>
#include <future>
#include <string>
#include <string_view>

namespace files::cabinet {

/// Turns a stream of bytes into MSZIP blocks at the end of a file. Runs of blocks are compressed on several threads,
/// and only a few runs are under way at a time. The file is written on the caller's thread.
class Compressor {
public:
    explicit Compressor(Replacement& file) : file_(file) {}

    void add(std::string_view bytes);
    /// Ends the stream and writes all that is left of it.
    void finish();

private:
    void startRun();
    void writeOldestRun();

    Replacement& file_;
    std::string run_;
    std::deque<std::future<std::string>> underWay_;
};

} // namespace files::cabinet
