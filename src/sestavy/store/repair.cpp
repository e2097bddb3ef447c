#include "sestavy/store/repair.h"

#include "platform/base/error.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/data_session.h"
#include "sestavy/store/tables.h"

#include <algorithm>

namespace sestavy {
namespace {

/// The index file is what may be damaged.
const table::OpenOptions withoutIndex{.exclusive = true, .bare = true};

using Row = std::vector<text::Value>;

std::vector<Row> sortedRows(table::Cursor& source) {
    std::vector<Row> rows;
    for (bool found = source.first(); found; found = source.next()) {
        Row& row = rows.emplace_back();
        for (int field = 0; field < source.schema().size(); ++field) {
            row.push_back(source.value(field));
        }
    }
    std::ranges::stable_sort(rows, [](const Row& a, const Row& b) {
        return text::compare(a.front().toString(), b.front().toString(), text::Collation::Machine) < 0;
    });
    return rows;
}

/// The sorted copy is renamed over the table, so that there is a whole one at every moment. False when the copy could
/// not be written.
bool sortTable(const QString& name, const QString& path) {
    table::DataSession session;
    table::Cursor& source = session.open(path, withoutIndex);
    const std::vector<Row> rows = sortedRows(source);
    try {
        table::TableWriter sorted(path, {source.schema(), storeTableDefinition(name).tags});
        for (const Row& row : rows) {
            sorted.append(row);
        }
        session.closeAll();
        sorted.commit();
    } catch (const platform::Error&) {
        return false;
    }
    return true;
}

bool indexCodes(const QString& path) {
    if (!files::isFile(path)) {
        return false;
    }
    table::DataSession session;
    table::Cursor& codes = session.open(path, withoutIndex);
    const table::Schema& expected = storeTableDefinition("VX_CODES").schema;
    const bool isCodeList = codes.schema().size() >= expected.size() &&
                            std::equal(expected.begin(), expected.end(), codes.schema().begin(),
                                       [](const table::Field& a, const table::Field& b) { return a.name == b.name; });
    if (isCodeList) {
        IDX_("VX_CODES", codes);
    }
    return isCodeList;
}

} // namespace

bool VX_FIX(const QString& PathGenS, platform::Messenger& messenger) {
    const auto stop = [&](const QString& reason) {
        messenger.beep();
        messenger.noticeAndWait("VX_FIX() Chyba: " + reason);
        return false;
    };
    for (const QString name : {"VX_DICT", "VX_LIST", "VX_COND", "VX_F_SET", "VX_S_SET"}) {
        const QString file = name + ".DBF";
        const QString path = files::join(PathGenS, file);
        messenger.notice(" Reindex souboru: " + file);
        if (!files::isFile(path)) {
            return stop("Nenalezeny Verbix soubor: " + file);
        }
        if (!sortTable(name, path)) {
            return stop("Nepodařilo se vytvořit temporary soubor!");
        }
    }
    messenger.noticeAndWait(indexCodes(files::join(PathGenS, "VX_CODES.DBF"))
                                ? "Dokončena obnova Verbix souborů (včetně VX_CODES.DBF)\nStiskněte klávesu."
                                : "Dokončena obnova Verbix souborů.  Stiskněte klávesu.");
    return true;
}

} // namespace sestavy
