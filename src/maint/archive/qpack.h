#pragma once

#include "host/context.h"

namespace maint {

/// The name under which an archive of this base path is written. Whoever made it renames it once it is wanted.
[[nodiscard]] inline QString packedName(const QString& cabinet) {
    return cabinet + "_1.CAB";
}

/// Packs the files that match `masks` (each a folder and a name pattern) into `packedName(cabinet)`, with those of the
/// subfolders if `podadresare`. Paths are stored relative to the masks' folder where they share one. Hidden files and
/// folders stay out. False when there is nothing to pack, or when the packer failed, which the user is told.
/// What was packed, and how it ended, is noted in `cabinet` + ".log".
[[nodiscard]] bool QPACK_Komprimace(host::Context& context, const QString& cabinet, bool podadresare,
                                    const QStringList& masks);

/// Unpacks an archive into a folder. False, without a message, for one that is damaged or would write elsewhere.
/// `unpacked`, where given, gets the names of the files that came out of it.
[[nodiscard]] bool QPACK_DeKomprimace(host::Context& context, const QString& czdroj, const QString& ccil,
                                      QStringList* unpacked = nullptr);

} // namespace maint
