#pragma once

#include "platform/base/messenger.h"

#include <functional>

namespace maint {

/// `teplomer::Update`, for work that knows no window. May be empty.
using ProgressPanel = std::function<void(qint64 nKrok, const QString& cNadpis, qint64 nCelkem)>;

/// Tells the user which stage a long run has reached, in the wait window and on a progress panel.
class Stages {
public:
    /// What one stage counts for.
    static constexpr int weight = 10;

    Stages(platform::Messenger& messenger, ProgressPanel panel, QString heading);

    /// Counts from the beginning, up to `ncelkem`.
    void start(qint64 ncelkem);
    /// Shows `notice` and then `show`s the stage.
    void enter(const QString& notice, const QString& stage);
    /// Puts the stage on the panel with the count reached, and raises that.
    void show(const QString& stage, int advance = weight);
    void finish();

private:
    platform::Messenger& messenger_;
    ProgressPanel panel_;
    QString heading_;
    qint64 npoc_ = weight;
    qint64 ncelkem_ = weight;
};

} // namespace maint
