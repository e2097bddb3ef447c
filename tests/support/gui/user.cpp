/*
 * Plays a queue of user's steps against a main window while the code under test runs its own event
 * loops. Each time the event dispatcher is about to block, a short timer starts, and its timeout
 * calls `look`. That runs the front step if its condition holds, and otherwise counts the look.
 * Too many idle looks in a row, or an exception from a step, lead to `giveUp`, which records the
 * failure and ends the waits of the window.
 */
#include "support/gui/user.h"

#include "platform/text/strings.h"
#include "platform/ui/wait.h"
#include "platform/ui/window_messenger.h"
#include "support/testing.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace support {

namespace {

/// A look takes a millisecond or more, so this outlasts every timer that the program uses.
constexpr int patience = 1500;

QMessageBox* messageBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

QMenu* shortcutMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

User::User(ui::MainWindow& window) : window_(window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    // A single-shot timer is already inactive when `look` runs, so a nested loop that a step opens
    // can start it again for the steps that follow.
    timer_.setSingleShot(true);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    // Only a loop that has nothing to do is about to block; work that handles events now and then is not.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &timer_, [this] {
        if (!timer_.isActive()) {
            timer_.start();
        }
    });
}

User::~User() {
    // `giveUp` empties the queue, so a test that was given up does not fail a second time here.
    if (!steps_.empty()) {
        ADD_FAILURE() << "The user still waits for " << steps_.front().awaited.toStdString();
    }
}

void User::when(const QString& form, std::function<void(ui::Form&)> step) {
    steps_.push_back({"the form " + form,
                      [this, form] {
                          const ui::Form* active = window_.activeForm();
                          // A form may still be the active one beneath a message box; the box must
                          // be answered first.
                          return active && text::sameName(active->name(), form) && !messageBox();
                      },
                      [this, step = std::move(step)] { step(*window_.activeForm()); }});
}

void User::clickIn(const QString& form, const QString& button) {
    when(form, [button](const ui::Form& shown) { click(shown, button); });
}

void User::answer(const QString& text, platform::Answer answer) {
    steps_.push_back({"the message \"" + text + "\"",
                      [text, answer] {
                          const QMessageBox* box = messageBox();
                          // Asking for the button here also means that the step below finds one to
                          // click.
                          return box && box->text().contains(text) && box->button(ui::buttonOf(answer));
                      },
                      [answer] { messageBox()->button(ui::buttonOf(answer))->click(); }});
}

void User::dismissNotice(const QString& text) {
    steps_.push_back({"the notice \"" + text + "\"",
                      [this, text] {
                          const auto* notice = window_.findChild<QLabel*>("notice");
                          return notice && notice->isVisible() && notice->text().contains(text);
                      },
                      [this] { press(window_, Qt::Key_Space); }});
}

void User::choose(const QString& entry) {
    // Serves both as the condition, where a null pointer means not yet, and as the search when the
    // step runs. `text()` returns a copy, so removing the marks leaves the menu as it is.
    const auto action = [entry]() -> QAction* {
        for (QAction* candidate : shortcutMenu() ? shortcutMenu()->actions() : QList<QAction*>()) {
            if (candidate->text().remove('&') == entry && candidate->isEnabled()) {
                return candidate;
            }
        }
        return nullptr;
    };
    steps_.push_back({"a menu with \"" + entry + "\"", action, [action] {
                          shortcutMenu()->setActiveAction(action());
                          QTest::keyClick(shortcutMenu(), Qt::Key_Return);
                      }});
}

void User::then(std::function<void()> step) {
    steps_.push_back({"an idle moment", [] { return true; }, std::move(step)});
}

void User::finish() {
    ui::Wait wait(window_);
    // Queued last, so the wait ends only after the steps queued before it have run.
    then([&] { wait.end(); });
    wait.run();
}

void User::look() {
    // An empty queue counts as waiting too: a program that still sits in a loop after the last
    // step is given up on look 1501.
    if (steps_.empty() || !steps_.front().isDue()) {
        if (++idleLooks_ > patience) {
            giveUp("The program waits at " + screen() + ", the user for " +
                   (steps_.empty() ? "nothing" : steps_.front().awaited));
        }
        return;
    }
    idleLooks_ = 0;
    // The step leaves the queue before it runs. It may open a window and return only when that
    // closes, and the looks made meanwhile must find the next step in front.
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    try {
        step.run();
    } catch (const std::exception& failure) {
        // Exceptions must not pass through Qt's event loop, which called this function, so they
        // end here.
        giveUp(QString("At %1: %2").arg(step.awaited, failure.what()));
    } catch (const platform::Unwind& unwind) {
        // A step that unwinds the program is no failure: the request goes on to the waits of the
        // window with its own recovery.
        window_.endWaits(unwind.recovery);
    }
}

void User::giveUp(const QString& why) {
    ADD_FAILURE() << why.toStdString();
    idleLooks_ = 0;
    steps_.clear();
    // Menus and modal boxes are closed separately, before the waits of the window are ended.
    for (QWidget* foreign : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
        if (foreign) {
            foreign->close();
        }
    }
    window_.endWaits(platform::Recovery::End);
    if (window_.errors().onUnwind) {
        window_.errors().onUnwind(platform::Recovery::End);
    }
}

QString User::screen() const {
    // The box is named before the form, in the order in which `when` heeds them.
    if (messageBox()) {
        return "the message \"" + messageBox()->text() + "\"";
    }
    return window_.activeForm() ? "the form " + window_.activeForm()->name() : "no form";
}

} // namespace support
