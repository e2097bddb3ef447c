/*
 * Changes rows through a cursor, either in its buffer or straight in the shared table under a row
 * lock. Replacing, blanking, deleting and recalling pass a small edit to `change`, which picks the
 * way, and `saveBuffer` later hands the buffered rows to the table in one write. The bulk appends
 * go past the buffer and leave the cursor where it stands. Edits and appends first check that the
 * table is writable; compacting and changing tags also need the file to be held exclusively.
 */
#include "platform/table/view/cursor_state.h"

#include "platform/base/error.h"
#include "platform/table/format/field_codec.h"
#include "platform/table/storage/file_storage.h"
#include "platform/table/view/conversion.h"

#include <algorithm>

namespace table {

using platform::Error;

void Cursor::State::checkWritable() const {
    if (readOnly || (table->file() != nullptr && !table->file()->isWritable())) {
        throw Error(platform::ReadOnlyTable, alias);
    }
}

void Cursor::State::checkExclusive() const {
    checkWritable();
    // A table in memory has no file, so it passes once it is writable.
    if (table->file() != nullptr && !table->file()->isExclusive()) {
        throw Error(platform::NotExclusive, alias);
    }
}

void Cursor::State::assign(Row& target, const Assignments& values) const {
    // One string serves all the conversions: each datum is used up by `set` before the next call
    // may overwrite the text behind it.
    std::string storage;
    for (const auto& [name, value] : values) {
        const Field& field = table->schema()[table->schema().indexOf(name)];
        target.set(field, datumFor(field, value, storage));
    }
}

void Cursor::State::change(const std::function<void(Row&)>& edit) {
    checkWritable();
    settle();
    if (row == 0) {
        throw Error(platform::EndOfTable, alias);
    }
    if (buffering != Buffering::None) {
        // The edit works on a copy, so if it throws, both `content` and the buffer are as before.
        Row changed = content;
        edit(changed);
        // An entry that exists keeps its `original`. A field edited from 1 to 2 and then to 3 ends
        // with 1 in the original and 3 in the changed row, and a new row goes on having no
        // original.
        buffer.try_emplace(row, Buffered{content, content}).first->second.changed = changed;
        content = std::move(changed);
    } else {
        const Lock lock = table->lockRow(row, session.settings.lockRetry);
        // Read again under the lock, or the fields that others have changed meanwhile would be put back.
        std::optional<Row> changed = lock ? table->read(row) : std::nullopt;
        if (!changed) {
            throw Error(platform::RowInUse, alias);
        }
        edit(*changed);
        table->write({{row, std::move(*changed)}}, session.settings.lockRetry);
        // Only the first write sets this. If the key goes from A to B and then to C, a walk still
        // goes on from A.
        if (!departure) {
            departure = content;
        }
    }
    for (const Link& link : links) {
        // The key of a relation may have changed. A one-to-many walk keeps its place all the same.
        if (&link != skip) {
            // The child keeps the address of the link, which holds because a `std::list` does not
            // move its elements.
            link.child->state_->leader = &link;
            link.child->state_->leadChildren();
        }
    }
}

// Locks and checks the changed rows before the single write, so a row that is locked or in
// conflict leaves the table untouched and the buffer full for another try. The locks last until
// the return and so cover the write.
SaveResult Cursor::State::saveBuffer(bool force) {
    settle();
    std::vector<Lock> locks;
    std::vector<Table::Change> changes;
    for (const auto& [buffered, entry] : buffer) {
        const RowId number = table->currentNumber(buffered);
        // An edit that was later undone needs neither a lock nor a write.
        if (entry.original == entry.changed) {
            continue;
        }
        // A new row has no stored number to lock yet, so 0 is passed for it.
        if (!locks.emplace_back(table->lockRow(entry.original ? number : 0, session.settings.lockRetry))) {
            return SaveResult::Locked;
        }
        // A row that can no longer be read compares unequal too and counts as a conflict. `force`
        // drops this comparison, but not the lock.
        if (entry.original && !force && table->read(number) != entry.original) {
            return SaveResult::Conflict;
        }
        // A copy, so that the buffer still has the row if the write throws.
        changes.push_back({number, entry.changed});
    }
    if (!changes.empty()) {
        table->write(std::move(changes), session.settings.lockRetry);
    }
    buffer.clear();
    departure.reset();
    return SaveResult::Saved;
}

void Cursor::State::saveRowBuffer() {
    // A lock held elsewhere and a conflict are reported alike, and in both cases the buffer stays
    // as it was.
    if (buffering == Buffering::Row && !buffer.empty() && saveBuffer(false) != SaveResult::Saved) {
        throw Error(platform::RowInUse, alias);
    }
}

void Cursor::State::compact(bool keepRows) {
    checkExclusive();
    std::vector<Cursor*> sharing = session.cursors();
    std::erase_if(sharing, [this](const Cursor* cursor) { return cursor->state_->table != table; });
    // Buffers are keyed by row number, which means nothing reliable once the table is compacted.
    // So the changes of every cursor on this table count, not just those of this one.
    if (std::ranges::any_of(sharing, &Cursor::hasChanges)) {
        throw Error(platform::UnsavedChanges, alias);
    }
    table->compact(keepRows);
    for (Cursor* cursor : sharing) {
        cursor->first();
    }
}

void Cursor::append(const Assignments& values) {
    State& state = *state_;
    state.checkWritable();
    Row added = state.table->blankRow();
    state.assign(added, values);
    // Under row buffering the row that is left must be saved before the new one enters the buffer.
    // If that fails, the exception comes before anything is appended.
    state.saveRowBuffer();
    if (state.buffering == Buffering::None) {
        state.stand(state.table->append(std::move(added), session().settings.lockRetry));
    } else {
        const RowId number = state.table->provisionalNumber();
        // The entry must be there before the cursor stands on it, since until it is saved the row
        // exists nowhere else.
        state.buffer.emplace(number, State::Buffered{std::nullopt, std::move(added)});
        state.stand(number);
    }
}

void Cursor::replace(const Assignments& values) {
    state_->change([&](Row& row) { state_->assign(row, values); });
}

void Cursor::blank() {
    state_->change([&](Row& row) {
        // Blanking replaces the whole record, the deletion mark included, so the mark is carried
        // over.
        const bool deleted = row.view().deleted();
        row = state_->table->blankRow();
        row.setDeleted(deleted);
    });
}

void Cursor::remove() {
    state_->change([](Row& row) { row.setDeleted(true); });
}

void Cursor::recall() {
    state_->change([](Row& row) { row.setDeleted(false); });
}

void Cursor::appendData(std::span<const text::Datum> values) {
    Table& table = *state_->table;
    state_->checkWritable();
    // Values are matched to fields by position, so the caller must give exactly one for each, in
    // the order of the schema.
    Q_ASSERT(std::ssize(values) == schema().size());
    Row added = table.blankRow();
    auto value = values.begin();
    for (const Field& field : table.schema()) {
        added.set(field, *value++);
    }
    if (table.file() == nullptr && tags().empty()) {
        table.storage().append(added.storeMemos(table.storage()));
    } else {
        table.append(std::move(added), session().settings.lockRetry);
    }
}

void Cursor::appendFrom(const Cursor& source, const platform::Progress& progress, Syncs syncs) {
    constexpr std::size_t batchSize = 1000;
    Table& table = *state_->table;
    state_->checkWritable();
    RowConversion conversion(source.schema(), schema());
    const int total = source.rowCount();
    std::vector<Row> batch;
    // Emptying the batch by exchange makes it ready for the next rows. With 2500 rows visited,
    // this runs after 1000 and 2000, and once more below for the last 500.
    const auto flush = [&](RowId reached) {
        table.appendUnchecked(std::exchange(batch, {}), session().settings.lockRetry, syncs == Syncs::EachBatch);
        if (progress) {
            // A row that is not committed yet has a number far above the row count, hence the
            // limit.
            progress(std::min(reached, total), total);
        }
    };
    source.scan([&](RowId number, const RecordView& record) {
        conversion.convert(record, batch.emplace_back(table.blankRow()));
        if (batch.size() == batchSize) {
            flush(number);
        }
    });
    if (!batch.empty()) {
        flush(total);
    }
    if (syncs == Syncs::OnceAtEnd) {
        table.storage().sync();
    }
}

Lock Cursor::lockRow() {
    state_->checkWritable();
    Lock lock = atEnd() ? Lock() : state_->table->lockRow(row(), session().settings.lockRetry);
    // The row may have been changed by others before the lock was won, so it is read again under
    // the lock.
    if (lock) {
        refresh();
    }
    return lock;
}

Lock Cursor::lockTable() {
    state_->checkWritable();
    Lock lock = state_->table->storage().lockAll(session().settings.lockRetry);
    if (lock) {
        refresh();
    }
    return lock;
}

void Cursor::setBuffering(Buffering buffering) {
    if (buffering != state_->buffering && hasChanges()) {
        throw Error(platform::UnsavedChanges, alias());
    }
    state_->buffering = buffering;
}

// True even if the edits were undone and a save would write nothing.
bool Cursor::hasChanges() const {
    return !state_->buffer.empty();
}

SaveResult Cursor::saveChanges(bool force) {
    return state_->saveBuffer(force);
}

void Cursor::revertChanges() {
    // Taken before the buffer goes. Standing there again replaces `content`, which may still hold
    // the dropped edits.
    const Position current = position();
    // A list of positions may hold a new row that goes now.
    if (std::ranges::any_of(state_->buffer, [](const auto& entry) { return !entry.second.original; })) {
        ++state_->table->storage().shared().revision;
    }
    state_->buffer.clear();
    state_->stand(current);
}

std::optional<QString> Cursor::violatedTag() const {
    return atEnd() ? std::nullopt : state_->table->violatedTag(row(), state_->content);
}

void Cursor::createTag(const Tag& tag) {
    state_->checkExclusive();
    Tag added = tag;
    added.name = tag.name.toUpper();
    checkTags(schema(), {added});
    std::vector<Tag> all = tags();
    // Names are compared exactly, which is why the new one was put in upper case. A tag of the
    // same name is replaced in its place, any other is added at the end.
    const auto same = std::ranges::find(all, added.name, &Tag::name);
    (same != all.end() ? *same : all.emplace_back()) = added;
    state_->table->setTags(std::move(all));
}

void Cursor::deleteTags() {
    state_->checkExclusive();
    // Orders are reset first, because a cursor that still named a removed tag would fail to look
    // it up.
    for (Cursor* cursor : session().cursors()) {
        if (cursor->state_->table == state_->table) {
            cursor->setOrder({});
        }
    }
    state_->table->setTags({});
}

void Cursor::pack() {
    state_->compact(true);
}

void Cursor::clear() {
    state_->compact(false);
}

} // namespace table
