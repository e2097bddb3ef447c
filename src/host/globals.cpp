#include "host/globals.h"

#include "platform/files/path.h"

namespace host {

QString Globals::absolute(const QString& path) const {
    return files::resolve(path, prg);
}

} // namespace host
