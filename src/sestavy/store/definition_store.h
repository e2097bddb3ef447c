#pragma once

// What always holds: the tables are shared with other users, so nothing is remembered between calls and no lock
// outlasts one, or the change that it belongs to. While any table is open, no station changes the whole store (a
// reindex, a maintenance, an upgrade or a restore): such a change takes the store whole before it reads it, and puts
// its result in place before anyone may open a table again. Every write is part of a change, which the next start and
// the other users find whole or not at all. Condition and set rows are never deleted: a row that is not needed is
// blanked, and blank rows are taken again before new ones are appended. An empty query id names no row. No two rows of
// `VX_LIST` have one id, and no two definitions of one data-dictionary id have one title: the writers look again inside
// their change, under the lock of the whole of `VX_LIST`, whatever their callers have looked at before.

#include "platform/files/file.h"
#include "platform/table/data_session.h"
#include "sestavy/store/rows.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace sestavy {

/// What came of writing a row of `VX_LIST`. True when it was written; otherwise nothing was.
struct QueryWrite {
    enum class Outcome {
        Written,
        Refused,   ///< A lock was refused, or the query or the source of the copy has been deleted.
        IdHeld,    ///< Another row has the id.
        TitleHeld, ///< Another definition of the data-dictionary id has the title.
    };
    Outcome outcome = Outcome::Written;

    explicit operator bool() const { return outcome == Outcome::Written; }
};

/// Whether two titles count as one: as the CZECH collation compares them, so letter case and trailing blanks aside.
[[nodiscard]] bool isSameTitle(const QString& a, const QString& b);

/// The definition tables of one folder, each opened on first use in a data session of their own.
class DefinitionStore {
public:
    /// Locks are retried for 30 seconds.
    explicit DefinitionStore(QString PathGenS);

    [[nodiscard]] const QString& folder() const { return folder_; }
    [[nodiscard]] table::DataSession& session() { return session_; }
    /// What `enter` makes of a change of the whole store that broke off and has not been put right.
    enum class Unfinished {
        Waits,  ///< As for a change that runs: the tables hold what it left.
        Passes, ///< For work that only looks at what it left, and opens no table.
    };
    /// Waits, as for a lock, while another station changes the whole store or one that broke off has not been put
    /// right, and from then on keeps such changes out for as long as the store lives. False when the wait ran out.
    /// The writers below call it and are refused then; everything else throws `CannotWrite` with `storeBusyText`.
    [[nodiscard]] bool enter(Unfinished unfinished = Unfinished::Waits);
    /// One of the eight by its name. The store's own functions move it, so never rely on where it stands.
    [[nodiscard]] table::Cursor& table(const QString& name);

    /// Makes all that `work` writes one change: the other users and the next start, also after a crash, find all of it
    /// or none. It is committed when `work` returns true, and taken back when it returns false or throws. The locks
    /// that it takes are held until then, so `work` must not wait for the user. Changes nest; the outermost one
    /// commits.
    bool change(const std::function<bool()>& work);
    /// Until the lock goes, what is read of these tables is of one moment. Nothing else may be read or written
    /// meanwhile.
    [[nodiscard]] table::Lock readTogether(const QStringList& names);
    /// Locks a whole table. Within a change the table stays locked until the change ends, whatever becomes of the lock.
    table::Lock lockTable(const QString& name);

    // The dictionary.

    /// The fields of one data-dictionary id, in the order of `FIELD_FILE`.
    [[nodiscard]] std::vector<DictionaryField> dictionary(const QString& cDataDic_id);
    [[nodiscard]] std::optional<DictionaryField> fieldWithId(const QString& fieldId);
    /// The values of one code list, in their order.
    [[nodiscard]] std::vector<CodeRow> codes(const QString& list);

    // Filters and reports.

    /// Those of one data-dictionary id, oldest first.
    [[nodiscard]] std::vector<QueryRow> queries(const QString& cDataDic_id);
    [[nodiscard]] std::optional<QueryRow> query(const QueryId& id);
    /// Leaves `VX_LIST` on the query's row and locks that. False when it is refused, or the query has been deleted.
    table::Lock lockQuery(const QueryId& id);
    /// The ids of those of one data-dictionary id, oldest first.
    [[nodiscard]] std::vector<QueryId> queryIds(const QString& cDataDic_id, bool reportsOnly = false);
    /// Whether a definition of the id other than `except` has the title. A blank title is nobody's.
    [[nodiscard]] bool isTitleHeld(const QString& cDataDic_id, const QString& title, const QueryId& except = {});
    /// Writes fields of the query's row. Refused, having written nothing, where `lockQuery` is, and when `values` give
    /// it a title that another definition has.
    QueryWrite updateQuery(const QueryId& id, const table::Assignments& values);
    /// Takes the place of a deleted query, or else a new row. Refused when a lock is, or the id or the title is held.
    [[nodiscard]] QueryWrite addQuery(const QueryRow& query) { return addQuery(query.values()); }
    /// The same for a row that is blank but for `values`.
    [[nodiscard]] QueryWrite addQuery(const table::Assignments& values);
    /// Adds a query with every field of `source` but its id and title. Refused when `source` has been deleted, too.
    [[nodiscard]] QueryWrite copyQuery(const QueryId& source, const QueryId& id, const QString& title);
    /// Blanks the query's row and marks it as deleted. False, having written nothing, where `lockQuery` is.
    [[nodiscard]] bool removeQuery(const QueryId& id);

    // The rows that a query owns, in order. Saving none blanks them all. A save is false when the table's lock is
    // refused.

    [[nodiscard]] std::vector<ConditionRow> conditionRows(const QueryId& id);
    [[nodiscard]] bool saveConditionRows(const QueryId& id, std::span<const ConditionRow> rows);
    [[nodiscard]] std::vector<SetRow> setRows(const QueryId& id, SetKind kind);
    [[nodiscard]] bool saveSetRows(const QueryId& id, SetKind kind, std::span<const SetRow> rows);
    /// Those of one of the three tables.
    [[nodiscard]] bool blankRows(const QString& tableName, const QueryId& id) { return saveRows(tableName, id, {}); }

    // The counter.

    struct Issue {
        enum class Outcome { Issued, Full, Locked };
        Outcome outcome = Outcome::Issued;
        QueryId id;
    };
    /// A query id that nobody else gets. A `VX_ID` without its row gets one, counting on from the highest id in use.
    /// It is never part of a change: an id that was issued stays used, even when what it was issued for is not saved.
    /// The counter is on the disk before the id is handed out, and it passes over the ids whose layouts would have the
    /// names of those of a definition of the data-dictionary id, or that a definition has.
    [[nodiscard]] Issue issueQueryId(const QString& cDataDic_id);

    /// The query that was worked on last when a manager window closed.
    [[nodiscard]] QueryId rememberedQuery();
    /// Does nothing when the lock is refused.
    void rememberQuery(const QueryId& id);

private:
    [[nodiscard]] bool saveRows(const QString& tableName, const QueryId& id,
                                const std::vector<table::Assignments>& rows);
    [[nodiscard]] int highestCounter();

    QString folder_;
    bool entered_ = false;
    std::optional<files::File> admission_; ///< The shared claim of `storeLock`. It goes after the tables.
    table::DataSession session_;
    std::vector<table::Lock> heldUntilCommit_;
};

} // namespace sestavy
