#pragma once

// How several writes become one. What always holds:
//  - Before the first row is written, the journal with the old rows is on the disk and every table's header names it.
//  - The writes count from the moment at which the journal is emptied.
//  - Whoever latches a table whose header names a journal knows that its writer is gone, since that one held the latch.
//    It puts the old rows of this table back, if the journal still has them, before anything else is read or written.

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

    Journal(QString folder, std::uint64_t number);
    /// A journal with a new number.
    [[nodiscard]] static Journal write(const QString& folder, const Contents& contents);

    [[nodiscard]] std::uint64_t number() const { return number_; }
    /// Nothing to take back when the journal is empty or gone. Throws `DamagedTable`.
    [[nodiscard]] Contents read() const;
    /// The commit. When it throws, the journal is still in force.
    void empty() const;
    /// Removes the file unless one of its tables has yet to be taken back.
    void removeIfDone() const;

private:
    QString folder_;
    std::uint64_t number_;
    QString path_;
};

} // namespace table
