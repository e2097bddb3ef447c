/*
 * Keeps a cursor on its row and its related children in step with it. Standing on a row only marks
 * the children with the link that leads them; a child looks its row up in `settle`, when its row
 * or record is next asked for, and standing there clears the mark. `settle` also reads the row
 * again once the table has been written to, so code that uses `row` or `content` directly has to
 * settle first. `leader` and `skip` point into the `links` of a parent, whose elements must
 * therefore stay in place.
 */
#include "platform/table/view/cursor_state.h"

#include "platform/base/error.h"
#include "platform/table/storage/file_storage.h"
#include "platform/text/strings.h"

#include <algorithm>

namespace table {

using platform::Error;

// `shared` has been moved from when the row is made, so `content` is built from the member
// `table`, which must be declared before it.
Cursor::State::State(DataSession& owner, std::shared_ptr<Table> shared, QString name, bool isReadOnly)
    : session(owner), table(std::move(shared)), alias(std::move(name)), readOnly(isReadOnly),
      content(table->blankRow()) {}

std::optional<expr::Input> Cursor::State::input(const QString& qualifier, const QString& name) const {
    const Cursor* cursor = session.find(qualifier.isEmpty() ? alias : qualifier);
    const auto index = cursor != nullptr ? cursor->schema().find(name) : std::nullopt;
    if (!index) {
        return session.environment.input(qualifier, name);
    }
    // The value is read through `record` at each evaluation, so during a search it is that of the
    // row being tried.
    const Field& field = cursor->schema()[*index];
    // A filter may name a table that is closed later. That must be an error, not a look into freed memory.
    return expr::Input{field.shape(), [state = cursor->state_.get(), alive = std::weak_ptr(cursor->state_), field,
                                       name = cursor->alias(), memo = std::string()]() mutable {
                           if (alive.expired()) {
                               throw Error(platform::UnknownAlias, name);
                           }
                           return state->record().read(field, memo);
                       }};
}

std::optional<expr::Function> Cursor::State::function(const QString& name) const {
    return session.environment.function(name);
}

void Cursor::State::settle() {
    if (const Link* link = leader) {
        RowId related = 0;
        // The walk settles the parent first, so a chain of relations is looked up from the top.
        // The first related row is taken; without one the child goes to row 0.
        walkRelated(*link, [&](RowId number) {
            related = number;
            return false;
        });
        stand(related);
    } else if (readAt != table->writeCount()) {
        // The row may have another number after a write. If it is gone, the cursor is at row 0
        // with blank content.
        row = table->currentNumber(row);
        auto fresh = fetch(row);
        row = fresh ? row : 0;
        content = fresh ? std::move(*fresh) : table->blankRow();
        readAt = table->writeCount();
    }
}

RecordView Cursor::State::record() {
    // While a search tries a row, expressions must see that row and not the one the cursor stands
    // on.
    if (probe != nullptr) {
        return *probe;
    }
    settle();
    return content.view();
}

std::optional<Row> Cursor::State::fetch(RowId number) {
    if (const auto buffered = buffer.find(number); buffered != buffer.end()) {
        return buffered->second.changed;
    }
    return number == 0 ? std::nullopt : table->read(number);
}

void Cursor::State::stand(RowId number) {
    // A search stands on many rows, so the room of the row is used again.
    const auto buffered = buffer.find(number);
    if (buffered != buffer.end()) {
        content = buffered->second.changed;
    }
    row = buffered != buffer.end() || table->readInto(number, content) ? number : 0;
    readAt = table->writeCount();
    departure.reset();
    // Once placed, the cursor keeps its row until a parent stands on a row again.
    leader = nullptr;
    leadChildren();
}

void Cursor::State::stand(const Position& position) {
    stand(table->currentNumber(position.row));
    // The child comes second, because standing on the parent's row marks it to follow and would
    // undo its place.
    if (skip != nullptr && position.childRow != 0) {
        skip->child->state_->stand(position.childRow);
    }
}

bool Cursor::State::arrive(const Position& position) {
    // The old row is saved before it is left, and `stand` asks for the current number only after
    // that, in case the save changes it.
    if (position.row != row) {
        saveRowBuffer();
    }
    stand(position);
    return row != 0;
}

void Cursor::State::leadChildren() {
    for (const Link& link : links) {
        State& child = *link.child->state_;
        // A child that was already marked has passed the mark on, so the recursion stops there.
        // With several parents the last one to move leads.
        if (std::exchange(child.leader, &link) == nullptr) {
            child.leadChildren();
        }
    }
}

bool Cursor::State::leadsTo(const State& other) const {
    // A cursor leads to itself, so `relate` refuses a relation to itself as well as a ring such as
    // A to B to C to A.
    return this == &other ||
           std::ranges::any_of(links, [&](const Link& link) { return link.child->state_->leadsTo(other); });
}

// Clears the pointers between the two cursors either way and only then removes the link, since the
// tests read the links that they point to.
void Cursor::State::forget(Cursor& closed) {
    State& other = *closed.state_;
    if (leader != nullptr && leader->parent == &other) {
        leader = nullptr;
    }
    if (other.leader != nullptr && other.leader->parent == this) {
        other.leader = nullptr;
    }
    if (skip != nullptr && skip->child == &closed) {
        skip = nullptr;
    }
    links.remove_if([&](const Link& link) { return link.child == &closed; });
}

Cursor::Cursor(DataSession& session, std::shared_ptr<Table> table, QString alias, bool readOnly)
    : state_(std::make_shared<State>(session, std::move(table), std::move(alias), readOnly)) {}

Cursor::~Cursor() = default;

DataSession& Cursor::session() const {
    return state_->session;
}

const QString& Cursor::alias() const {
    return state_->alias;
}

QString Cursor::path() const {
    const FileStorage* file = state_->table->file();
    return file != nullptr ? file->path() : QString();
}

const Schema& Cursor::schema() const {
    return state_->table->schema();
}

QString Cursor::container() const {
    const FileStorage* file = state_->table->file();
    return file != nullptr ? file->container() : QString();
}

RowId Cursor::row() const {
    state_->settle();
    return state_->row;
}

Position Cursor::position() const {
    return {row(), state_->skip != nullptr && !atEnd() ? state_->skip->child->row() : 0};
}

std::uint64_t Cursor::revision() const {
    return state_->table->storage().shared().revision;
}

text::Value Cursor::value(int field) const {
    std::string memo;
    return text::Value::fromDatum(record().read(schema()[field], memo), schema()[field].shape());
}

QString Cursor::text(const QString& field) const {
    return text::rtrim(value(field).text());
}

bool Cursor::isDeleted() const {
    return record().deleted();
}

RecordView Cursor::record() const {
    return state_->record();
}

const expr::Scope& Cursor::scope() const {
    return *state_;
}

text::Value Cursor::evaluate(const QString& expression) const {
    return expr::Expression(expression, scope()).value();
}

const std::vector<Tag>& Cursor::tags() const {
    return state_->table->storage().tags();
}

void Cursor::setOrder(const QString& tag, bool descending) {
    state_->order = tag.isEmpty() ? QString() : state_->table->tag(tag).name;
    state_->descending = descending;
    // The range holds keys of the old tag, which mean nothing in another order.
    state_->range.reset();
    state_->departure.reset();
}

QString Cursor::order() const {
    return state_->order;
}

void Cursor::setRange(const std::optional<text::Value>& key, Match match) {
    state_->range = key ? std::optional(state_->rangeOf(state_->orderTag(), *key, match)) : std::nullopt;
}

void Cursor::setFilter(const QString& condition) {
    if (condition.trimmed().isEmpty()) {
        state_->filter.reset();
        state_->filterSource.clear();
    } else {
        // Binding comes first: if it throws, the old filter and its source both stay.
        state_->filter = expr::bindCondition(expr::parse(condition), scope());
        state_->filterSource = condition;
    }
}

const QString& Cursor::filter() const {
    return state_->filterSource;
}

void Cursor::relate(Cursor& child, const QString& key) {
    // The checks come before `unrelate`, so a refused relation leaves an earlier one in place. The
    // child needs an order, or `orderTag` throws `NoOrder`.
    if (child.state_->leadsTo(*state_)) {
        throw Error(platform::CyclicRelation, child.alias());
    }
    expr::Expression bound(key, scope());
    if (bound.shape().type != child.state_->table->keys(child.state_->orderTag()).shape().type) {
        throw Error(platform::TypeMismatch, key);
    }
    unrelate(child);
    child.state_->leader = &state_->links.emplace_back(state_.get(), &child, key, std::move(bound));
    child.state_->leadChildren();
}

void Cursor::unrelate(Cursor& child) {
    // A pending lookup is done while the link still exists, so the child stays on the row its
    // parent led it to.
    child.state_->settle();
    state_->forget(child);
}

std::vector<Relation> Cursor::relations() const {
    std::vector<Relation> relations;
    for (const State::Link& link : state_->links) {
        relations.push_back({link.child, link.source});
    }
    return relations;
}

bool Cursor::followsParent() const {
    return state_->leader != nullptr;
}

void Cursor::setSkip(Cursor* child) {
    const auto link = std::ranges::find(state_->links, child, &State::Link::child);
    // Only a direct child will do, so `relate` has to come first.
    if (child != nullptr && link == state_->links.end()) {
        throw Error(platform::UnknownAlias, child->alias(),
                    QString("Tabulka '%1' nemá vazbu na '%2'.").arg(alias(), child->alias()));
    }
    state_->skip = child != nullptr ? &*link : nullptr;
}

Cursor* Cursor::skip() const {
    return state_->skip != nullptr ? state_->skip->child : nullptr;
}

} // namespace table
