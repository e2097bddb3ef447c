#pragma once

#include "platform/base/waiting.h"
#include "platform/files/disk.h"

#include <atomic>

namespace support {

/// Leaves a file at `path` once a wait of this thread begins, so that another process sees that this one waits for it:
/// a test that waits for this file waits for an event, not for a while.
class NotedWaits : public platform::WaitWatcher {
public:
    explicit NotedWaits(QString path) : path_(std::move(path)) {}

    void begins(const QString& /*reason*/) override { files::writeAll(path_, "waiting"); }
    void goesOn(std::chrono::milliseconds /*waited*/) override {}
    void ends() override {}

private:
    QString path_;
};

/// Counts the waits of this thread, which others may read meanwhile.
class CountedWaits : public platform::WaitWatcher {
public:
    void begins(const QString& /*reason*/) override { ++begun; }
    void goesOn(std::chrono::milliseconds /*waited*/) override {}
    void ends() override { ++ended; }

    std::atomic<int> begun = 0;
    std::atomic<int> ended = 0;
};

} // namespace support
