/*
 * Works out the least number that the counter in `VX_ID` may hold and raises the stored counter to
 * it. The folder form of `counterFloor` collects row keys through `keysIn`, adds the folder's own
 * counter from `counterIn`, and leaves the maximum to the form that takes texts. A table that is
 * missing or not sound contributes no keys, or a counter of 0, so it cannot raise the floor. Only
 * `settleCounter` writes.
 */
#include "sestavy/store/id_counter.h"

#include "host/table_probe.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/data_session.h"
#include "sestavy/store/ids.h"

#include <algorithm>

namespace sestavy {
namespace {

/// The `F_QUERY_ID` texts of a table's rows, deleted ones too: their ids were given out. None where it cannot be read.
QStringList keysIn(const QString& path) {
    QStringList keys;
    if (!files::isFile(path + ".DBF") || !host::isSoundTable(path)) {
        return keys;
    }
    table::DataSession session;
    session.settings.hideDeleted = false;
    table::Cursor& rows = session.open(path, {.readOnly = true, .bare = true});
    for (bool found = rows.first(); found; found = rows.next()) {
        keys << rows.text("F_QUERY_ID");
    }
    return keys;
}

} // namespace

QStringList idTables() {
    return {"VX_LIST", "VX_COND", "VX_F_SET", "VX_S_SET"};
}

int counterFloor(const QStringList& keys, int counter, int oldCounter) {
    int floor = std::max(counter, oldCounter);
    for (const QString& key : keys) {
        // The key "HW000012302" is cut to "HW0000123", and the part after the two-letter id,
        // "0000123", counts as 123. Text that is no number gives 0 and leaves the floor alone.
        floor = std::max(floor, QueryId(key.left(QueryId::length)).text().mid(2).toInt());
    }
    return floor;
}

int counterFloor(const QString& folder, int oldCounter) {
    QStringList keys;
    for (const QString& table : idTables()) {
        keys << keysIn(files::join(folder, table));
    }
    return counterFloor(keys, counterIn(folder), oldCounter);
}

int counterIn(const QString& folder) {
    const QString path = files::join(folder, "VX_ID");
    if (!files::isFile(path + ".DBF") || !host::isSoundTable(path)) {
        return 0;
    }
    table::DataSession session;
    table::Cursor& counter = session.open(path, {.readOnly = true, .bare = true});
    return counter.schema().find(u"ID_VALUE") && counter.first() ? counter.text("ID_VALUE").toInt() : 0;
}

void settleCounter(const QString& folder, int oldCounter) {
    const QString path = files::join(folder, "VX_ID");
    // `counterFloor` opens `VX_ID` in a session of its own, so it has to finish before the
    // exclusive open below.
    const int floor = counterFloor(folder, oldCounter);
    if (floor == 0 || !files::isFile(path + ".DBF")) {
        return;
    }
    table::DataSession session;
    table::Cursor& counter = session.open(path, {.exclusive = true, .bare = true});
    if (!counter.schema().find(u"ID_VALUE")) {
        return;
    }
    const QString value = QueryId::digits(floor, 7);
    if (!counter.first()) {
        counter.append({{"ID_VALUE", value}});
    } else if (counter.text("ID_VALUE").toInt() < floor) {
        // Reached only when the stored number is lower, so the counter never goes down.
        counter.replace("ID_VALUE", value);
    }
}

} // namespace sestavy
