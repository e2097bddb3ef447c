#pragma once

#include "platform/base/error_handling.h"

#include <QEventLoop>

#include <optional>

namespace ui {

class MainWindow;

/// An inner event loop that `MainWindow::endWaits` can reach.
class Wait {
public:
    explicit Wait(MainWindow& window) : window_(window) {}

    /// Returns once `end` has been called, at once when that was earlier. Throws `Unwind` after `abandon`.
    void run();
    void end();
    void abandon(platform::Recovery recovery);

private:
    MainWindow& window_;
    QEventLoop loop_;
    bool ended_ = false;
    std::optional<platform::Recovery> abandoned_;
};

} // namespace ui
