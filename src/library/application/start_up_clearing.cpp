#include "library/application/start_up_clearing.h"

#include "library/output/full_export.h"
#include "platform/base/tidy_up.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/path.h"

namespace library {

void clearAbandonedLocksAndTemporaries(const host::Globals& globals) noexcept {
    const QString store = files::join(globals.prg, "GEN_SEST");
    // A maintenance that died leaves its work folder to the next one, but not the temporaries in it.
    for (const QString& folder : {globals.PathSestQ, store, files::join(store, "UDRZBA"), globals.Path}) {
        if (!folder.isEmpty() && files::isFolder(folder)) {
            platform::tidyUp([&] { files::clearAbandonedReplacements(folder); });
        }
    }
    // An export that died there may have left a document's parts half in place.
    if (const QString output = outputPath(globals, ""); !globals.PathTisk.isEmpty() && files::isFolder(output)) {
        clearAbandonedExports(output);
    }
}

} // namespace library
