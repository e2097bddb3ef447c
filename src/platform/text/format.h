#pragma once

#include "platform/text/value.h"

#include <QString>

#include <optional>
#include <span>

namespace text {

/// More decimals than these are never written.
constexpr int maxDecimals = 18;

/// Rounds halves away from zero, as written in decimal: 1.005 gives 1.01.
[[nodiscard]] double rounded(double number, int decimals);

/// Aligned right in `width` positions, with a point. Decimals are given up to make it fit; then it is all asterisks.
[[nodiscard]] QString formatNumber(double number, int width, int decimals);
/// The same into `field`, whose size is the width.
void writeNumber(double number, int decimals, std::span<char> field);
/// The same, but false and nothing written where the number does not fit even without decimals.
[[nodiscard]] bool writeFitting(double number, int decimals, std::span<char> field);
/// With a point and without padding.
[[nodiscard]] QString plainNumber(double number, int decimals);
/// The same at the end of `text`.
void appendNumber(std::string& text, double number, int decimals);
/// The number at the start of a text, written with a point; 0 when there is none.
[[nodiscard]] double leadingNumber(std::string_view text);

/// A number as a user types it, read alike in every locale.
struct TypedNumber {
    double number = 0;
    int wholeDigits = 0;
    int decimals = 0;
};
/// The point or the comma stands before the decimals, and blanks may set apart groups of three digits ("12 345,67").
/// Nothing when the text is not one number whole: "1.234,5" has two separators, and no part of it is taken.
[[nodiscard]] std::optional<TypedNumber> readTypedNumber(QStringView typed);

/// "31.12.2026", or "  .  .    " for the empty date.
[[nodiscard]] QString formatDate(QDate date);
/// "31.12.2026 23:59:00", or "  .  .       :  :  " for the empty one.
[[nodiscard]] QString formatDateTime(const QDateTime& dateTime);
/// Day, month and year between ".", "/" or "-". A text without digits gives the empty date, nonsense gives nothing.
[[nodiscard]] std::optional<QDate> parseDate(QStringView text);
[[nodiscard]] std::optional<QDateTime> parseDateTime(QStringView text);
/// "leden" for 1.
[[nodiscard]] QString monthName(int month);

/// Formats a value by a picture: the functions "@!" (capitals), "@R" (other characters are inserted, not overlaid) and
/// "@Z" (zero is blank), and a mask of "X", "!", "9", "#", point, comma and "$". Without a picture it is
/// `Value::toString`. With the comma as `point`, thousands are set apart by blanks.
[[nodiscard]] QString formatValue(const Value& value, QStringView picture = {}, QChar point = u'.');

/// A sum that is exact to its last decimal, however many numbers go into it.
class ExactSum {
public:
    explicit ExactSum(int decimals);

    void add(double number);
    [[nodiscard]] double value() const;

private:
    long double scale_;
    long double units_ = 0; ///< A whole number of the last decimal's units.
};

} // namespace text
