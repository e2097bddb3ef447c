#include "sestavy/store/definition_store.h"

#include "platform/base/error.h"
#include "platform/base/waiting.h"
#include "platform/files/claims.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/table_files.h"
#include "platform/text/collation.h"
#include "platform/text/strings.h"
#include "sestavy/store/id_counter.h"
#include "sestavy/store/tables.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>

namespace sestavy {
namespace {

constexpr auto keyTag = "F_QUERY_ID";

/// The rows whose key in `tag` begins with `prefix`; none for a blank prefix, which would find those of everybody. They
/// are all of one moment, never half of another user's change.
template <typename Read>
auto readRows(table::Cursor& table, const QString& tag, const QString& prefix, Read read) {
    std::vector<decltype(read(table))> rows;
    if (!prefix.trimmed().isEmpty()) {
        const table::Lock still = table.session().readTogether(std::array{&table});
        for (const table::RowId row : table.rowsWithKey(tag, prefix)) {
            table.goTo(row);
            rows.push_back(read(table));
        }
    }
    return rows;
}

std::vector<table::RowId> freeRows(table::Cursor& table) {
    return table.rowsWithKey(keyTag, QueryId().keyPrefix());
}

void placeRows(table::Cursor& stored, const QueryId& id, const std::vector<table::Assignments>& rows) {
    std::vector<table::RowId> places = stored.rowsWithKey(keyTag, id.keyPrefix());
    for (; places.size() > rows.size(); places.pop_back()) {
        stored.goTo(places.back());
        stored.blank();
    }
    std::ranges::copy(freeRows(stored), std::back_inserter(places));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index < places.size()) {
            stored.goTo(places[index]);
            stored.replace(rows[index]);
        } else {
            stored.append(rows[index]);
        }
    }
}

/// Claims the lock that keeps changes of the whole store out, as shared, into `claim`. False while such a change holds
/// it or waits for it. Where the lock is missing and cannot be made, as for a user who may only read, there is nothing
/// to claim: the claims that a change takes of the tables then keep it from meeting tables that are open.
bool admit(files::UserEntry& entry, const QString& lock, std::optional<files::File>& claim) {
    try {
        claim = entry.tryEnter();
    } catch (const platform::Error& error) {
        if (error.number() != platform::AccessDenied || files::isFile(lock)) {
            throw;
        }
        return true;
    }
    return claim.has_value();
}

} // namespace

DefinitionStore::DefinitionStore(QString PathGenS)
    : folder_(std::move(PathGenS)), session_({.lockRetry = std::chrono::seconds(30)}) {}

bool DefinitionStore::enter(Unfinished unfinished) {
    if (entered_) {
        return true;
    }
    const QString lock = storeLock(files::folderOf(folder_));
    files::UserEntry entry(lock);
    // Looked at once the claim is held: a change that held it before may have broken off, and must be put right first.
    const auto attempt = [&] {
        const bool entered =
            admit(entry, lock, admission_) && (unfinished == Unfinished::Passes || !isStoreChangeUnfinished(folder_));
        if (!entered) {
            admission_.reset();
        }
        return entered;
    };
    entered_ = platform::waitFor(storeWaitText, session_.settings.lockRetry, attempt, std::chrono::milliseconds(10));
    return entered_;
}

table::Cursor& DefinitionStore::table(const QString& name) {
    if (table::Cursor* open = session_.find(name)) {
        return *open;
    }
    if (!enter()) {
        throw platform::Error(platform::CannotWrite, folder_, storeBusyText);
    }
    table::Cursor& opened = session_.open(files::join(folder_, name));
    // A delivered dictionary that an upgrade made may hold its first field alone, and only that is read of it.
    const table::Schema& expected = text::sameName(name, QString("VX_U_DIC"))
                                        ? table::Schema{storeTableDefinition(name).schema[0]}
                                        : storeTableDefinition(name).schema;
    try {
        table::requireFields(opened.path(), opened.schema(), expected);
    } catch (const platform::Error&) {
        session_.close(opened.alias());
        throw;
    }
    return opened;
}

bool DefinitionStore::change(const std::function<bool()>& work) {
    if (!enter()) {
        return false;
    }
    // Declared first, so that the locks go only after the transaction has been committed or taken back.
    const auto releaseLocks = qScopeGuard([this] {
        if (session_.transactionLevel() == 0) {
            heldUntilCommit_.clear();
        }
    });
    table::Transaction transaction(session_, table::Covering::AllTables);
    if (!work()) {
        return false;
    }
    transaction.commit();
    return true;
}

table::Lock DefinitionStore::readTogether(const QStringList& names) {
    std::vector<table::Cursor*> cursors;
    for (const QString& name : names) {
        cursors.push_back(&table(name));
    }
    return session_.readTogether(cursors);
}

table::Lock DefinitionStore::lockTable(const QString& name) {
    table::Lock lock = table(name).lockTable();
    if (lock && session_.transactionLevel() > 0) {
        // A second hold of a lock that we have is granted at once.
        heldUntilCommit_.push_back(table(name).lockTable());
    }
    return lock;
}

