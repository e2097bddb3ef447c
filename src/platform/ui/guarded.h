#pragma once

#include "platform/base/error_handling.h"

#include <QObject>

#include <functional>

namespace ui {

namespace detail {
template <typename... Arguments>
auto guardedSlot(platform::ErrorHandling& errors, const QObject* sender, std::function<void(Arguments...)> slot) {
    return [&errors, sender, slot = std::move(slot)](Arguments... arguments) {
        errors.guardEvent(sender->objectName(), [&] { slot(arguments...); });
    };
}
} // namespace detail

/// `QObject::connect` for a lambda that may throw. It takes as many of the signal's arguments as it likes, and the
/// error hook is told the sender's name.
template <typename Sender, typename Signal, typename Slot>
void connectGuarded(platform::ErrorHandling& errors, const Sender* sender, Signal signal, const QObject* receiver,
                    Slot slot) {
    QObject::connect(sender, signal, receiver, detail::guardedSlot(errors, sender, std::function(std::move(slot))));
}

} // namespace ui
