#include "platform/table/storage/commit.h"

#include "platform/base/tidy_up.h"
#include "platform/files/path.h"
#include "platform/table/storage/file_storage.h"

#include <QScopeGuard>

namespace table {
namespace {

FileStorage& fileOf(const Writes& writes) {
    return dynamic_cast<FileStorage&>(*writes.storage);
}

void apply(const Writes& writes) {
    for (const auto& [row, record] : writes.changed) {
        writes.storage->write(row, record);
    }
    if (!writes.appended.empty()) {
        writes.storage->append(writes.appended);
    }
}

bool needsJournal(std::span<const Writes> tables) {
    const Writes& first = tables.front();
    const std::size_t steps = first.changed.size() + (first.appended.empty() ? 0 : 1);
    return dynamic_cast<FileStorage*>(first.storage) != nullptr && (tables.size() > 1 || steps > 1);
}

Journal writeJournal(std::span<const Writes> tables) {
    Journal::Contents contents;
    for (const Writes& writes : tables) {
        TableUndo& undo = contents[fileOf(writes).journalKey()];
        undo.rowCount = writes.storage->count();
        for (const auto& [row, record] : writes.changed) {
            std::string old(record.size(), '\0');
            writes.storage->read(row, old);
            undo.records.insert(row, QByteArray::fromStdString(old));
        }
    }
    return Journal::write(files::folderOf(fileOf(tables.front()).path()), contents);
}

} // namespace

void writeAtomically(std::span<const Writes> tables, bool durable) {
    if (!needsJournal(tables)) {
        apply(tables.front());
        if (durable) {
            platform::tidyUp([&] { tables.front().storage->sync(); });
        }
        return;
    }
    Journal journal = writeJournal(tables);
    bool committed = false;
    const auto settle = qScopeGuard([&] {
        for (const Writes& writes : tables) {
            // Once the journal is empty, only the marks are left to clear; before, the old rows go back.
            platform::tidyUp([&] { committed ? fileOf(writes).markJournal(0) : fileOf(writes).recover(); });
        }
        platform::tidyUp([&] { journal.removeIfDone(); });
    });
    for (const Writes& writes : tables) {
        // A table that only gains rows is marked by the same write that makes them count.
        if (!writes.changed.empty()) {
            fileOf(writes).markJournal(journal.number());
            writes.storage->sync();
        }
    }
    for (const Writes& writes : tables) {
        if (writes.changed.empty()) {
            fileOf(writes).append(writes.appended, journal.number());
        } else {
            apply(writes);
        }
        writes.storage->sync();
    }
    journal.empty();
    committed = true;
}

} // namespace table
