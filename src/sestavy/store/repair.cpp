/*
 * Rebuilds the definition tables of one folder. `VX_FIX` sorts and rewrites the five keyed tables
 * first, then mends the id counter, then indexes the code list. The counter comes after the tables
 * because its floor is read from their rows, and a table that cannot be read would count there as
 * having none. Errors thrown by the helpers are caught in `VX_FIX`, turned into a notice by
 * `damageOf`, and end the run with false.
 */
#include "sestavy/store/repair.h"

#include "host/table_probe.h"
#include "platform/base/error.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/data_session.h"
#include "platform/table/table_files.h"
#include "sestavy/store/id_counter.h"
#include "sestavy/store/ids.h"
#include "sestavy/store/tables.h"

#include <algorithm>
#include <array>

namespace sestavy {
namespace {

/// The index file is what may be damaged.
const table::OpenOptions withoutIndex{.exclusive = true, .bare = true};

using Row = std::vector<text::Value>;

// Reads the whole table into memory, one value for each field in schema order. Ordering goes by
// the first field alone, so the schema must have at least one field; `sortTable` checks the fields
// before it calls this. Rows with equal keys keep the order in which they were read.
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
    // This check, the open and the reading stand outside the `try`, so their errors reach `VX_FIX`
    // and are reported as trouble with this table. Only an error while the copy is written or put
    // in place becomes false.
    table::requireFields(path, source.schema(), storeTableDefinition(name).schema);
    const std::vector<Row> rows = sortedRows(source);
    try {
        // The copy takes the schema of the source, not the expected one, since each row carries a
        // value for every field of the source, extra ones included. The tags come from the
        // definition.
        table::TableWriter sorted(path, {source.schema(), storeTableDefinition(name).tags});
        for (const Row& row : rows) {
            sorted.append(row);
        }
        // The source has to be closed before `commit` puts the copy in its place. From here on
        // `source` must not be used; the rows are already in memory.
        session.closeAll();
        sorted.commit();
    } catch (const platform::Error&) {
        return false;
    }
    return true;
}

// A missing `VX_CODES`, or one with other fields, is not a failure: the false returned here only
// selects the closing message of `VX_FIX`.
bool indexCodes(const QString& path) {
    if (!files::isFile(path)) {
        return false;
    }
    table::DataSession session;
    table::Cursor& codes = session.open(path, withoutIndex);
    const table::Schema& expected = storeTableDefinition("VX_CODES").schema;
    // The expected names must come first and in order, while further fields may follow. The size
    // is compared first because `std::equal` with three iterators would otherwise read past the
    // end of a shorter schema.
    const bool isCodeList = codes.schema().size() >= expected.size() &&
                            std::equal(expected.begin(), expected.end(), codes.schema().begin(),
                                       [](const table::Field& a, const table::Field& b) { return a.name == b.name; });
    if (isCodeList) {
        IDX_("VX_CODES", codes);
    }
    return isCodeList;
}

/// What the repair tells of a table that it could not read, in words that name it.
QString damageOf(const QString& file, const platform::Error& error) {
    using namespace platform;
    // These three error numbers mean that the file itself is bad, and the notice then says so. Any
    // other error gets the neutral wording.
    const bool damaged = std::ranges::count(std::array{NotATable, DamagedTable, DamagedMemoFile}, error.number()) > 0;
    return QString(damaged ? "Tabulka %1 je poškozena a nelze ji obnovit (chyba %2): %3"
                           : "Tabulku %1 nelze obnovit (chyba %2): %3")
        .arg(file)
        .arg(error.number())
        .arg(error.text());
}

/// A counter that is missing or cannot be read is made anew, at the highest id that the rows of the store hold, so that
/// the store gives out ids again and none that its rows have. Nothing when the counter is sound.
std::optional<QString> mendCounter(const QString& PathGenS) {
    const QString path = files::join(PathGenS, "VX_ID.DBF");
    const table::TableDefinition& definition = storeTableDefinition("VX_ID");
    QString found = "chyběla";
    if (files::isFile(path)) {
        if (host::holdsFieldsOf(path, definition.schema)) {
            return std::nullopt;
        }
        // No error here means that the table opens but lacks fields of its definition, which the
        // notice tells apart from damage.
        const auto error = host::errorOnOpening(path, withoutIndex);
        found = error ? QString("byla poškozena (chyba %1)").arg(error->number()) : QString("neměla svá pole");
    }
    // This has to run before the new table replaces the old one: `counterFloor` also reads the old
    // `VX_ID`, so a sound table that lacks some other field still passes on its `ID_VALUE`. With
    // HW0000123 as the highest id and no higher counter, the new row holds "0000123"; an empty
    // store starts at "0000000".
    const int floor = counterFloor(PathGenS);
    table::TableWriter counter(path, definition);
    counter.append(std::vector<text::Value>{QueryId::digits(floor, 7), "", ""});
    counter.commit();
    return QString("Tabulka VX_ID.DBF %1, je vytvořena znovu s počitadlem %2.").arg(found, QueryId::digits(floor, 7));
}

} // namespace

bool VX_FIX(const QString& PathGenS, platform::Messenger& messenger) {
    // Returns false so that each failing step can report and leave in one statement.
    const auto stop = [&](const QString& reason) {
        messenger.beep();
        messenger.noticeAndWait("VX_FIX() Chyba: " + reason);
        return false;
    };
    // The run stops at the first table that fails. Those before it stay sorted, and those after it
    // are not touched.
    for (const QString name : {"VX_DICT", "VX_LIST", "VX_COND", "VX_F_SET", "VX_S_SET"}) {
        const QString file = name + ".DBF";
        const QString path = files::join(PathGenS, file);
        messenger.notice(" Reindex souboru: " + file);
        if (!files::isFile(path)) {
            return stop("Nenalezeny Verbix soubor: " + file);
        }
        try {
            if (!sortTable(name, path)) {
                return stop("Nepodařilo se vytvořit temporary soubor!");
            }
        } catch (const platform::Error& error) {
            return stop(damageOf(file, error));
        }
    }
    try {
        if (const auto mended = mendCounter(PathGenS)) {
            messenger.noticeAndWait(*mended);
        }
    } catch (const platform::Error& error) {
        return stop(damageOf("VX_ID.DBF", error));
    }
    bool codesIndexed = false;
    try {
        codesIndexed = indexCodes(files::join(PathGenS, "VX_CODES.DBF"));
    } catch (const platform::Error& error) {
        return stop(damageOf("VX_CODES.DBF", error));
    }
    messenger.noticeAndWait(codesIndexed ? "Dokončena obnova Verbix souborů (včetně VX_CODES.DBF)\nStiskněte klávesu."
                                         : "Dokončena obnova Verbix souborů.  Stiskněte klávesu.");
    return true;
}

} // namespace sestavy