std::vector<DictionaryField> DefinitionStore::dictionary(const QString& cDataDic_id) {
    return readRows(table("VX_DICT"), "FIELD_FILE", cDataDic_id, DictionaryField::read);
}

std::optional<DictionaryField> DefinitionStore::fieldWithId(const QString& fieldId) {
    table::Cursor& fields = table("VX_DICT");
    if (fieldId.isEmpty() || !fields.seekIn("FIELD_ID", fieldId, table::Match::Exact)) {
        return std::nullopt;
    }
    return DictionaryField::read(fields);
}

std::vector<CodeRow> DefinitionStore::codes(const QString& list) {
    table::Cursor& codes = table("VX_CODES");
    const int width = codes.schema()[codes.schema().indexOf(u"CODE_FIELD")].width;
    return readRows(codes, "CODE_FIELD", list.leftJustified(width), CodeRow::read);
}

std::vector<QueryRow> DefinitionStore::queries(const QString& cDataDic_id) {
    return readRows(table("VX_LIST"), keyTag, cDataDic_id, QueryRow::read);
}

std::optional<QueryRow> DefinitionStore::query(const QueryId& id) {
    table::Cursor& list = table("VX_LIST");
    if (id.isEmpty() || !list.seekIn(keyTag, id.keyPrefix())) {
        return std::nullopt;
    }
    return QueryRow::read(list);
}

table::Lock DefinitionStore::lockQuery(const QueryId& id) {
    if (!query(id)) {
        return {};
    }
    table::Cursor& list = table("VX_LIST");
    table::Lock lock = list.lockRow();
    // The user for whose lock we waited may have deleted the query, and another may have taken its row since.
    if (lock && (list.isDeleted() || QueryId(list.text("F_QUERY_ID")) != id)) {
        lock.release();
    }
    return lock;
}

bool isSameTitle(const QString& a, const QString& b) {
    return text::compare(a, b) == 0;
}

bool DefinitionStore::isTitleHeld(const QString& cDataDic_id, const QString& title, const QueryId& except) {
    // Only the two fields are read, as every copy, add and rename asks.
    const auto holders = readRows(table("VX_LIST"), keyTag, cDataDic_id, [&](const table::Cursor& row) {
        return QueryId(row.text("F_QUERY_ID")) != except && isSameTitle(row.text("F_DESCRIP"), title);
    });
    return !title.trimmed().isEmpty() && std::ranges::find(holders, true) != holders.end();
}

std::vector<QueryId> DefinitionStore::queryIds(const QString& cDataDic_id, bool reportsOnly) {
    std::vector<QueryId> ids;
    for (const auto& [id, isFilter] : readRows(table("VX_LIST"), keyTag, cDataDic_id, [](const table::Cursor& row) {
             return std::pair(QueryId(row.text("F_QUERY_ID")), row.logical("FILTR"));
         })) {
        if (!reportsOnly || !isFilter) {
            ids.push_back(id);
        }
    }
    return ids;
}

QueryWrite DefinitionStore::updateQuery(const QueryId& id, const table::Assignments& values) {
    using enum QueryWrite::Outcome;
    const auto title = std::ranges::find(values, QString("F_DESCRIP"), &table::Assignment::field);
    const bool retitles = title != values.end();
    QueryWrite written{Refused};
    change([&] {
        // A title is given only under the lock of the whole table, as every writer of one takes it, so that no two
        // users give one title at once.
        if (retitles && !lockTable("VX_LIST")) {
            return false;
        }
        const table::Lock lock = lockQuery(id);
        if (!lock) {
            return false;
        }
        // Keeping the row's own title takes nobody's, so that a store that already holds a title twice can be saved.
        if (retitles && !isSameTitle(query(id)->title, title->value.toString()) &&
            isTitleHeld(id.dataDicId(), title->value.toString(), id)) {
            written.outcome = TitleHeld;
            return false;
        }
        std::ignore = query(id); // The checks have moved the table off the row that is locked.
        table("VX_LIST").replace(values);
        written.outcome = Written;
        return true;
    });
    return written;
}

QueryWrite DefinitionStore::addQuery(const table::Assignments& values) {
    using enum QueryWrite::Outcome;
    const auto valueOf = [&](const QString& field) {
        const auto found = std::ranges::find(values, field, &table::Assignment::field);
        return found == values.end() ? QString() : found->value.toString();
    };
    const QueryId id(valueOf("F_QUERY_ID"));
    QueryWrite written{Refused};
    change([&] {
        table::Cursor& list = table("VX_LIST");
        if (!lockTable("VX_LIST")) {
            return false;
        }
        // Looked at under the lock, whatever the caller found before it: another user may have given the title
        // meanwhile, and a counter whose last write was lost gives an id again.
        if (query(id)) {
            written.outcome = IdHeld;
            return false;
        }
        if (isTitleHeld(id.dataDicId(), valueOf("F_DESCRIP"))) {
            written.outcome = TitleHeld;
            return false;
        }
        const QScopedValueRollback showDeleted(session_.settings.hideDeleted, false);
        if (const auto free = freeRows(list); free.empty()) {
            list.append(values);
        } else {
            list.goTo(free.front());
            list.replace(values);
            list.recall();
        }
        written.outcome = Written;
        return true;
    });
    return written;
}

