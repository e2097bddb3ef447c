/*
 * Changes a table's rows by staging them in memory and then writing them out together. A write
 * opens a level, saves in undo_ what was staged before, stages and locks the rows, and outside a
 * transaction commits at once. New rows live under provisional numbers above mostRows until
 * finishCommit() maps them to stored ones in renumbered_. A commit takes the append locks, then
 * the latches, checks the unique keys and writes last. A failure on the way runs rollback(), which
 * replays undo_ backwards.
 */
#include "platform/table/view/table.h"

#include "platform/base/error.h"
#include "platform/table/storage/file_storage.h"

#include <QScopeGuard>

#include <algorithm>

namespace table {

using files::LockKind;
using platform::Error;

RowId Table::currentNumber(RowId row) const {
    const auto found = renumbered_.find(row);
    return found == renumbered_.end() ? row : found->second;
}

Lock Table::lockRow(RowId row, Retry retry) {
    // A provisional row is known to this table alone, so there is nothing in storage to lock and
    // the Lock releases nothing.
    return isProvisional(row) ? Lock([] {}) : storage_->lockRow(row, retry);
}

Lock Table::lockAppending(Retry retry) {
    // Appended rows start at count() + 1, so the number 0 belongs to no row and its lock can stand
    // for the right to append.
    Lock lock = storage_->lockRow(0, retry);
    if (!lock) {
        throw Error(platform::CannotWrite, name(), QString("Tabulku '%1' používá jiný uživatel.").arg(name()));
    }
    return lock;
}

void Table::write(std::vector<Change> changes, Retry retry) {
    const bool atOnce = !inTransaction();
    begin();
    auto undo = qScopeGuard([this] { rollback(); });
    for (Change& change : changes) {
        // Saved before stage() replaces the content. nullopt records that the row had none staged,
        // and rollback() then takes it out of staged_ again.
        undo_.emplace_back(change.row, staged_.contains(change.row) ? read(change.row) : std::nullopt);
        stage(change.row, std::move(change.content));
        // A hold of our own, so that the row stays locked for as long as the transaction lasts.
        stagedLocks_[change.row] = lockRow(change.row, retry);
    }
    if (atOnce) {
        commit({this}, retry);
    } else {
        // Checked once the whole batch is staged, not row by row, so that two rows can swap their
        // keys in one write. The contents were moved away above, hence the look into staged_.
        for (const Change& change : changes) {
            checkUnique(change.row, staged_.at(change.row));
        }
    }
    undo.dismiss();
    endLevel();
}

RowId Table::append(Row content, Retry retry) {
    const RowId provisional = provisionalNumber();
    write({{provisional, std::move(content)}}, retry);
    // Outside a transaction the write has just committed, and the stored number is needed this one
    // time. Inside one nothing is found, so the provisional number is returned and the erase does
    // nothing.
    const RowId row = currentNumber(provisional);
    renumbered_.erase(provisional);
    return row;
}

void Table::appendUnchecked(const std::vector<Row>& rows, Retry retry, bool synced) {
    // Inside a transaction the rows take the ordinary way through append(), unique check included,
    // and `synced` plays no part.
    if (inTransaction()) {
        for (const Row& row : rows) {
            append(row, retry);
        }
        return;
    }
    // First the append lock, then the latch, as in commit(). In the opposite order two writers
    // could wait for each other.
    const Lock appending = lockAppending(retry);
    const Lock latch = storage_->latch(LockKind::Exclusive);
    Writes writes{storage_.get()};
    for (const Row& row : rows) {
        writes.appended += row.storeMemos(*storage_);
    }
    if (!synced) {
        storage_->appendUnsynced(writes.appended);
        return;
    }
    writeAtomically({&writes, 1});
}

void Table::stage(RowId row, std::optional<Row> content) {
    ++writeCount_;
    ++storage_->shared().revision;
    // An order finds its entries by key, so the old key has to be worked out from the old content
    // before that is gone.
    if (const auto old = staged_.extract(row)) {
        for (auto& [name, order] : stagedOrders_) {
            order.erase({keys(tag(name)).keyOf(old.mapped().view()), row});
        }
    }
    // No content means that the row is no longer staged, so its lock goes too.
    if (!content) {
        stagedLocks_.erase(row);
        return;
    }
    for (auto& [name, order] : stagedOrders_) {
        addTo(order, tag(name), row, *content);
    }
    staged_.emplace(row, std::move(*content));
}

std::optional<QString> Table::violatedTag(RowId row, const Row& content) {
    for (const Tag& tag : storage_->tags()) {
        const auto key = tag.unique ? keys(tag).uniqueKeyOf(content.view()) : std::nullopt;
        if (!key) {
            continue;
        }
        // A row that keeps its key passes, or rows that were duplicates before could not even be corrected.
        if (const auto stored = readStored(row); stored && keys(tag).uniqueKeyOf(stored->view()) == key) {
            continue;
        }
        bool repeated = false;
        // The walk ends at the first live row other than this one. The row itself and deleted rows
        // with the same key are passed over.
        walk(tag, KeyRange(*key), std::nullopt, Direction::Forward, [&](const Entry& other) {
            repeated = other.row != row && !other.deleted;
            return !repeated;
        });
        if (repeated) {
            return tag.name;
        }
    }
    return std::nullopt;
}

void Table::checkUnique(RowId row, const Row& content) {
    if (const auto tag = violatedTag(row, content)) {
        throw Error(platform::DuplicateKey, *tag);
    }
}

void Table::setTags(std::vector<Tag> tags) {
    // The orders are kept by tag name and stage() patches them through tag(name), so they must not
    // outlive the tags they were built from.
    stagedOrders_.clear();
    storage_->setTags(std::move(tags));
}

void Table::compact(bool keepRows) {
    if (hasStagedRows()) {
        throw Error(platform::UnsavedChanges, name());
    }
    storage_->compact(keepRows);
    ++writeCount_;
}

bool Table::belongsToContainer() const {
    return file_ != nullptr && !file_->container().isEmpty();
}

void Table::endLevel() {
    levels_.pop_back();
}

void Table::rollback() {
    // Without orders to patch no expression is evaluated, so nothing can fail.
    stagedOrders_.clear();
    // Newest first, so that a row written twice in this level ends with its oldest content. With 5
    // entries and a level that began at 3, the fifth and then the fourth are undone.
    for (; undo_.size() > levels_.back(); undo_.pop_back()) {
        stage(undo_.back().first, std::move(undo_.back().second));
    }
    endLevel();
}

Writes Table::prepareWrites() {
    Writes writes{storage_.get()};
    // staged_ is sorted by number, so the new rows are appended in the order in which
    // finishCommit() numbers them.
    for (const auto& [row, content] : staged_) {
        if (isProvisional(row)) {
            writes.appended += content.storeMemos(*storage_);
        } else {
            writes.changed.emplace_back(row, content.storeMemos(*storage_));
        }
    }
    return writes;
}

void Table::finishCommit(RowId firstAppended) {
    // With 10 rows stored before the commit, firstAppended is 11 and the provisional rows become
    // 11, 12 and so on.
    for (auto added = staged_.upper_bound(mostRows); added != staged_.end(); ++added) {
        renumbered_[added->first] = firstAppended++;
    }
    staged_.clear();
    stagedOrders_.clear();
    stagedLocks_.clear();
    undo_.clear();
    ++writeCount_;
}

void Table::commit(std::vector<Table*> tables, Retry retry) {
    // Taking locks in the order of the names keeps two commits over the same tables from blocking
    // each other.
    std::ranges::sort(tables, {}, &Table::name);
    std::vector<Lock> held;
    for (Table* table : tables) {
        // Provisional numbers are the highest, so the last staged row tells whether there is
        // anything to append.
        if (isProvisional(table->staged_.rbegin()->first)) {
            held.push_back(table->lockAppending(retry));
        }
    }
    std::vector<RowId> firstAppended;
    for (Table* table : tables) {
        held.push_back(table->storage_->latch(LockKind::Exclusive));
        // Read under the latch, and before anything is written, so that the number still holds
        // when the rows are appended.
        firstAppended.push_back(table->storage_->count() + 1);
        // Only under the latch is it certain that nobody else is writing the same key.
        table->releaseOrders();
        for (const auto& [row, content] : table->staged_) {
            table->checkUnique(row, content);
        }
    }
    std::vector<Writes> writes;
    std::ranges::transform(tables, std::back_inserter(writes), &Table::prepareWrites);
    // Reached after the rows of all tables have passed the check, so a duplicate in the last table
    // leaves the first one unwritten.
    writeAtomically(writes);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        tables[i]->finishCommit(firstAppended[i]);
    }
}

} // namespace table
