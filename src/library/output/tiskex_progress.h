#pragma once

#include "platform/base/messenger.h"
#include "platform/report/export_job.h"

namespace library {

/// Tells the user how far an export has come. Its notice goes when it does.
class tiskex_progress {
public:
    explicit tiskex_progress(platform::Messenger& messenger) : messenger_(messenger) {}
    ~tiskex_progress() { messenger_.clearNotice(); }
    tiskex_progress(const tiskex_progress&) = delete;
    tiskex_progress& operator=(const tiskex_progress&) = delete;

    /// Follows a job, which must not render once this object is gone.
    void attachTo(report::ExportJob& job);
    void UpdateProgress(int page, double percent);

private:
    platform::Messenger& messenger_;
};

} // namespace library
