#pragma once

#include <QByteArray>

#include <functional>

namespace support {

/// Calls `check` with `whole` cut off at every length, and then with each of its bytes changed in a few ways. Stops at
/// the first copy for which the test fails, and names it.
void forEveryDamage(const QByteArray& whole, const std::function<void(const QByteArray& damaged)>& check);

/// Where things stand in the bytes of a table file, for damaging them on purpose. A name that the table lacks fails
/// the test and gives -1.
struct TableBytes {
    QByteArray bytes;

    [[nodiscard]] int headerSize() const;
    [[nodiscard]] int recordSize() const;
    /// Where the field's 32-byte description starts.
    [[nodiscard]] int descriptionOf(const char* field) const;
    /// Where the field starts in the record of a row, from 1.
    [[nodiscard]] int fieldAt(const char* field, int row) const;
    [[nodiscard]] int widthOf(const char* field) const;

    void setHeaderSize(int size);
    void setRecordSize(int size);
};

} // namespace support
