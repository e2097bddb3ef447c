#pragma once

#include "platform/base/progress.h"
#include "platform/expr/expression.h"
#include "platform/table/lock.h"
#include "platform/table/match.h"
#include "platform/table/record.h"
#include "platform/table/tag.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace table {

class DataSession;
class Table;

enum class Buffering {
    None,  ///< Every change is written at once.
    Row,   ///< Changes wait until `saveChanges`, or until the cursor leaves the row.
    Table, ///< Changes wait until `saveChanges`.
};

enum class SaveResult {
    Saved,
    Conflict, ///< Someone else changed a row after this cursor had read it.
    Locked,
};

/// Where a cursor stands. Under a one-to-many skip a row is visited once for each of its child rows.
struct Position {
    RowId row = 0;
    RowId childRow = 0;
    bool operator==(const Position&) const = default;
};

struct Assignment {
    QString field;
    text::Value value;
};
using Assignments = std::vector<Assignment>;

struct Relation {
    class Cursor* child = nullptr;
    QString key; ///< An expression over the parent's row.
};

/// One view of a table, with its own position, order, filter and buffer. A data session opens and owns it.
///
/// A row is read when the cursor arrives at it, is locked or is refreshed, so every move and seek sees what other
/// users have committed. What this session writes is seen by all its cursors at once.
class Cursor {
public:
    Cursor(DataSession& session, std::shared_ptr<Table> table, QString alias, bool readOnly);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    [[nodiscard]] DataSession& session() const;
    [[nodiscard]] const QString& alias() const; ///< In capitals.
    [[nodiscard]] QString path() const;         ///< Empty for a cursor in memory.
    [[nodiscard]] const Schema& schema() const;
    /// The file name of the table's container; empty for a free table.
    [[nodiscard]] QString container() const;

    // Moving. The cursor visits the rows that its order, range, filter and the session's `hideDeleted` let through.
    // Each move returns whether the cursor stands on a row afterwards, having moved as asked.

    bool first();
    bool last();
    /// After the last row the cursor is at the end, where every field reads as empty. After an unbuffered change of
    /// its key, the walk goes on from where the row stood before.
    bool next();
    /// False at the first row, where the cursor then stays.
    bool previous();
    /// Goes to any row, visible or not, or to the end for 0. Throws `NoSuchRow`.
    void goTo(RowId row);
    void goTo(const Position& position);
    /// Goes to the first visible row with this key in the current order, or to the end. Throws `NoOrder`.
    bool seek(const text::Value& key, Match match = Match::Prefix);
    /// The same, looking in the named tag and leaving the cursor's order as it is.
    bool seekIn(const QString& tag, const text::Value& key, Match match = Match::Prefix);
    /// Goes to the first visible row for which the condition holds, or to the end.
    bool locate(const QString& condition);
    /// Reads the current row again.
    void refresh();

    [[nodiscard]] bool atEnd() const { return row() == 0; }
    [[nodiscard]] RowId row() const;
    [[nodiscard]] Position position() const;
    /// Whether moving could have arrived at the current row.
    [[nodiscard]] bool isVisible() const;

    // Many rows at once. These read the table in large blocks and leave the position as it is.

    /// All rows of the table, whether deleted, filtered out or not.
    [[nodiscard]] int rowCount() const;
    /// How many positions moving would visit.
    [[nodiscard]] int count();
    /// Those positions, in order. This is what a grid's model holds.
    [[nodiscard]] std::vector<Position> positions();
    /// The visible rows with this key in a tag, in order. The list stays right while their keys are changed.
    [[nodiscard]] std::vector<RowId> rowsWithKey(const QString& tag, const text::Value& key,
                                                 Match match = Match::Prefix);
    /// For the platform: every row that is not deleted, by row number, whatever the order, filter and buffer. The
    /// session's open transaction takes part.
    void scan(const std::function<void(RowId, const RecordView&)>& visit) const;
    /// Changes whenever this process writes to the table, drops a new row, or notices that another has written.
    [[nodiscard]] std::uint64_t revision() const;

    // The current row. An unknown field throws `UnknownName`.

    /// A character field comes with its padding.
    [[nodiscard]] text::Value value(int field) const;
    [[nodiscard]] text::Value value(const QString& field) const { return value(schema().indexOf(field)); }
    /// Without trailing blanks.
    [[nodiscard]] QString text(const QString& field) const;
    [[nodiscard]] double number(const QString& field) const { return value(field).number(); }
    [[nodiscard]] int integer(const QString& field) const { return value(field).integer(); }
    [[nodiscard]] bool logical(const QString& field) const { return value(field).logical(); }
    [[nodiscard]] QDate date(const QString& field) const { return value(field).date(); }
    [[nodiscard]] bool isDeleted() const;
    /// For the platform. Valid until the cursor moves or writes.
    [[nodiscard]] RecordView record() const;

