/*
 * Walks the rows of a cursor in its order and picks the positions that it shows, without moving
 * the cursor itself. `find` runs in `search`, which holds the tables still; `walkRows` joins
 * stored and added rows, and `visitPositions` makes each record the `probe`, so that filters and
 * relations are evaluated as if the cursor stood there. Visitors return true to go on and false to
 * stop. A position is a row or, with a skip, a row paired with a row of the child.
 */
#include "platform/table/view/cursor_state.h"

#include "platform/base/error.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

namespace table {

using platform::Error;

const Tag& Cursor::State::orderTag() const {
    if (order.isEmpty()) {
        throw Error(platform::NoOrder, alias);
    }
    return table->tag(order);
}

KeyRange Cursor::State::rangeOf(const Tag& tag, const text::Value& key, Match match) const {
    std::string storage;
    return {table->keys(tag), key.toDatum(storage), key.type(), match};
}

// Returns false once the visitor has stopped, so that `walkRows` does not go on into the added
// rows. A `from` of 0 starts at the edge of the order.
bool Cursor::State::walkStored(RowId from, Direction direction, const RowVisitor& visit) {
    bool goOn = true;
    // After a change of its key the row that we come from may lie ahead again.
    const auto visitOther = [&](RowId number) { return goOn = number == from || visit(number); };
    const Direction stored = descending ? reversed(direction) : direction;
    if (order.isEmpty()) {
        table->walkNumbers(from, stored, visitOther);
        return goOn;
    }
    const Tag& tag = orderTag();
    // The index still has a buffered row under its stored key. If 'B' became 'X' in the buffer,
    // the walk forward must go on from 'B', or it would miss what lies between.
    const Row& place = buffer.contains(from) ? *buffer.at(from).original : departure ? *departure : content;
    const std::string key = from != 0 ? table->keys(tag).keyOf(place.view()) : std::string();
    table->walk(tag, range.value_or(KeyRange()), from != 0 ? std::optional(Entry{key, from}) : std::nullopt, stored,
                [&](const Entry& entry) { return visitOther(entry.row); });
    return goOn;
}

// Added rows follow the stored ones whatever the order: with stored 1, 2 and added a, b the way
// forward is 1, 2, a, b and the way back b, a, 2, 1.
void Cursor::State::walkRows(bool fromCurrent, Direction direction, const RowVisitor& visit) {
    const RowId from = fromCurrent ? row : 0;
    std::vector<RowId> added;
    for (const auto& [number, buffered] : buffer) {
        if (!buffered.original) {
            added.push_back(number);
        }
    }
    const auto at = std::ranges::find(added, from);
    if (direction == Direction::Forward) {
        if (at != added.end() || walkStored(from, direction, visit)) {
            std::all_of(at != added.end() ? at + 1 : added.begin(), added.end(), visit);
        }
    } else if (from != 0 && at == added.end()) {
        walkStored(from, direction, visit);
    } else if (std::all_of(std::make_reverse_iterator(at), added.rend(), visit)) {
        walkStored(0, direction, visit);
    }
}

void Cursor::State::walkKeys(const Tag& tag, const KeyRange& keys, const RowVisitor& visit) {
    const bool isOrder = tag.name == order;
    // The range and the descending direction belong to the cursor's own order, so a walk over
    // another tag ignores both. Rows outside the range are passed over and do not end the walk.
    table->walk(
        tag, keys, std::nullopt, isOrder && descending ? Direction::Backward : Direction::Forward,
        [&](const Entry& entry) { return (isOrder && range && !range->contains(entry.key)) || visit(entry.row); });
}

void Cursor::State::walkRelated(const Link& link, const RowVisitor& visit) {
    // While the parent tries a row, the key comes from that record; otherwise a parent at the end
    // has no related rows.
    if (link.parent->probe == nullptr) {
        link.parent->settle();
        if (link.parent->row == 0) {
            return;
        }
    }
    const Tag& tag = orderTag();
    TagKeys& tagKeys = table->keys(tag);
    // A narrower key is taken as the first parts of a joined one: a key of 6 characters against a
    // tag of 6 + 4 finds all rows that begin with those 6.
    const bool firstParts = link.key.shape().width < tagKeys.shape().width && tag.key.contains('+');
    const KeyRange keys(tagKeys, link.key.evaluate(), link.key.shape().type, firstParts ? Match::Prefix : Match::Exact);
    if (filter || skip != nullptr || range || !buffer.empty()) {
        walkKeys(tag, keys, [&](RowId number) { return !isShown(number) || visit(number); });
        return;
    }
    // The order knows which rows are deleted, which saves a search over children half of its reads.
    table->walk(
        tag, keys, std::nullopt, descending ? Direction::Backward : Direction::Forward,
        [&](const Entry& entry) { return (entry.deleted && session.settings.hideDeleted) || visit(entry.row); });
}

bool Cursor::State::isShown(RowId number) {
    // The visitor stops at the first position, so false means that there was one.
    return !visitPositions(number, Direction::Forward, [](const Position&) { return false; });
}

// With children 11 and 12, row 5 gives 5/11 and 5/12, and without children 5/0. After child 11
// only 5/12 is left; if that child is no longer related, nothing is. Returns false once `visit`
// has stopped.
bool Cursor::State::visitPositions(RowId number, const RecordView& view, Direction direction,
                                   const PositionVisitor& visit, std::optional<RowId> afterChild) {
    if (session.settings.hideDeleted && view.deleted()) {
        return true;
    }
    const QScopedValueRollback probing(probe, &view);
    leadChildren();
    // The children may have moved to rows of the tried record, so they must look again afterwards.
    // This only marks them, so it can run before the old probe is back.
    const auto leave = qScopeGuard([this] { leadChildren(); });
    if (skip == nullptr) {
        return afterChild || (filter && !filter->holds()) || visit({number});
    }
    State& child = *skip->child->state_;
    // A search visits many rows, so the list of their children keeps its room, unless a search within one takes it.
    std::vector<RowId> children = std::exchange(childRoom, {});
    children.clear();
    const auto giveBack = qScopeGuard([&] { childRoom = std::move(children); });
    child.walkRelated(*skip, [&](RowId related) {
        // `walkRelated` goes in one direction only, so the list is turned round for the way back.
        children.insert(direction == Direction::Forward ? children.end() : children.begin(), related);
        return true;
    });
    if (afterChild) {
        const auto passed = std::ranges::find(children, *afterChild);
        children.erase(children.begin(), passed == children.end() ? passed : passed + 1);
    } else if (children.empty()) {
        children.push_back(0);
    }
    const auto isRefused = [&](const Position&) { return filter && !filter->holds(); };
    return std::ranges::all_of(children, [&](RowId related) {
        child.stand(related);
        // A child with a skip of its own passes when any of its children does.
        const bool goesOn = filter && related != 0 && child.skip != nullptr;
        // True here means that the filter refused the child, which is then passed over. One
        // grandchild that the filter accepts gives false and lets the pair through.
        return (goesOn ? child.visitPositions(related, direction, isRefused) : isRefused({})) ||
               visit({number, related});
    });
}

bool Cursor::State::visitPositions(RowId number, Direction direction, const PositionVisitor& visit) {
    const auto fetched = fetch(number);
    return !fetched || visitPositions(number, fetched->view(), direction, visit);
}

void Cursor::State::holdTables(std::vector<Lock>& holds) {
    holds.push_back(table->holdStill());
    // Without a filter or a skip, no search looks at a child.
    if (filter || skip != nullptr) {
        for (const Link& link : links) {
            link.child->state_->holdTables(holds);
        }
    }
}

void Cursor::State::search(const std::function<void()>& work) {
    // The walks read `row` and `content` directly, so a pending lookup must come first.
    settle();
    std::vector<std::pair<State*, RowId>> placed;
    for (const Link& link : links) {
        // Marked children look up again anyway. One that was placed by itself gets its row back
        // after the work, which also clears the mark left by the search.
        if (State& child = *link.child->state_; child.leader == nullptr) {
            placed.emplace_back(&child, child.row);
        }
    }
    std::vector<Lock> holds;
    holdTables(holds);
    work();
    for (const auto& [child, number] : placed) {
        child->stand(number);
    }
}

Position Cursor::State::find(bool fromCurrent, Direction direction, const expr::Expression* condition) {
    const RowId childRow = fromCurrent && skip != nullptr ? skip->child->row() : 0;
    Position found;
    const auto take = [&](const Position& position) {
        // The condition is asked while the row is the probe. A refusal leaves row 0, the sign to
        // go on.
        found = condition == nullptr || condition->holds() ? position : Position();
        return found.row == 0;
    };
    search([&] {
        // The remaining children of the current row come first: after 5/11 comes 5/12, and only
        // then row 6.
        if (childRow == 0 || visitPositions(row, content.view(), direction, take, childRow)) {
            walkRows(fromCurrent, direction, [&](RowId number) { return visitPositions(number, direction, take); });
        }
    });
    return found;
}

std::vector<Position> Cursor::State::scanPositions() {
    std::vector<Position> found;
    if (!filter && skip == nullptr && buffer.empty() && !table->hasStagedRows()) {
        // Only the deleted marks decide, so they are read straight from the stored rows, which may be very many.
        found.reserve(static_cast<std::size_t>(table->count()));
        const bool hideDeleted = session.settings.hideDeleted;
        forEachRecord(table->storage(), 1, [&](RowId number, const RecordView& record) {
            if (!hideDeleted || !record.deleted()) {
                found.push_back({number});
            }
        });
        return found;
    }
    const PositionVisitor add = [&](const Position& position) {
        found.push_back(position);
        return true;
    };
    table->scan([&](RowId number, const RecordView& stored) {
        const auto buffered = buffer.find(number);
        visitPositions(number, buffered != buffer.end() ? buffered->second.changed.view() : stored, Direction::Forward,
                       add);
    });
    for (const auto& [number, buffered] : buffer) {
        if (!buffered.original) {
            visitPositions(number, buffered.changed.view(), Direction::Forward, add);
        }
    }
    // Provisional numbers may come from the scan as well as from the buffer, so they are sorted
    // together for the bisection in `orderedPositions`. A stable sort keeps the children of a row
    // in order.
    std::stable_sort(std::ranges::find_if(found, isProvisional, &Position::row), found.end(),
                     [](const Position& a, const Position& b) { return a.row < b.row; });
    return found;
}

std::vector<Position> Cursor::State::orderedPositions() {
    std::vector<Position> found;
    const auto add = [&](const Position& position) {
        found.push_back(position);
        return true;
    };
    if (range) {
        // A range is short, so its rows are read one by one.
        walkRows(false, Direction::Forward,
                 [&](RowId number) { return visitPositions(number, Direction::Forward, add); });
    } else if (!order.isEmpty() && !filter && skip == nullptr && buffer.empty()) {
        // The order knows which rows are deleted, so nothing needs to be read.
        table->walk(
            orderTag(), {}, std::nullopt, descending ? Direction::Backward : Direction::Forward,
            [&](const Entry& entry) { return (entry.deleted && session.settings.hideDeleted) || add({entry.row}); });
    } else if (order.isEmpty() && !descending) {
        found = scanPositions();
    } else {
        // Visibility is worked out once by row number and then picked in walking order: from 5/11,
        // 5/12 and 7/0, a walk over 7 and 5 makes 7/0, 5/11, 5/12. A hidden row matches nothing,
        // and the walk goes on.
        const std::vector<Position> visible = scanPositions();
        walkRows(false, Direction::Forward, [&](RowId number) {
            return std::ranges::all_of(std::ranges::equal_range(visible, number, {}, &Position::row), add);
        });
    }
    return found;
}

} // namespace table
