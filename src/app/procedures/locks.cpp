#include "app/procedures/locks.h"

#include "platform/files/file.h"

namespace app {

table::Lock FileLocks::m_zamkni(const QString& name) {
    auto file = std::make_shared<files::File>(context_.globals.absolute("ZAMKY.LCK"), files::Access::Create);
    if (!file->tryLock(qChecksum(name.toUtf8()), 1, files::LockKind::Exclusive)) {
        context_.warn("Akci \"" + name + "\" právě provádí jiný uživatel ...");
        return {};
    }
    return table::Lock([file]() mutable { file.reset(); });
}

} // namespace app