    /// Names as this cursor sees them: its own fields, `ALIAS.FIELD` of any cursor of the session, then the session's
    /// variables. An expression bound in it reads the current rows, and must not outlive the cursors that it names.
    [[nodiscard]] const expr::Scope& scope() const;
    [[nodiscard]] text::Value evaluate(const QString& expression) const;

    // Writing. A write takes the lock that it needs and throws `RowInUse` or `CannotWrite` when that is refused; lock
    // first to treat a refusal as expected. Texts are cut to their field (ask `Field::fits` first). A write that throws
    // (`DuplicateKey`, `NumericOverflow`, `TypeMismatch`, `EndOfTable` ...) has changed nothing.

    /// Adds a row, blank but for `values`, and stands on it.
    void append(const Assignments& values = {});
    /// A buffered cursor compares the row, when it saves, with what it was at the first `replace`. A form calls this
    /// with no values when an edit begins, so that everything others save from then on counts as a conflict.
    void replace(const Assignments& values);
    void replace(const QString& field, const text::Value& value) { replace({{field, value}}); }
    /// Empties every field of the row.
    void blank();
    void remove(); ///< Marks the row as deleted.
    void recall(); ///< Takes the mark away.
    /// For the platform: adds a row with one value per field and does not move.
    void appendData(std::span<const text::Datum> values);
    /// How `appendFrom` makes its rows durable.
    enum class Syncs {
        EachBatch,
        /// For a new table that a safety copy keeps safe until the caller's work is final: the batches go unsynced,
        /// and the table is synced once at the end. A crash before then may leave it torn.
        OnceAtEnd,
    };
    /// Adds every row of `source` that is not deleted, field by field name, converting where types differ. Unique
    /// tags are not checked: a repair must not lose rows. The rows go in batches of a thousand, each whole and, unless
    /// `syncs` says otherwise, durable.
    void appendFrom(const Cursor& source, const platform::Progress& progress = {}, Syncs syncs = Syncs::EachBatch);

    // Locks are retried for the session's `lockRetry`. Each session is a user of its own.

    /// Locks the current row and reads it again.
    Lock lockRow();
    /// Locks every row, and appending.
    Lock lockTable();

    // Buffering. A buffered row keeps its old place in an order, and new rows stand last, until they are saved.

    /// Throws `UnsavedChanges` while the buffer holds any.
    void setBuffering(Buffering buffering);
    [[nodiscard]] bool hasChanges() const;
    /// Writes all buffered rows or none. `force` overwrites what others changed. May throw `DuplicateKey`.
    [[nodiscard]] SaveResult saveChanges(bool force = false);
    /// Drops the buffer. A cursor that stood on a new row is at the end afterwards.
    void revertChanges();
    /// The unique tag in which the current row, as buffered, would repeat another row's key. Writes nothing.
    [[nodiscard]] std::optional<QString> violatedTag() const;

    // What is visible. None of these moves the cursor.

    [[nodiscard]] const std::vector<Tag>& tags() const;
    /// "" for the order of row numbers. Ends a range. Throws `UnknownTag`.
    void setOrder(const QString& tag, bool descending = false);
    [[nodiscard]] QString order() const;
    /// Shows only the rows with this key in the current order; nothing shows all again.
    void setRange(const std::optional<text::Value>& key, Match match = Match::Exact);
    /// "" for none. A condition that cannot be bound throws, and the old one stays in force.
    void setFilter(const QString& condition);
    [[nodiscard]] const QString& filter() const;

    // Relations. A child stands on its first visible row whose key in its current order equals the parent's, or at its
    // end, and follows every move of the parent. Of a key that is made of several parts, the parent may give only the
    // first.

    /// Throws `NoOrder` for a child without an order, `CyclicRelation` for one that leads back here.
    void relate(Cursor& child, const QString& key);
    void unrelate(Cursor& child);
    [[nodiscard]] std::vector<Relation> relations() const;
    /// True for a child that nobody has looked at or moved since its parent moved: it has no place of its own yet.
    [[nodiscard]] bool followsParent() const;
    /// Makes the relation to `child` one-to-many, or none for null. A row without children is still visited once.
    void setSkip(Cursor* child);
    [[nodiscard]] Cursor* skip() const;

    // These need the table open exclusively (`NotExclusive`), or in memory.

    /// Adds a tag, or replaces the one of that name. Existing rows are not checked for uniqueness.
    void createTag(const Tag& tag);
    /// Removes every tag, and the index file.
    void deleteTags();
    /// Removes the deleted rows for good, atomically, and goes to the first row.
    void pack();
    /// Removes every row.
    void clear();

private:
    friend class DataSession;
    struct State;
    std::shared_ptr<State> state_; ///< Shared only so that bound expressions can tell when it is gone.
};

} // namespace table
