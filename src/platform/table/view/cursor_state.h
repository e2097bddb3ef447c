#pragma once

#include "platform/table/cursor.h"
#include "platform/table/data_session.h"
#include "platform/table/view/table.h"

#include <list>

namespace table {

/// The inside of a cursor, shared by the files that hold its position, its moves and its writes.
///
/// A child does not follow its parent at once. It only notes which relation it owes a move, and makes it when it is
/// next looked at, so that scanning a table costs nothing for the related tables that the filter does not name.
struct Cursor::State : expr::Scope {
    struct Link {
        State* parent;
        Cursor* child;
        QString source;
        expr::Expression key;
    };
    struct Buffered {
        std::optional<Row> original; ///< None for a new row.
        Row changed;
    };
    /// Returns false to stop.
    using PositionVisitor = std::function<bool(const Position&)>;
    using RowVisitor = std::function<bool(RowId)>;

    State(DataSession& owner, std::shared_ptr<Table> shared, QString name, bool isReadOnly);

    std::optional<expr::Input> input(const QString& qualifier, const QString& name) const override;
    std::optional<expr::Function> function(const QString& name) const override;
    text::Comparison comparison() const override { return session.settings.comparison; }

    // The current row.

    /// Makes the move that is owed to a parent, and takes in what the session has written.
    void settle();
    [[nodiscard]] RecordView record();
    /// The row as this cursor sees it: from its buffer, or else from the table.
    [[nodiscard]] std::optional<Row> fetch(RowId number);
    /// Stands on a row, or at the end when there is no such row.
    void stand(RowId number);
    void stand(const Position& position);
    /// `stand` as a move of the caller's, which under row buffering saves the row that is left.
    bool arrive(const Position& position);
    void leadChildren();
    [[nodiscard]] bool leadsTo(const State& other) const;
    /// Drops everything here that points to a cursor which is being closed.
    void forget(Cursor& closed);

    // Walking.

    [[nodiscard]] const Tag& orderTag() const;
    [[nodiscard]] KeyRange rangeOf(const Tag& tag, const text::Value& key, Match match) const;
    /// The rows of the order and range after or before the current one, or from the start or end; then the new rows.
    void walkRows(bool fromCurrent, Direction direction, const RowVisitor& visit);
    /// The same without the new rows, from a stored row or 0. Returns false when `visit` did.
    bool walkStored(RowId from, Direction direction, const RowVisitor& visit);
    /// The rows that have these keys in a tag. If that is the cursor's order, its direction and range hold.
    void walkKeys(const Tag& tag, const KeyRange& keys, const RowVisitor& visit);
    /// The visible positions of one row, after `afterChild` if that is given. Returns false when `visit` did.
    bool visitPositions(RowId number, const RecordView& view, Direction direction, const PositionVisitor& visit,
                        std::optional<RowId> afterChild = std::nullopt);
    bool visitPositions(RowId number, Direction direction, const PositionVisitor& visit);
    /// Whether the row has any visible position.
    [[nodiscard]] bool isShown(RowId number);
    /// The visible rows of this cursor that the parent's current row relates to.
    void walkRelated(const Link& link, const RowVisitor& visit);
    /// Runs a search that may probe other rows, and then puts the children back where they stood.
    void search(const std::function<void()>& work);
    void holdTables(std::vector<Lock>& holds);
    /// The first visible position in a direction for which `condition`, if there is one, holds.
    [[nodiscard]] Position find(bool fromCurrent, Direction direction, const expr::Expression* condition = nullptr);
    /// Every visible position, in the order of the row numbers.
    [[nodiscard]] std::vector<Position> scanPositions();
    [[nodiscard]] std::vector<Position> orderedPositions();

    // Writing.

    void checkWritable() const;
    void checkExclusive() const;
    void change(const std::function<void(Row&)>& edit);
    void assign(Row& target, const Assignments& values) const;
    [[nodiscard]] SaveResult saveBuffer(bool force);
    void saveRowBuffer();
    void compact(bool keepRows);

    DataSession& session;
    std::shared_ptr<Table> table;
    QString alias;
    bool readOnly;

    RowId row = 0;
    Row content;                       ///< Of the current row, blank at the end.
    std::uint64_t readAt = 0;          ///< The table's write count when `content` was read.
    std::optional<Row> departure;      ///< What the row was before this cursor wrote it: a walk goes on from that key.
    const RecordView* probe = nullptr; ///< During a search, the row that expressions see instead of the current one.

    QString order;
    bool descending = false;
    std::optional<KeyRange> range;
    QString filterSource;
    std::optional<expr::Expression> filter;

    std::list<Link> links;
    const Link* skip = nullptr;
    std::vector<RowId> childRoom; ///< Lent to each row's visit over the children of the skip.
    const Link* leader = nullptr; ///< The relation whose move this cursor still owes.

    Buffering buffering = Buffering::None;
    std::map<RowId, Buffered> buffer;
};

} // namespace table
