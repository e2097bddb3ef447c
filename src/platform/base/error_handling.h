#pragma once

#include "platform/base/error.h"

#include <QScopeGuard>
#include <QString>

#include <functional>
#include <utility>

namespace platform {

/// What follows an error.
enum class Recovery {
    GoOn,    ///< Skip the work that failed.
    Retry,   ///< Do it again.
    Abandon, ///< Give up everything in progress, the event loop included.
    End,     ///< End the application.
};

/// An error and where it happened, as a hook sees it.
struct ErrorReport {
    const Error& error;
    QString method;
    int line = 0;
    int attempt = 1; ///< Counts the retries of one piece of work.
};

using ErrorHook = std::function<Recovery(const ErrorReport&)>;

/// Thrown to carry out `Abandon` and `End`. It is no `Error`, so guards on its way out let it pass.
struct Unwind {
    Recovery recovery;
};

/// Hands errors to the hook in force and carries out its answer. Without a hook an error is thrown on.
class ErrorHandling {
public:
    /// Puts `hook` in force until the returned guard goes.
    [[nodiscard]] auto install(ErrorHook hook) {
        return qScopeGuard([this, previous = std::exchange(hook_, std::move(hook))] { hook_ = previous; });
    }

    /// Runs `work`. Returns false when it failed and the hook said to go on. May throw `Unwind`.
    bool guard(const QString& method, const std::function<void()>& work, int line = __builtin_LINE());

    /// `guard` for code that Qt calls (slots, event handlers, models), through which no exception may pass: an
    /// `Unwind` stops here and goes to `onUnwind`.
    bool guardEvent(const QString& method, const std::function<void()>& work, int line = __builtin_LINE());

    /// Set by the owner of the event loop: ends every wait and the loop itself.
    std::function<void(Recovery)> onUnwind;

private:
    ErrorHook hook_;
};

} // namespace platform
