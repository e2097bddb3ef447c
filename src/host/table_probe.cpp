/*
 * Opens tables in short-lived data sessions to learn whether they can be used, and turns a thrown
 * error into a return value.
 */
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

bool holdsFieldsOf(const QString& path, const table::Schema& schema) {
    if (!isSoundTable(path)) {
        return false;
    }
    // The schema is copied, since the session ends with this statement.
    const table::Schema found = table::DataSession().open(path, {.readOnly = true, .bare = true}).schema();
    return std::ranges::all_of(schema, [&](const table::Field& field) {
        const std::optional<int> index = found.find(field.name);
        // Fields that only the table has are not looked at.
        return index && found[*index].shape().type == field.shape().type;
    });
}

} // namespace host
