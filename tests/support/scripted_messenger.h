#pragma once

#include "platform/base/messenger.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace support {

/// Records what the user would be told, and answers questions from a script (then with their default button).
class ScriptedMessenger : public platform::Messenger {
public:
    std::deque<platform::Answer> answers;
    std::vector<platform::Message> messages;
    QStringList notices; ///< Of both kinds: passing ones and those that wait for a key.
    /// Runs as a notice goes away: where a test makes something happen between two steps of the work.
    std::function<void()> onClearNotice;
    /// Runs at each notice: a test puts another station's work at the moment that a notice marks.
    std::function<void(const QString&)> onNotice;

    /// The texts of the message boxes so far.
    [[nodiscard]] QStringList texts() const {
        QStringList result;
        for (const auto& message : messages) {
            result << message.text;
        }
        return result;
    }

    platform::Answer show(const platform::Message& message) override {
        messages.push_back(message);
        if (message.buttons == platform::Buttons::Ok || answers.empty()) {
            return message.defaultAnswer();
        }
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void notice(const QString& text) override {
        notices << text;
        if (onNotice) {
            onNotice(text);
        }
    }
    void noticeAndWait(const QString& text) override { notices << text; }
    void clearNotice() override {
        if (onClearNotice) {
            onClearNotice();
        }
    }
    void beep() override {}
};

} // namespace support
