#pragma once

#include "platform/expr/nodes/node.h"

#include <array>
#include <optional>
#include <span>

namespace expr {

/// The evaluated arguments of one call.
struct Arguments {
    std::array<text::Datum, 3> values;
    std::size_t count = 0;
    std::string buffer; ///< For a result that is no part of an argument.

    [[nodiscard]] std::string_view text(std::size_t index) const { return values[index].text; }
    [[nodiscard]] double number(std::size_t index) const { return values[index].number; }
    /// Without its fraction, or `absent` when the call leaves the argument out.
    [[nodiscard]] int integer(std::size_t index, int absent = 0) const;
    /// The same, but never negative.
    [[nodiscard]] std::size_t length(std::size_t index, int absent = 0) const;
};

/// A function whose result depends on nothing but its evaluated arguments.
struct BuiltIn {
    QStringView name;
    /// A letter for each parameter: "T" text, "N" number, "D" date with or without a time (which arrives as a date and
    /// time), "A" anything. Small letters are optional. Of several rows of one name, the first that suits is taken.
    std::string_view parameters;
    text::Shape (*shape)(const Nodes& arguments);
    text::Datum (*compute)(Arguments& arguments);
};

[[nodiscard]] std::span<const BuiltIn> textFunctions();
[[nodiscard]] std::span<const BuiltIn> numberFunctions();
[[nodiscard]] std::span<const BuiltIn> dateFunctions();

/// An argument as `Arguments::integer` will give it, if that is known before any row is read.
[[nodiscard]] std::optional<int> constantInteger(const Nodes& arguments, std::size_t index);

// The shapes of functions whose arguments have no bearing on them.

template <const text::Shape& shape>
text::Shape always(const Nodes& /*arguments*/) {
    return shape;
}

template <text::Type type, int width, int decimals = 0>
text::Shape sized(const Nodes& /*arguments*/) {
    return {type, width, decimals};
}

inline text::Shape likeFirst(const Nodes& arguments) {
    return arguments.front()->shape();
}

} // namespace expr
