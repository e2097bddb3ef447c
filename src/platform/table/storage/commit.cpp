#include "platform/table/storage/commit.h"

#include "platform/base/error.h"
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

/// What puts the table back as it is before the writes.
TableUndo undoOf(const Writes& writes) {
    TableUndo undo{writes.storage->count()};
    for (const auto& [row, record] : writes.changed) {
        std::string old(record.size(), '\0');
        writes.storage->read(row, old);
        undo.records.insert(row, QByteArray::fromStdString(old));
    }
    return undo;
}

bool needsJournal(std::span<const Writes> tables) {
    const Writes& first = tables.front();
    const auto* file = dynamic_cast<const FileStorage*>(first.storage);
    if (file == nullptr) {
        return false;
    }
    const std::size_t steps = first.changed.size() + (first.appended.empty() ? 0 : 1);
    // A change that spans two sectors may reach the disk half old and half new.
    return tables.size() > 1 || steps > 1 ||
           (!first.changed.empty() && !file->writesWhole(first.changed.front().first, first.changed.front().second));
}

/// One row changed within a sector, or rows appended and then counted: a crash leaves either old or new. When the
/// sync at the end fails, the old row or count goes back.
void writeAtOnce(const Writes& writes) {
    auto* file = dynamic_cast<FileStorage*>(writes.storage);
    if (file == nullptr) {
        apply(writes);
        return;
    }
    const TableUndo undo = undoOf(writes);
    apply(writes);
    try {
        file->sync();
    } catch (const platform::Error&) {
        platform::tidyUp([&] { file->restore(undo); });
        throw;
    }
}

Journal writeJournal(std::span<const Writes> tables) {
    Journal::Contents contents;
    for (const Writes& writes : tables) {
        contents[fileOf(writes).journalKey()] = undoOf(writes);
    }
    return Journal::write(files::folderOf(fileOf(tables.front()).path()), contents);
}

} // namespace

void writeAtomically(std::span<const Writes> tables) {
    if (!needsJournal(tables)) {
        writeAtOnce(tables.front());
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
