/*
 * Supplies the functions that test, write, read and round numbers. Each row of the table pairs a
 * shape, fixed while binding, with a computation done per row, and the two must agree on width and
 * decimals.
 */
#include "platform/base/error.h"
#include "platform/expr/functions/built_in.h"
#include "platform/expr/nodes/shapes.h"
#include "platform/text/format.h"

#include <algorithm>
#include <cmath>

namespace expr {
namespace {

using text::Datum;
using text::Shape;

constexpr int defaultStrWidth = 10;
constexpr int maxStrWidth = 254;
constexpr int valDecimals = 2;

Datum str(Arguments& arguments) {
    const std::size_t width = arguments.length(1, defaultStrWidth);
    // Checked before the buffer grows. A width that comes from a field is not known any earlier.
    if (width > maxStrWidth) {
        throw platform::Error(platform::BadArgument, "STR");
    }
    // The size of the buffer is what tells `writeNumber` the width.
    arguments.buffer.resize(width);
    text::writeNumber(arguments.number(0), arguments.integer(2), arguments.buffer);
    return {arguments.buffer};
}

Shape strShape(const Nodes& arguments) {
    // `STR(x)` is 10 wide and `STR(x, 5)` is 5. With a width that varies by row, the widest one
    // allowed is assumed.
    const int width = arguments.size() < 2 ? defaultStrWidth : constantInteger(arguments, 1).value_or(maxStrWidth);
    return textShape(std::min(width, maxStrWidth));
}

Shape roundShape(const Nodes& arguments) {
    const Shape number = likeFirst(arguments);
    // Rounding can carry into a new digit: 9.9 to no decimals becomes 10. If the decimals vary by
    // row, those of the argument are kept.
    return numberShape(wholeWidth(number) + 1, constantInteger(arguments, 1).value_or(number.decimals));
}

constexpr BuiltIn functions[] = {
    {u"EMPTY", "A", always<logicalShape>, [](Arguments& a) { return truth(a.number(0) == 0); }},
    {u"STR", "Nnn", strShape, str},
    {u"VAL", "T", [](const Nodes&) { return anyNumberShape(valDecimals); },
     [](Arguments& a) { return Datum{.number = text::leadingNumber(a.text(0))}; }},
    {u"INT", "N", [](const Nodes& nodes) { return numberShape(wholeWidth(likeFirst(nodes)), 0); },
     [](Arguments& a) { return Datum{.number = std::trunc(a.number(0))}; }},
    {u"ROUND", "NN", roundShape,
     [](Arguments& a) { return Datum{.number = text::rounded(a.number(0), a.integer(1))}; }},
    {u"ABS", "N", likeFirst, [](Arguments& a) { return Datum{.number = std::abs(a.number(0))}; }},
};

} // namespace

std::span<const BuiltIn> numberFunctions() {
    return functions;
}

} // namespace expr
