#pragma once

#include "host/context.h"
#include "support/scripted_messenger.h"
#include "support/temp_folder.h"

namespace support {

/// A fresh, small sample root with the context in which the system works on it. No table is open at first.
class SampleRoot {
public:
    /// The day to which the sample's dates are tied, so that its rows are the same in every run.
    static inline const QDate today{2026, 6, 30};

    explicit SampleRoot(host::Variant variant = host::Variant::Delmaro, int computers = 24);

    /// A table of the data folder, opened in the context's session under its own name.
    table::Cursor& data(const QString& table);
    /// The same for a table of the definition store.
    table::Cursor& store(const QString& table);

    TempFolder folder; ///< The application root.
    ScriptedMessenger messenger;
    host::Context context{messenger};
};

} // namespace support
