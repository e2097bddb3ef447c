#pragma once

// An index file holds no keys. It holds the definitions of the tags, and a ring with the numbers of the rows that were
// changed last, from which every process patches the orders that it keeps in memory. A row is entered in the ring
// before it is written, so a crash in between costs others one needless look at it and never leaves an order wrong.

#include "platform/files/file.h"
#include "platform/table/record.h"
#include "platform/table/tag.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace table {

class IndexFile {
public:
    /// Throws `DamagedIndex`.
    IndexFile(const QString& path, files::Access access);

    /// A whole new file.
    [[nodiscard]] static QByteArray bytesFor(const std::vector<Tag>& tags);

    [[nodiscard]] const std::vector<Tag>& tags() const { return tags_; }

    // The caller holds the table's latch.
    [[nodiscard]] std::uint64_t changeCount() const;
    /// Nothing when the ring does not reach back that far.
    [[nodiscard]] std::optional<std::vector<RowId>> changesSince(std::uint64_t count) const;
    void logChange(RowId row);

private:
    files::File file_;
    std::vector<Tag> tags_;
    qint64 logOffset_ = 0;
};

} // namespace table
