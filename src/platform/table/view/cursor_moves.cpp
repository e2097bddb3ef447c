/*
 * Moves a cursor and answers questions about the rows it shows. A move first finds a position,
 * which leaves the cursor where it stands, and then hands it to `State::arrive`, which saves the
 * row buffer if the row changes and stands there. Row 0 is the end, so a search without a result
 * leads there, except in `previous`.
 */
#include "platform/table/view/cursor_state.h"

#include "platform/base/error.h"

#include <algorithm>

namespace table {

using platform::Error;

bool Cursor::first() {
    return state_->arrive(state_->find(false, Direction::Forward));
}

bool Cursor::last() {
    return state_->arrive(state_->find(false, Direction::Backward));
}

bool Cursor::next() {
    return !atEnd() && state_->arrive(state_->find(true, Direction::Forward));
}

bool Cursor::previous() {
    // From the end this starts anew and finds the last row. When nothing precedes, the cursor
    // stays where it is.
    const Position found = state_->find(!atEnd(), Direction::Backward);
    return found.row != 0 && state_->arrive(found);
}

void Cursor::goTo(RowId row) {
    goTo(Position{row});
}

void Cursor::goTo(const Position& position) {
    // Row 0 is a valid target. A missing row throws, but by then the cursor already stands at the
    // end.
    if (!state_->arrive(position) && position.row != 0) {
        throw Error(platform::NoSuchRow, alias());
    }
}

bool Cursor::seek(const text::Value& key, Match match) {
    return seekIn(state_->orderTag().name, key, match);
}

bool Cursor::seekIn(const QString& tag, const text::Value& key, Match match) {
    State& state = *state_;
    const Tag& sought = state.table->tag(tag);
    Position found;
    state.search([&] {
        // A hidden row gives no position, so the walk goes on to the next match; the first
        // position stops it.
        state.walkKeys(sought, state.rangeOf(sought, key, match), [&](RowId number) {
            return state.visitPositions(number, Direction::Forward, [&](const Position& position) {
                found = position;
                return false;
            });
        });
    });
    return state.arrive(found);
}

bool Cursor::locate(const QString& condition) {
    const expr::Expression bound = expr::bindCondition(expr::parse(condition), scope());
    return state_->arrive(state_->find(false, Direction::Forward, &bound));
}

void Cursor::refresh() {
    state_->stand(position());
}

bool Cursor::isVisible() const {
    State& state = *state_;
    if (atEnd() || (session().settings.hideDeleted && isDeleted()) || (state.filter && !state.filter->holds())) {
        return false;
    }
    // A buffered row stays visible even if its new key falls outside the range.
    if (state.order.isEmpty() || state.buffer.contains(state.row)) {
        return true;
    }
    TagKeys& keys = state.table->keys(state.orderTag());
    return keys.includes(record()) && (!state.range || state.range->contains(keys.keyOf(record())));
}

int Cursor::rowCount() const {
    const auto added = std::ranges::count_if(state_->buffer, [](const auto& entry) { return !entry.second.original; });
    return state_->table->count() + static_cast<int>(added);
}

int Cursor::count() {
    State& state = *state_;
    // A tag without a filter holds as many rows as the table, so under a cursor filter a plain
    // scan counts the same.
    if (!state.order.isEmpty() && (!state.filter || state.range || !state.orderTag().filter.isEmpty())) {
        return static_cast<int>(positions().size());
    }
    std::size_t count = 0;
    state.search([&] { count = state.scanPositions().size(); });
    return static_cast<int>(count);
}

std::vector<Position> Cursor::positions() {
    std::vector<Position> found;
    state_->search([&] { found = state_->orderedPositions(); });
    return found;
}

std::vector<RowId> Cursor::rowsWithKey(const QString& tag, const text::Value& key, Match match) {
    State& state = *state_;
    const Tag& sought = state.table->tag(tag);
    std::vector<RowId> rows;
    state.search([&] {
        state.walkKeys(sought, state.rangeOf(sought, key, match), [&](RowId number) {
            if (state.isShown(number)) {
                rows.push_back(number);
            }
            return true;
        });
    });
    return rows;
}

void Cursor::scan(const std::function<void(RowId, const RecordView&)>& visit) const {
    state_->table->scan([&](RowId number, const RecordView& record) {
        // Deleted rows are left out whatever `hideDeleted` says, and the order, filter and range
        // play no part.
        if (!record.deleted()) {
            visit(number, record);
        }
    });
}

} // namespace table
