#pragma once

// Shapes become result columns and key widths, so each must hold whatever its node can give.

#include "platform/text/calendar.h"
#include "platform/text/value.h"

namespace expr {

constexpr text::Shape logicalShape{text::Type::Logical, 1};
constexpr text::Shape dateShape{text::Type::Date, text::dateWidth};
constexpr text::Shape dateTimeShape{text::Type::DateTime, text::dateTimeWidth};
constexpr text::Shape memoShape{.type = text::Type::Text, .memo = true};

/// A memo when the width is beyond all reason.
[[nodiscard]] text::Shape textShape(int width);

/// `whole` counts the positions before the point, the sign's among them. No number is wider than a table's field.
[[nodiscard]] text::Shape numberShape(int whole, int decimals);
/// For a number of whose size nothing is known.
[[nodiscard]] text::Shape anyNumberShape(int decimals);
[[nodiscard]] int wholeWidth(const text::Shape& number);

/// Holds the values of both shapes, which are of one type.
[[nodiscard]] text::Shape widerShape(const text::Shape& a, const text::Shape& b);

} // namespace expr
