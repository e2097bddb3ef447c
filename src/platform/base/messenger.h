#pragma once

#include <QString>

#include <optional>

namespace platform {

enum class Icon { None, Stop, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

struct Message {
    QString text; ///< Plain text; "\n" breaks a line.
    Icon icon = Icon::None;
    QString title; ///< Empty for the program's own name.
    Buttons buttons = Buttons::Ok;
    std::optional<Answer> preferred; ///< The default button, where it is not the first.

    [[nodiscard]] Answer defaultAnswer() const {
        switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return preferred.value_or(Answer::Yes);
        case Buttons::RetryCancel: return preferred.value_or(Answer::Retry);
        case Buttons::AbortRetryIgnore: return preferred.value_or(Answer::Abort);
        default: return preferred.value_or(Answer::Ok);
        }
    }
};

/// The one way in which logic talks to the user. The main window shows real boxes; tests answer from a script.
class Messenger {
public:
    virtual ~Messenger() = default;

    /// Shows a message box and waits for the answer.
    virtual Answer show(const Message& message) = 0;
    /// Shows the wait window at once and goes on. It stays until the next notice, `clearNotice` or the user's next key.
    virtual void notice(const QString& text) = 0;
    /// Shows the wait window until the user presses a key.
    virtual void noticeAndWait(const QString& text) = 0;
    virtual void clearNotice() = 0;
    virtual void beep() = 0;

    void stop(const QString& text, const QString& title) { show({text, Icon::Stop, title}); }
    void warn(const QString& text, const QString& title) { show({text, Icon::Exclamation, title}); }
    void inform(const QString& text, const QString& title) { show({text, Icon::Information, title}); }
    [[nodiscard]] bool confirm(const QString& text, const QString& title, Answer preferred = Answer::Yes) {
        return show({text, Icon::Question, title, Buttons::YesNo, preferred}) == Answer::Yes;
    }
};

} // namespace platform
