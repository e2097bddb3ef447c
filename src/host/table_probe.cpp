#include "host/table_probe.h"

namespace host {

std::optional<platform::Error> errorOnOpening(const QString& path, const table::OpenOptions& options) {
    try {
        table::DataSession().open(path, options);
    } catch (const platform::Error& error) {
        return error;
    }
    return std::nullopt;
}

bool isSoundTable(const QString& path) {
    return !errorOnOpening(path, {.readOnly = true, .bare = true});
}

} // namespace host
