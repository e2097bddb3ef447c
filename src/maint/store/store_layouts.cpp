/*
 * Works out which layout files belong to the reports of a store, and which files a copy did not
 * bring over. Each report row of VX_LIST yields three base names, which are matched against the
 * files present without regard to case or extension. Both public functions return names and leave
 * it to the caller to act on them.
 */
#include "maint/store/store_layouts.h"

#include "host/file_groups.h"
#include "host/table_probe.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "sestavy/store/rows.h"

#include <QSet>

namespace maint {
namespace {

/// The base names, in capitals, of the layouts that the store's reports own.
QSet<QString> ownedNames(const QString& tables) {
    const QString path = files::join(tables, "VX_LIST");
    QSet<QString> names;
    if (!files::isFile(path + ".DBF") || !host::isSoundTable(path)) {
        return names;
    }
    table::DataSession session;
    table::Cursor& list = session.open(path, {.readOnly = true, .bare = true});
    for (bool found = list.first(); found; found = list.next()) {
        const sestavy::QueryRow row = sestavy::QueryRow::read(list);
        // Filters own no layouts, and a row without an id has nothing to name them after.
        if (!row.isFilter && !row.id.isEmpty()) {
            names << row.id.cLayoutNameCol().toUpper() << row.id.cLayoutNameForm().toUpper()
                  << row.id.cLayoutNameDS().toUpper();
        }
    }
    return names;
}

} // namespace

QStringList ownedLayouts(const host::Globals& globals, const QString& tables, const QString& layouts) {
    const QSet<QString> owned = ownedNames(tables);
    QStringList names = host::filesOf(globals, layouts, host::FileGroup::Layouts);
    names.removeIf([&](const QString& name) { return !owned.contains(files::stemOf(name).toUpper()); });
    return names;
}

QStringList filesNotCopied(const QString& from, const QString& to, const QStringList& names) {
    QStringList missing;
    for (const QString& name : names) {
        const QString copy = files::join(to, name);
        // Only sizes are compared: a copy of 900 bytes is listed when its source has 1200, but
        // equal length passes whatever the content.
        if (!files::isFile(copy) || files::sizeOf(copy) != files::sizeOf(files::join(from, name))) {
            missing << name;
        }
    }
    return missing;
}

} // namespace maint
