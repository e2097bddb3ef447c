/*
 * Runs pieces of work and lets the installed hook decide what becomes of an `Error`. `guard`
 * repeats, skips or unwinds as the hook answers, and `guardEvent` wraps it for callers that must
 * not see either exception.
 */
#include "platform/base/error_handling.h"

namespace platform {

bool ErrorHandling::guard(const QString& method, const std::function<void()>& work, int line) {
    // No limit is set here: a hook that always answers `Retry` is asked again with `attempt` 2, 3
    // and so on.
    for (int attempt = 1;; ++attempt) {
        try {
            work();
            return true;
        } catch (const Error& error) {
            if (!hook_) {
                throw;
            }
            // A copy, because the hook may open windows that install hooks of their own.
            const Recovery recovery = ErrorHook(hook_)({error, method, line, attempt});
            if (recovery == Recovery::GoOn) {
                return false;
            }
            if (recovery != Recovery::Retry) {
                throw Unwind{recovery};
            }
        }
    }
}

bool ErrorHandling::guardEvent(const QString& method, const std::function<void()>& work, int line) {
    try {
        return guard(method, work, line);
    } catch (const Unwind& unwind) {
        if (onUnwind) {
            onUnwind(unwind.recovery);
        }
    } catch (const Error& error) {
        // Gets here when no hook is installed.
        qWarning("%s: error %d: %s", qUtf8Printable(method), error.number(), error.what());
    }
    return false;
}

} // namespace platform
