/*
 * Computes the shapes of texts and numbers within the limits below; a number's width includes its
 * point and decimals.
 */
#include "platform/expr/nodes/shapes.h"

#include <algorithm>

namespace expr {
namespace {

constexpr int maxTextWidth = 0xFFFF;
constexpr int maxNumberWidth = 20;
/// When a number has no room for everything, it keeps this many decimals: enough for money times a rate.
constexpr int keptDecimals = 6;

} // namespace

text::Shape textShape(int width) {
    return width > maxTextWidth ? memoShape : text::Shape{text::Type::Text, std::max(width, 0)};
}

text::Shape numberShape(int whole, int decimals) {
    // With whole 15 and decimals 10, max(6, 20 - 15 - 1) leaves 6 decimals, and the width 15 + 7
    // is cut to 20.
    decimals = std::clamp(decimals, 0, std::max(keptDecimals, maxNumberWidth - whole - 1));
    return {text::Type::Number, std::min(whole + (decimals > 0 ? decimals + 1 : 0), maxNumberWidth), decimals};
}

text::Shape anyNumberShape(int decimals) {
    return {text::Type::Number, maxNumberWidth, decimals};
}

int wholeWidth(const text::Shape& number) {
    return std::max(1, number.width - (number.decimals > 0 ? number.decimals + 1 : 0));
}

text::Shape widerShape(const text::Shape& a, const text::Shape& b) {
    switch (a.type) {
    case text::Type::Text: return a.memo || b.memo ? memoShape : textShape(std::max(a.width, b.width));
    case text::Type::Number:
        // Both sides of the point are widened separately: width 8 with 2 decimals and width 8 with
        // 4 have 5 and 3 whole positions, so the result needs 5 + 1 + 4 = 10.
        return numberShape(std::max(wholeWidth(a), wholeWidth(b)), std::max(a.decimals, b.decimals));
    default: return a;
    }
}

} // namespace expr
