#include "host/context.h"

#include <QScopedValueRollback>

namespace host {

bool Context::attempt(const QString& method, const std::function<void()>& work, int line) {
    const QScopedValueRollback keepChyba(globals.lChyba);
    const QScopedValueRollback keepMainError(globals.plMainError);
    return errors.guard(method, work, line);
}

} // namespace host
