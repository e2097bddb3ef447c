#pragma once

// Dates and times in the form that `Datum::number` gives them: a "day" is a date, a "moment" a date and time, and
// 0 is the empty one. The years run from 1 to 9999; whatever lies outside them is empty. Nothing here allocates or
// knows of time zones.

#include <QDate>
#include <QDateTime>

#include <array>
#include <optional>
#include <string_view>

namespace text {

constexpr int dateWidth = 10;
constexpr int dateTimeWidth = 19;

[[nodiscard]] double dayOf(QDate date);
[[nodiscard]] QDate dateOfDay(double day);

[[nodiscard]] double momentOf(QDate date, QTime time);
[[nodiscard]] QDate dateOfMoment(double moment);
[[nodiscard]] QTime timeOfMoment(double moment);

/// "31.12.2026 23:59:00", with blanks for the digits of the empty moment. The first `dateWidth` characters are the
/// date.
[[nodiscard]] std::array<char, dateTimeWidth> writeMoment(double moment);

/// Reads "31.12.2026" or "^2026-12-31", and a time if one follows. A year of two digits lies between 1950 and 2049.
/// A text without digits gives the empty moment, nonsense gives nothing.
[[nodiscard]] std::optional<double> readMoment(std::string_view text);

} // namespace text
