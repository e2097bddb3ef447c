/*
 * Runs risky work under the error hook and turns its outcome into a bool; both error flags get
 * their earlier values back on return.
 */
#include "host/context.h"

#include <QScopedValueRollback>

namespace host {

bool Context::attempt(const QString& method, const std::function<void()>& work, int line) {
    const QScopedValueRollback keepChyba(globals.lChyba);
    const QScopedValueRollback keepMainError(globals.plMainError);
    return errors.guard(method, work, line);
}

bool Context::succeeds(const QString& method, const std::function<bool()>& work, int line) {
    bool result = false;
    const auto keepResult = [&] { result = work(); };
    // `result` stays false when the work breaks off before returning.
    return attempt(method, keepResult, line) && result;
}

} // namespace host
