/*
 * Keeps the open cursors and the disk tables they share, and runs one nested transaction over
 * those tables. A cursor holds its table by shared pointer and `tables_` holds one more, so a
 * table is let go once no cursor is on it and no row is staged. The session counts its open levels
 * and a covered table counts its own; `enlist` and `beginTransaction` keep the two in step, and
 * `endLevel` takes both down by one.
 */
#include "platform/table/data_session.h"

#include "platform/base/error.h"
#include "platform/files/path.h"
#include "platform/table/storage/file_storage.h"
#include "platform/table/storage/memory_storage.h"
#include "platform/table/table_files.h"
#include "platform/table/view/cursor_state.h"
#include "platform/text/strings.h"

#include <algorithm>

namespace table {

using platform::Error;

DataSession::DataSession(SessionSettings sessionSettings) : settings(sessionSettings) {}

DataSession::~DataSession() = default;

void DataSession::checkFree(const QString& alias) const {
    if (find(alias) != nullptr) {
        throw Error(platform::AliasInUse, alias);
    }
}

Cursor& DataSession::open(const QString& path, const OpenOptions& options) {
    const QString resolved = files::canonical(tablePath(path));
    const QString alias = options.alias.isEmpty() ? files::stemOf(path) : options.alias;
    checkFree(alias);
    // An open table is shared only if it suits the new options: the same file, equally bare, and
    // exclusive already if that is asked for. A table that is open as shared and now wanted
    // exclusively gets a second storage, which has to ask for the file afresh.
    const auto shared = std::ranges::find_if(tables_, [&](const std::shared_ptr<Table>& table) {
        const FileStorage& file = *table->file();
        return file.path() == resolved && file.isBare() == options.bare && (file.isExclusive() || !options.exclusive);
    });
    if (shared != tables_.end()) {
        return add(*shared, alias, options.readOnly);
    }
    auto table = std::make_shared<Table>(std::make_unique<FileStorage>(resolved, options));
    // A table opened at level 2 has to begin twice before its cursor is handed out, or it would
    // have too few levels for `endLevel` to end.
    enlist(*table);
    Cursor& cursor = add(table, alias, options.readOnly);
    // Last, so that a failure in `add` leaves no table listed without a cursor.
    tables_.push_back(std::move(table));
    return cursor;
}

Cursor& DataSession::use(const QString& path) {
    Cursor* cursor = find(files::stemOf(path));
    return cursor != nullptr ? *cursor : open(path);
}

Cursor& DataSession::createCursor(const QString& alias, const Schema& schema) {
    checkFree(alias);
    // Not put in `tables_`, whose loops take for granted that `file()` is not null.
    return add(std::make_shared<Table>(std::make_unique<MemoryStorage>(schema)), alias, false);
}

Cursor& DataSession::add(std::shared_ptr<Table> table, const QString& alias, bool readOnly) {
    auto cursor = std::make_unique<Cursor>(*this, std::move(table), alias.toUpper(), readOnly);
    cursor->first();
    return *cursors_.emplace_back(std::move(cursor));
}

Cursor* DataSession::find(const QString& alias) const {
    const auto found =
        std::ranges::find_if(cursors_, [&](const auto& cursor) { return text::sameName(cursor->alias(), alias); });
    return found == cursors_.end() ? nullptr : found->get();
}

Cursor& DataSession::cursor(const QString& alias) const {
    Cursor* cursor = find(alias);
    if (cursor == nullptr) {
        throw Error(platform::UnknownAlias, alias);
    }
    return *cursor;
}

std::vector<Cursor*> DataSession::cursors() const {
    std::vector<Cursor*> all;
    std::ranges::transform(cursors_, std::back_inserter(all), &std::unique_ptr<Cursor>::get);
    return all;
}

void DataSession::close(Cursor& cursor) {
    // The cursors, this one included, drop what they hold of the closing one before it is
    // destroyed.
    for (const auto& other : cursors_) {
        other->state_->forget(cursor);
    }
    std::erase_if(cursors_, [&](const auto& open) { return open.get() == &cursor; });
    dropUnusedTables();
}

void DataSession::close(const QString& alias) {
    if (Cursor* cursor = find(alias)) {
        close(*cursor);
    }
}

void DataSession::closeAll() {
    cursors_.clear();
    dropUnusedTables();
}

void DataSession::dropUnusedTables() {
    // A count of 1 is the session's own pointer. Staged rows keep a table whose cursors are
    // closed, so that the commit can still write them.
    std::erase_if(tables_, [](const auto& table) { return table.use_count() == 1 && !table->hasStagedRows(); });
}

bool DataSession::covers(const Table& table) const {
    return table.belongsToContainer() || (coversFreeTables_ && table.file() != nullptr);
}

void DataSession::enlist(Table& table) const {
    while (covers(table) && table.levelCount() < transactionLevel_) {
        table.begin();
    }
}

void DataSession::beginTransaction(Covering covering) {
    coversFreeTables_ = coversFreeTables_ || covering == Covering::AllTables;
    for (const auto& table : tables_) {
        // A free table passed over at level 1 has no level of its own. When level 2 asks for all
        // tables, `enlist` gives it the missing one and `begin` the new one, which works because
        // `transactionLevel_` is still 1 here.
        enlist(*table);
        if (covers(*table)) {
            table->begin();
        }
    }
    ++transactionLevel_;
}

void DataSession::commit() {
    if (transactionLevel_ == 1) {
        std::map<QString, std::vector<Table*>> byFolder;
        for (const auto& table : tables_) {
            if (table->hasStagedRows()) {
                byFolder[files::folderOf(table->file()->path())].push_back(table.get());
            }
        }
        // Each folder's recovery finds only its own journals, so two of them could not be taken back together.
        if (byFolder.size() > 1) {
            const QString second = std::next(byFolder.begin())->first;
            throw Error(platform::CannotWrite, second,
                        QString("Transakce nemůže zapsat najednou do složek '%1' a '%2'.")
                            .arg(byFolder.begin()->first, second));
        }
        // At most one folder is left here. A throw skips `endLevel`, which leaves the transaction
        // open to be tried again or rolled back.
        for (const auto& [folder, tables] : byFolder) {
            Table::commit(tables, settings.lockRetry);
        }
    }
    endLevel(&Table::endLevel);
}

void DataSession::rollback() {
    endLevel(&Table::rollback);
}

Lock DataSession::readTogether(std::span<Cursor* const> cursors) const {
    std::vector<FileStorage*> files;
    for (Cursor* cursor : cursors) {
        if (FileStorage* file = cursor->state_->table->file()) {
            files.push_back(file);
        }
    }
    // In the order in which a commit latches them, so that neither waits for the other for ever.
    std::ranges::sort(files, {}, &FileStorage::path);
    const auto [end, last] = std::ranges::unique(files);
    files.erase(end, last);
    // The action of the returned lock shares this vector, so the latches outlive this call and are
    // let go together.
    auto latches = std::make_shared<std::vector<Lock>>();
    for (FileStorage* file : files) {
        latches->push_back(file->latch(files::LockKind::Shared));
    }
    return Lock([latches] { latches->clear(); });
}

void DataSession::endLevel(void (Table::*end)()) {
    if (transactionLevel_ == 0) {
        return;
    }
    for (const auto& table : tables_) {
        if (table->inTransaction()) {
            std::invoke(end, *table);
        }
    }
    if (--transactionLevel_ == 0) {
        coversFreeTables_ = false;
    }
    dropUnusedTables();
}

} // namespace table
