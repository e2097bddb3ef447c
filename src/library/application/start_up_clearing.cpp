#include "library/application/start_up_clearing.h"

#include "platform/base/tidy_up.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/name_lock.h"
#include "platform/files/path.h"

namespace library {

void clearAbandonedLocksAndTemporaries(const host::Globals& globals) noexcept {
    for (const QString& folder : {globals.PathSestQ, files::join(globals.prg, "GEN_SEST")}) {
        if (!folder.isEmpty() && files::isFolder(folder)) {
            platform::tidyUp([&] { files::clearAbandonedReplacements(folder); });
        }
    }
    for (const QString& folder : {globals.PathSestQ, files::join(globals.prg, "GEN_SEST"), globals.Path}) {
        if (!folder.isEmpty() && files::isFolder(folder)) {
            files::clearAbandonedNameLocks(folder);
        }
    }
}

} // namespace library
