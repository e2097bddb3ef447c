#pragma once

// What the dialogs that send a report into a file of the output folder have in common.

#include "platform/base/messenger.h"
#include "platform/report/layout.h"
#include "platform/report/source.h"

namespace library {

/// Whether a name stays inside the folder to which it is joined. One with "\", "/", ":" or a wildcard is refused with a
/// message under `title`.
[[nodiscard]] bool acceptFileName(platform::Messenger& messenger, const QString& name, const QString& title);

/// Writes a report into one file and shows the progress. `lcTyp` is "DOC", "HTML", "PDF", "RTF" or "XML". False when
/// the job refuses its parameters; throws what rendering and writing throw. Unless the new file is whole, an earlier
/// one stays as it was.
[[nodiscard]] bool tiskex(platform::Messenger& messenger, const report::Source& source, const report::Layout& lcSestava,
                          const QString& lcSoubor, const QString& lcTyp);

} // namespace library
