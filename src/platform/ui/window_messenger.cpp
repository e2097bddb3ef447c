#include "platform/ui/window_messenger.h"

#include "platform/base/waiting.h"
#include "platform/ui/main_window.h"
#include "platform/ui/wait.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <vector>

namespace ui {

using platform::Answer;

/// The wait window. The user's next key or click takes it away.
class NoticeWindow : public QLabel {
public:
    explicit NoticeWindow(MainWindow& window) : QLabel(&window), window_(window) {
        setObjectName("notice");
        setTextFormat(Qt::PlainText);
        setStyleSheet("background: #fff8d6; color: #3b3000; border: 1px solid #c9b458; border-radius: 4px;"
                      "padding: 8px 14px");
        hide();
    }

    void display(const QString& text) {
        constexpr int gap = 12;
        const QRect area = window_.centralWidget()->geometry();
        setText(text);
        resize(sizeHint().boundedTo(area.size()));
        move(std::max(0, area.right() - width() - gap), area.top() + gap);
        show();
        raise();
        // Long work may follow, during which no event is handled.
        repaint();
        qApp->installEventFilter(this);
    }

    void awaitKey() {
        Wait wait(window_);
        const QScopedValueRollback waiting(wait_, &wait);
        wait.run();
    }

    void dismiss() {
        qApp->removeEventFilter(this);
        hide();
        if (wait_) {
            wait_->end();
        }
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (wait_ && event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress) {
            return false;
        }
        dismiss();
        // The key that ends a wait does nothing else.
        return wait_ != nullptr;
    }

private:
    MainWindow& window_;
    Wait* wait_ = nullptr;
};

namespace {

struct AnswerButton {
    Answer answer;
    QMessageBox::StandardButton button;
};

constexpr std::array<AnswerButton, 7> answerButtons{{
    {Answer::Ok, QMessageBox::Ok},
    {Answer::Cancel, QMessageBox::Cancel},
    {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No},
    {Answer::Abort, QMessageBox::Abort},
    {Answer::Retry, QMessageBox::Retry},
    {Answer::Ignore, QMessageBox::Ignore},
}};

QMessageBox::StandardButtons standardButtons(platform::Buttons buttons) {
    using enum platform::Buttons;
    switch (buttons) {
    case OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case YesNo: return QMessageBox::Yes | QMessageBox::No;
    case YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon standardIcon(platform::Icon icon) {
    using enum platform::Icon;
    switch (icon) {
    case Stop: return QMessageBox::Critical;
    case Question: return QMessageBox::Question;
    case Exclamation: return QMessageBox::Warning;
    case Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

/// A wait for another station as the user sees it: the busy cursor and the wait window. Nothing else of the program
/// runs meanwhile, since the work that waits may not be done twice or in the middle of itself: no event is handled, so
/// that no timer, queued call, close or key comes in between, and the rest of the window is not painted, since a grid
/// that paints reads and moves its table. All that comes meanwhile is handled once the wait is over.
class WindowWaits : public platform::WaitScreen {
public:
    WindowWaits(platform::Messenger& messenger, MainWindow& window, NoticeWindow& notice)
        : window_(&window), notice_(&notice), shown_(messenger, *this), watched_(shown_) {}

    void showBusy(bool busy) override {
        if (busy) {
            // The platform puts the cursor on the screen at once, without an event.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            holdStill();
        } else {
            letGo();
            QApplication::restoreOverrideCursor();
        }
    }

    // Painting the wait window paints nothing beneath it that is held still, and it is done at once, without an event.
    void keepPainted() override {
        if (notice_ && notice_->isVisible()) {
            notice_->repaint();
        }
    }

private:
    /// Stops the painting of all that the main window holds but the wait window.
    void holdStill() {
        // Tables are still closed, and may be waited for, once the window has gone.
        if (!window_) {
            return;
        }
        for (QWidget* part : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (part != notice_ && part->updatesEnabled()) {
                part->setUpdatesEnabled(false);
                heldStill_.emplace_back(part);
            }
        }
    }

    /// Lets the parts held still paint again, all of them, since what they show may have changed meanwhile.
    void letGo() {
        for (const QPointer<QWidget>& part : std::exchange(heldStill_, {})) {
            if (part) {
                part->setUpdatesEnabled(true);
            }
        }
    }

    QPointer<MainWindow> window_;
    QPointer<NoticeWindow> notice_;
    std::vector<QPointer<QWidget>> heldStill_;
    platform::ShownWaits shown_;
    platform::WatchedWaits watched_;
};

QMessageBox::StandardButton buttonOf(Answer answer) {
    return std::ranges::find(answerButtons, answer, &AnswerButton::answer)->button;
}

WindowMessenger::WindowMessenger() = default;

WindowMessenger::~WindowMessenger() = default;

void WindowMessenger::setWindow(MainWindow& window) {
    window_ = &window;
    notice_ = new NoticeWindow(window);
    waits_ = std::make_unique<WindowWaits>(*this, window, *notice_);
}

Answer WindowMessenger::show(const platform::Message& message) {
    QMessageBox box(standardIcon(message.icon), message.title.isEmpty() ? window_->windowTitle() : message.title,
                    message.text, standardButtons(message.buttons), window_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttonOf(message.defaultAnswer()));
    box.setWindowModality(Qt::ApplicationModal);
    Wait wait(*window_);
    QObject::connect(&box, &QDialog::finished, [&] { wait.end(); });
    box.show();
    box.activateWindow();
    wait.run();
    // Without a window manager nobody else gives the keyboard back.
    window_->activateWindow();
    const auto found = std::ranges::find(answerButtons, box.standardButton(box.clickedButton()), &AnswerButton::button);
    return found == answerButtons.end() ? Answer::Cancel : found->answer;
}

void WindowMessenger::notice(const QString& text) {
    // Once the main window has gone, with the wait window in it, a notice has nowhere to go.
    if (notice_) {
        text.isEmpty() ? notice_->dismiss() : notice_->display(text);
    }
}

void WindowMessenger::noticeAndWait(const QString& text) {
    window_->show();
    notice_->display(text);
    notice_->awaitKey();
}

void WindowMessenger::clearNotice() {
    if (notice_) {
        notice_->dismiss();
    }
}

void WindowMessenger::beep() {
    QApplication::beep();
}

} // namespace ui