QueryWrite DefinitionStore::copyQuery(const QueryId& source, const QueryId& id, const QString& title) {
    QueryWrite written{QueryWrite::Outcome::Refused};
    change([&] {
        // The source is read under the lock, so that it is never one that another user has deleted meanwhile.
        if (!lockTable("VX_LIST") || !query(source)) {
            return false;
        }
        const table::Cursor& list = table("VX_LIST");
        table::Assignments values{{"F_QUERY_ID", id.text()}, {"F_DESCRIP", title}};
        for (const table::Field& field : list.schema()) {
            if (field.name != "F_QUERY_ID" && field.name != "F_DESCRIP") {
                values.push_back({field.name, list.value(field.name)});
            }
        }
        written = addQuery(values);
        return static_cast<bool>(written);
    });
    return written;
}

bool DefinitionStore::removeQuery(const QueryId& id) {
    return change([&] {
        const table::Lock lock = lockQuery(id);
        if (lock) {
            table("VX_LIST").blank();
            table("VX_LIST").remove();
        }
        return static_cast<bool>(lock);
    });
}

std::vector<ConditionRow> DefinitionStore::conditionRows(const QueryId& id) {
    return readRows(table("VX_COND"), keyTag, id.keyPrefix(), ConditionRow::read);
}

bool DefinitionStore::saveConditionRows(const QueryId& id, std::span<const ConditionRow> rows) {
    std::vector<table::Assignments> values;
    for (int number = 1; const ConditionRow& row : rows) {
        values.push_back(row.values(id.conditionKey(number++)));
    }
    return saveRows("VX_COND", id, values);
}

std::vector<SetRow> DefinitionStore::setRows(const QueryId& id, SetKind kind) {
    return readRows(table(tableOf(kind)), keyTag, id.keyPrefix(),
                    [kind](const table::Cursor& row) { return SetRow::read(row, kind); });
}

bool DefinitionStore::saveSetRows(const QueryId& id, SetKind kind, std::span<const SetRow> rows) {
    std::vector<table::Assignments> values;
    for (int number = 1; const SetRow& row : rows) {
        values.push_back(row.values(id.setKey(number++), kind));
    }
    return saveRows(tableOf(kind), id, values);
}

bool DefinitionStore::saveRows(const QString& tableName, const QueryId& id,
                               const std::vector<table::Assignments>& rows) {
    return change([&] {
        const table::Lock lock = id.isEmpty() ? table::Lock() : lockTable(tableName);
        if (lock) {
            placeRows(table(tableName), id, rows);
        }
        return static_cast<bool>(lock);
    });
}

DefinitionStore::Issue DefinitionStore::issueQueryId(const QString& cDataDic_id) {
    Q_ASSERT(session_.transactionLevel() == 0);
    if (!enter()) {
        return {Issue::Outcome::Locked};
    }
    table::Cursor& counter = table("VX_ID");
    if (!counter.first()) {
        const table::Lock lock = counter.lockTable();
        if (lock && !counter.first()) {
            counter.append({{"ID_VALUE", QueryId::digits(highestCounter(), 7)}});
        }
    }
    Issue issue{Issue::Outcome::Locked};
    // A change of its own, which is synced when it commits: were the counter lost in a power cut after the id had
    // been used, the next user would be given the same id.
    change([&] {
        const table::Lock lock = counter.first() ? counter.lockRow() : table::Lock();
        if (!lock) {
            return false;
        }
        const std::vector<QueryId> existing = queryIds(cDataDic_id);
        const auto isTaken = [&](const QueryId& id) {
            return std::ranges::any_of(existing, [&](const QueryId& other) { return id.sharesLayoutNamesWith(other); });
        };
        int next = counter.text("ID_VALUE").toInt() + 1;
        for (; next <= QueryId::lastCounter && isTaken(QueryId(cDataDic_id, next)); ++next) {
        }
        if (next > QueryId::lastCounter) {
            issue = {Issue::Outcome::Full};
            return false;
        }
        counter.replace("ID_VALUE", QueryId::digits(next, 7));
        issue = {Issue::Outcome::Issued, QueryId(cDataDic_id, next)};
        return true;
    });
    return issue;
}

QueryId DefinitionStore::rememberedQuery() {
    table::Cursor& counter = table("VX_ID");
    return counter.first() ? QueryId(counter.text("F_QUERY_ID")) : QueryId();
}

void DefinitionStore::rememberQuery(const QueryId& id) {
    if (!enter()) {
        return;
    }
    table::Cursor& counter = table("VX_ID");
    if (const table::Lock lock = counter.first() ? counter.lockRow() : table::Lock()) {
        counter.replace("F_QUERY_ID", id.text());
    }
}

int DefinitionStore::highestCounter() {
    QStringList keys;
    for (const QString& name : idTables()) {
        table::Cursor& rows = table(name);
        for (bool found = rows.first(); found; found = rows.next()) {
            keys << rows.text("F_QUERY_ID");
        }
    }
    return counterFloor(keys, 0, 0);
}

} // namespace sestavy
