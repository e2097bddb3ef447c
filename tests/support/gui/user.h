#pragma once

#include "platform/base/messenger.h"
#include "platform/ui/form.h"
#include "support/gui/controls.h"

#include <QTimer>

#include <deque>
#include <functional>

namespace support {

/// Sits in front of the main window while the code under test waits for a modal form. Queue the steps first, then call
/// that code. Steps run in their order, each once the program is idle with the window that it expects in front; a step
/// may itself open a window, which the next steps then serve.
///
/// A program that waits for something else fails the test and is unwound, so that no test hangs. Steps that are left
/// over fail it too.
class User {
public:
    /// Shows the window.
    explicit User(ui::MainWindow& window);
    ~User();

    /// When the form of this name is the active one.
    void when(const QString& form, std::function<void(ui::Form&)> step);
    /// Presses one button of that form.
    void clickIn(const QString& form, const QString& button);
    /// Answers a real message box whose text contains `text`.
    void answer(const QString& text, platform::Answer answer = platform::Answer::Ok);
    /// Presses a key at a real notice that waits for one.
    void dismissNotice(const QString& text);
    /// Chooses from the shortcut menu that is open.
    void choose(const QString& entry);
    /// When the program is idle, whatever it shows.
    void then(std::function<void()> step);

    /// Runs the event loop until all steps are done, for work that a timer starts.
    void finish();

private:
    struct Step {
        QString awaited;
        std::function<bool()> isDue;
        std::function<void()> run;
    };

    void look();
    void giveUp(const QString& why);
    [[nodiscard]] QString screen() const;

    ui::MainWindow& window_;
    std::deque<Step> steps_;
    QTimer timer_;
    int idleLooks_ = 0;
};

} // namespace support
