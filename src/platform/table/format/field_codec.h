#pragma once

// How values lie in the bytes of a record.

#include "platform/table/record.h"

namespace table {

/// The older formats write the number of a memo in digits.
constexpr int writtenMemoNumberWidth = 10;

[[nodiscard]] std::string blankRecord(const Schema& schema);

/// Whether a value of this type may be written to the field. Dates and dates with a time stand for each other.
[[nodiscard]] bool accepts(const Field& field, text::Type type);
[[nodiscard]] bool holdsNumber(const Field& field, double number);
/// The value as the field wants it, encoded into `storage`. Throws `TypeMismatch`.
[[nodiscard]] text::Datum datumFor(const Field& field, const text::Value& value, std::string& storage);

/// For any field but a memo. Cuts a text; throws `NumericOverflow`.
void writeField(const Field& field, const text::Datum& datum, char* record);

/// 0 stands for the empty memo. Throws `DamagedTable`, naming `table`, for a number in digits that is none.
[[nodiscard]] std::uint32_t memoNumber(const Field& field, const char* record, const MemoSource* table = nullptr);
void writeMemoNumber(const Field& field, std::uint32_t number, char* record);

} // namespace table
