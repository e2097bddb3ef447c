#pragma once

// How several writes become one. What always holds:
//  - Before the first row is written, the journal with the old rows is on the disk and every table's header names it.
//    A table that only gains rows is named by the same write of its header that makes them count, which leaves both or
//    neither.
//  - The writes count from the moment at which the journal is emptied. Should the sync of the emptied journal fail,
//    the journal is written again, so that the writes can still be taken back.
//  - Whoever latches a table whose header names a journal knows that its writer is gone, since that one held the latch.
//    It puts the old rows of this table back, if the journal still has them, before anything else is read or written.
//  - The writer claims its journal from before it appears until the journal is done with. One that nobody claims and
//    no table names was left by a writer that died before it marked any table, and whoever writes the next journal in
//    that folder removes it.

#include "platform/files/file.h"
#include "platform/table/record.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace table {

/// What one table was like before a transaction.
struct TableUndo {
    RowId rowCount = 0;
    QMap<RowId, QByteArray> records;
};

class Journal {
public:
    using Contents = QMap<QString, TableUndo>; ///< By the file names of the tables, in capitals.

    /// Names a journal that somebody else wrote.
    Journal(QString folder, std::uint64_t number);
    /// A journal with a new number, claimed by this object.
    [[nodiscard]] static Journal write(const QString& folder, const Contents& contents);

    [[nodiscard]] std::uint64_t number() const { return number_; }
    /// Nothing to take back when the journal is empty or gone. Throws `DamagedTable`.
    [[nodiscard]] Contents read() const;
    /// The commit. When it throws, the journal is still in force, also when the sync failed after it was emptied.
    void empty();
    /// Gives up the claim, then removes the file unless one of its tables has yet to be taken back.
    void removeIfDone();

private:
    /// Removes the journals of the folder that writers who died left behind.
    static void clearAbandoned(const QString& folder);
    /// Writes the journal of `write` again.
    void putBack();

    QString folder_;
    std::uint64_t number_;
    QString path_;
    QByteArray bytes_; ///< As `write` wrote them.
    std::optional<files::File> claim_;
};

} // namespace table
