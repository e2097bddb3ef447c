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

/// Whether a table file adds up as every writer of the format leaves it: a header of the length that its fields and its
/// format give, fields that fill the record, widths and decimals within their type's bounds, names that are names, no
/// fewer records than it counts, and in every row numbers, dates and logical values as writers write them. What does
/// not add up must never be read without a word.
[[nodiscard]] bool addsUp(const QByteArray& table);

/// Damaged copies of a file, drawn from a seeded generator: bytes changed in its first `headerBytes` or anywhere, cut
/// off, a junk byte put among the digits of a number, a counted length of the header or the record off by one.
class Mutator {
public:
    explicit Mutator(quint32 seed) : seed_(seed) {}

    [[nodiscard]] QByteArray mutant(const QByteArray& sound, int headerBytes);

private:
    quint32 seed_;
    quint64 drawn_ = 0;
};

/// How many mutants a sweep makes of each file: `DELMARO_MUTANTS` where it is set, else `fallback`.
[[nodiscard]] int mutantsPerFile(int fallback);

} // namespace support
