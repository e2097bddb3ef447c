#pragma once

#include "platform/base/messenger.h"

#include <QMessageBox>
#include <QPointer>

#include <memory>

namespace ui {

class MainWindow;
class NoticeWindow;
class WindowWaits;

/// Real message boxes, and the wait window in the top right corner of the main window.
class WindowMessenger : public platform::Messenger {
public:
    WindowMessenger();
    ~WindowMessenger() override;
    WindowMessenger(const WindowMessenger&) = delete;
    WindowMessenger& operator=(const WindowMessenger&) = delete;

    /// The messenger is made before the main window; it must have one before it is used. From then on it shows the
    /// waits of this thread for other stations.
    void setWindow(MainWindow& window);

    platform::Answer show(const platform::Message& message) override;
    void notice(const QString& text) override;
    void noticeAndWait(const QString& text) override;
    void clearNotice() override;
    void beep() override;

private:
    MainWindow* window_ = nullptr;
    QPointer<NoticeWindow> notice_; ///< The main window owns it.
    std::unique_ptr<WindowWaits> waits_;
};

/// The button of a message box that gives this answer.
[[nodiscard]] QMessageBox::StandardButton buttonOf(platform::Answer answer);

} // namespace ui
