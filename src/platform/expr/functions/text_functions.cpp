/*
 * Supplies the functions that cut, pad, search and recode texts. Where the result is a part of an
 * argument it is returned as a view without copying; otherwise it is built in the buffer of the
 * arguments and holds until the next evaluation. Positions and lengths count bytes, and positions
 * start at 1.
 */
#include "platform/base/error.h"
#include "platform/expr/functions/built_in.h"
#include "platform/expr/nodes/shapes.h"
#include "platform/text/collation.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <limits>

namespace expr {
namespace {

using text::Datum;
using text::Shape;
using text::Type;

constexpr int soundexWidth = 4;
constexpr int lengthWidth = 10;
/// Padding makes text out of nothing: without a limit, a short expression could ask for all the memory.
constexpr int maxPaddedWidth = 1024;

// For a text of nothing but blanks the search gives `npos`, on which `substr` would throw; the
// minimum turns that into the empty rest.
std::string_view withoutLeadingBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

template <const text::ByteMap& (*caseMap)()>
Datum changeCase(Arguments& arguments) {
    const unsigned char* const map = caseMap().data();
    const std::string_view letters = text::rtrimBytes(arguments.text(0));
    // The whole text is copied first, which sizes the buffer and brings the trailing blanks along;
    // only the part before them is then mapped.
    arguments.buffer.assign(arguments.text(0));
    // Taking the byte as `unsigned char` keeps accented letters from becoming negative indexes.
    std::ranges::transform(letters, arguments.buffer.data(), [map](unsigned char byte) { return map[byte]; });
    return {arguments.buffer};
}

Datum right(Arguments& arguments) {
    const std::string_view text = arguments.text(0);
    // The minimum keeps the subtraction from wrapping when more is asked for than there is. The
    // last 2 of "abcdef" start at 6 - 2 = 4.
    return {text.substr(text.size() - std::min(arguments.length(1), text.size()))};
}

Datum substring(Arguments& arguments) {
    const std::string_view text = arguments.text(0);
    const std::size_t start = arguments.length(1);
    // A negative start has already become 0. One past the end must be caught, as `substr` would
    // throw.
    if (start == 0 || start > text.size()) {
        return {};
    }
    // `SUBSTR("abcdef", 3, 2)` takes 2 bytes from offset 2, "cd". Without a length the rest is
    // taken, as `substr` stops at the end.
    return {text.substr(start - 1, arguments.length(2, std::numeric_limits<int>::max()))};
}

/// Where the first text occurs in the second for the nth time, counted from 1; letter case counts.
Datum position(Arguments& arguments) {
    std::size_t found = 0;
    // An empty text to look for, or an nth below 1, skips the loop and gives 0.
    for (std::size_t left = arguments.text(0).empty() ? 0 : arguments.length(2, 1); left > 0; --left) {
        found = arguments.text(1).find(arguments.text(0), found);
        if (found == std::string_view::npos) {
            return {};
        }
        // Makes the offset count from 1 and also starts the next search one byte further, so
        // overlapping occurrences count. For the second "a" in "banana", `found` goes from 2 to 4.
        ++found;
    }
    return {.number = static_cast<double>(found)};
}

template <bool onLeft>
Datum pad(Arguments& arguments) {
    const std::size_t width = arguments.length(1);
    if (width > maxPaddedWidth) {
        throw platform::Error(platform::TextTooLong);
    }
    // A text that is too long loses its end, whichever side is padded.
    const std::string_view text = arguments.text(0).substr(0, width);
    // Only the first character of the third argument is used; a blank stands in when it is empty
    // or left out.
    arguments.buffer.assign(width, arguments.text(2).empty() ? ' ' : arguments.text(2).front());
    // `PADL("7", 3, "0")` fills the buffer with "000" and copies "7" to offset 2, giving "007".
    std::ranges::copy(text, arguments.buffer.data() + (onLeft ? width - text.size() : 0));
    return {arguments.buffer};
}

/// The code of the first word, with accented letters taken for their plain ones.
Datum soundex(Arguments& arguments) {
    // For A to Z. A vowel ("0") parts two consonants of one sound; H and W ("-") do not.
    constexpr std::string_view sounds = "0123012-02245501262301-202";
    std::string& code = arguments.buffer;
    code.clear();
    char previous = 0;
    for (const char character : withoutLeadingBlanks(arguments.text(0))) {
        const char letter = text::baseLetter(character);
        // Anything that is no letter ends the word.
        if (letter == 0 || code.size() == soundexWidth) {
            break;
        }
        const char sound = sounds[letter - 'A'];
        // The first letter is kept as itself, but its sound is remembered below, so an F after an
        // initial P adds nothing.
        if (code.empty()) {
            code += letter;
        } else if (sound > '0' && sound != previous) {
            code += sound;
        }
        // In "Ashcraft" the H leaves the sound of S in place, so the C is skipped and the code is
        // A261. In "Tymczak" the A resets it, so the K counts again: T522.
        previous = sound == '-' ? previous : sound;
    }
    // Fills up short codes: "Lee" gives "L000", and a blank text "0000".
    code.resize(soundexWidth, '0');
    return {code};
}

/// A part of the first argument, whose length is the argument at `lengthIndex`.
template <std::size_t lengthIndex>
Shape partShape(const Nodes& arguments) {
    const Shape whole = likeFirst(arguments);
    const auto length = constantInteger(arguments, lengthIndex);
    // `LEFT` of a field 10 wide with length 20 stays 10 wide. A memo has no width to limit the
    // length, and a length that varies by row leaves the whole shape.
    return length ? textShape(whole.memo ? *length : std::min(*length, whole.width)) : whole;
}

Shape paddedShape(const Nodes& arguments) {
    return textShape(std::min(constantInteger(arguments, 1).value_or(maxPaddedWidth), maxPaddedWidth));
}

Datum trimRight(Arguments& arguments) {
    return {text::rtrimBytes(arguments.text(0))};
}

// The trimming functions keep the shape of their argument, since how much falls off differs by
// row. LEN counts trailing blanks.
constexpr BuiltIn functions[] = {
    {u"EMPTY", "T", always<logicalShape>, [](Arguments& a) { return truth(text::isBlank(a.text(0))); }},
    {u"RTRIM", "T", likeFirst, trimRight},
    {u"TRIM", "T", likeFirst, trimRight},
    {u"LTRIM", "T", likeFirst, [](Arguments& a) { return Datum{withoutLeadingBlanks(a.text(0))}; }},
    {u"ALLTRIM", "T", likeFirst, [](Arguments& a) { return Datum{withoutLeadingBlanks(trimRight(a).text)}; }},
    {u"UPPER", "T", likeFirst, changeCase<text::upperCase>},
    {u"LOWER", "T", likeFirst, changeCase<text::lowerCase>},
    {u"LEFT", "TN", partShape<1>, [](Arguments& a) { return Datum{a.text(0).substr(0, a.length(1))}; }},
    {u"RIGHT", "TN", partShape<1>, right},
    {u"SUBSTR", "TNn", partShape<2>, substring},
    {u"PADR", "TNt", paddedShape, pad<false>},
    {u"PADL", "TNt", paddedShape, pad<true>},
    {u"LEN", "T", sized<Type::Number, lengthWidth>,
     [](Arguments& a) { return Datum{.number = static_cast<double>(a.text(0).size())}; }},
    {u"AT", "TTn", sized<Type::Number, lengthWidth>, position},
    {u"SOUNDEX", "T", sized<Type::Text, soundexWidth>, soundex},
};

} // namespace

std::span<const BuiltIn> textFunctions() {
    return functions;
}

} // namespace expr
